// Moves made by taps in "Human2D": selection and targets, castling, en passant, promotion
// with and without the chooser, captures into each tray and their take-back.
#include "FlatGame.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/PromotionChooser.h"
#include "platform/input/InputSimulator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "view/ArrowDrawer.h"

namespace game_testing {
namespace {

// Adds to FlatGame what the tap tests share: a tray read by the names of its pictures, a press of
// undo through the button's own event, the centre of a widget, and a tap by finger instead of
// mouse. The helpers that act run a frame afterwards, so a test can look at the result at once.
class TapPlay : public FlatGame {
protected:
    // The names of the pictures in a tray's slots, up to the first empty one.
    std::vector<std::string> Tray(bool black) const {
        std::vector<std::string> names;
        // The flag is the colour of the captured pieces, not of the side that took them: after
        // e4d5 the black pawn is found by Tray(true), in p2CutPiece.
        const auto& slots = black ? game().cutPieceTrays.p2CutPiece : game().cutPieceTrays.p1CutPiece;
        for (const auto& slot : slots) {
            // A slot counts as empty with no sprite at all or with one named "blank". Reading
            // stops there, so a picture after a gap would not be reported.
            if (!slot->sprite || slot->sprite->name == "blank") break;
            names.push_back(slot->sprite->name);
        }
        return names;
    }
    void PressUndo() {
        // A failed ASSERT leaves only this helper: the click is skipped, while the calling test
        // goes on with its failure recorded.
        ASSERT_TRUE(Shown(&hud().undoBtn->gameObject())) << "the undo button is offered";
        // The event is raised directly, without a pointer, so where the button stands on the
        // screen plays no part here.
        hud().undoBtn->onClick.Invoke();
        Frames(1);
    }
    static platform::Vector2 Centre(const platform::Component& widget) {
        platform::Vector2 centre{0, 0};
        for (const platform::Vector2 corner : widget.GetComponent<platform::RectTransform>()->GetScreenCorners()) {
            // Each of the four corners counts a quarter, which gives the middle: (0,0), (100,0),
            // (100,40) and (0,40) add up to (50,20).
            centre += corner * 0.25f;
        }
        return centre;
    }
    void TouchTap(platform::Vector2 point) {
        const int finger = t->input->BeginTouch(point);
        // The frame between touch and release lets the game see the finger down before it lifts;
        // the release needs the id that BeginTouch gave.
        Frames(1);
        t->input->EndTouch(finger);
        Frames(1);
    }
};

TEST_F(TapPlay, AGameWithCapturesIntoBothTraysATakeBackAndCastling) {
    Start();
    Play("e2e4");
    Play("d7d5");
    Play("e4d5");
    EXPECT_EQ(Tray(true), std::vector<std::string>{"0_B"}) << "white took a black pawn";
    Play("d8d5");
    EXPECT_EQ(Tray(false), std::vector<std::string>{"0_W"}) << "black took a white pawn";

    // The queen's capture is taken back whole: queen to d8, white pawn to d5 and out of its tray.
    // The black pawn taken a move earlier has to stay in the other tray.
    PressUndo();
    EXPECT_EQ(PieceOn("d5"), Piece::Pawn | Piece::White);
    EXPECT_EQ(PieceOn("d8"), Piece::Queen | Piece::Black);
    EXPECT_TRUE(Tray(false).empty()) << "the white pawn left its tray";
    EXPECT_EQ(Tray(true), std::vector<std::string>{"0_B"});
    EXPECT_FALSE(Shown(&hud().undoBtn->gameObject())) << "one take-back per move";

    Play("d8d5");
    for (const char* move : {"g1f3", "c8g4", "f1e2", "b8c6"}) Play(move);
    // Castling is entered as the king's own move of two squares. The knight on f3 and the bishop
    // on e2 have cleared f1 and g1 for it, and the rook must follow from h1 to f1.
    Play("e1g1");
    EXPECT_EQ(PieceOn("g1"), Piece::King | Piece::White);
    EXPECT_EQ(PieceOn("f1"), Piece::Rook | Piece::White);
    EXPECT_EQ(PieceOn("h1"), Piece::None);
    // Five white and four black moves stand. The queen's capture was played twice but counts once,
    // since the take-back removed the first.
    EXPECT_EQ(board().plyCount, 9);
    EXPECT_EQ(Result::Playing, game().gameResult);
}

TEST_F(TapPlay, TapsThatMatchNoMoveChangeNothing) {
    Start();
    Tap("e7");  // the side not to move
    Tap("e5");
    Tap("e4");  // an empty square
    Tap("e2");
    Tap("e5");  // no move goes there
    // Time runs before the check, so a move started by mistake would have reached the board by
    // then.
    Seconds(0.2f);
    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
    // An unchanged position would also pass if no tap had arrived at all; the log line shows that
    // the input was handled.
    EXPECT_TRUE(Logged("Handle Piece Placement"));
    Tap("e2");
    Tap("d2");  // another own piece: the selection moves there
    // Only the d2 pawn can go to d4, so the move proves that the second tap replaced the selection
    // of e2.
    Tap("d4");
    Seconds(0.2f);
    EXPECT_EQ(PieceOn("d4"), Piece::Pawn | Piece::White);
    EXPECT_EQ(PieceOn("e2"), Piece::Pawn | Piece::White);
}

TEST_F(TapPlay, AnEnPassantCaptureGoesIntoTheTrayAndComesBackOnTheTakeBack) {
    Start({.fen = "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1"});
    Play("e2e4");
    Play("d4e3");
    // The captured pawn stood on e4 while the capturing one lands on e3, so both squares are
    // checked, and the take-back has to refill e4 and not e3.
    EXPECT_EQ(PieceOn("e4"), Piece::None);
    EXPECT_EQ(PieceOn("e3"), Piece::Pawn | Piece::Black);
    EXPECT_EQ(Tray(false), std::vector<std::string>{"0_W"});
    PressUndo();
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
    EXPECT_EQ(PieceOn("d4"), Piece::Pawn | Piece::Black);
    EXPECT_TRUE(Tray(false).empty());
}

// Left Alt held, a mouse's promotion is a knight at once; the keyboard's shortcut.
TEST_F(TapPlay, APromotionWithLeftAltHeldIsAKnight) {
    Start({.fen = "8/4P1k1/8/8/8/8/6K1/8 w - - 0 1"});
    // The key stays down for the whole of Play, so it is still held when the pawn reaches e8.
    t->input->PressKey(platform::KeyCode::LeftAlt);
    Play("e7e8");
    t->input->ReleaseKey(platform::KeyCode::LeftAlt);
    EXPECT_FALSE(game().promotionChooser->isOpen());
    EXPECT_EQ(PieceOn("e8"), Piece::Knight | Piece::White);
}

// By mouse as by finger, a pawn reaching the last rank offers the four pieces; a tap beside
// the chooser keeps the queen.
TEST_F(TapPlay, APromotionOffersTheFourPiecesAndATapElsewhereKeepsTheQueen) {
    const char* fen = "8/4P1k1/8/8/8/8/6K1/8 w - - 0 1";
    struct Case {
        const char* name;
        int choice;  // -1: a tap beside the chooser
        int piece;
    };
    // Both ways of tapping go through all four cases, and each of the eight runs starts a new
    // game, so no choice carries over to the next.
    for (const bool finger : {true, false}) {
        const auto tap = [&](platform::Vector2 point) {
            if (finger) {
                TouchTap(point);
            } else {
                TapScreen(point);
            }
        };
        // The second value is an index into chooser.choices: 1 knight, 2 rook, 3 bishop. The queen
        // at 0 is not tapped; she is what the tap elsewhere must give.
        for (const Case& c : {Case{"rook", 2, Piece::Rook}, Case{"bishop", 3, Piece::Bishop},
                              Case{"knight", 1, Piece::Knight}, Case{"elsewhere", -1, Piece::Queen}}) {
            SCOPED_TRACE(std::string(finger ? "by finger, " : "by mouse, ") + c.name);
            Start({.fen = fen});
            tap(ScreenPoint("e7"));
            tap(ScreenPoint("e8"));
            PromotionChooser& chooser = *game().promotionChooser;
            ASSERT_TRUE(chooser.isOpen());
            EXPECT_FALSE(Shown(hud().infoPanel)) << "the opening card is put away, not left under the chooser";
            EXPECT_EQ(PieceOn("e7"), Piece::Pawn | Piece::White) << "nothing moves before the choice";
            EXPECT_EQ(chooser.choices[0]->sprite->name, "4_W") << "the queen comes first";
            // Found only now that the chooser is open. In this position a1 is empty, so the tap
            // there can neither choose a piece nor select one.
            const platform::Vector2 point =
                c.choice < 0
                    ? ScreenPoint("a1")
                    : chooser.choices[static_cast<std::size_t>(c.choice)]->rectTransform()->LocalToScreenPoint({0, 0});
            tap(point);
            Seconds(0.2f);
            EXPECT_FALSE(chooser.isOpen());
            EXPECT_EQ(PieceOn("e8"), c.piece | Piece::White);
            // The turn has passed to black, so the tap that closed the chooser also completed the
            // move.
            EXPECT_EQ(board().WhiteToMove, false);
        }
    }
}

TEST_F(TapPlay, SelectingAPieceKeepsTheLastMoveMarked) {
    Start();
    Tap("e2");
    Tap("e4");
    Seconds(0.5f);
    const auto marks = [&](const char* square) {
        std::vector<std::string> names;
        const platform::Transform& tile = *view().transform().Find(square);
        // Counting starts at 1, so the tile's first child is never listed as a mark.
        for (std::size_t i = 1; i < tile.childCount(); ++i) names.push_back(tile.GetChild(i).gameObject().name);
        return names;
    };
    ASSERT_EQ(marks("e4"), std::vector<std::string>{"Last Move"});
    Tap("e7");
    Frames(2);
    // The lists are compared whole: a mark that went missing and an extra one beside it would both
    // fail.
    EXPECT_EQ(marks("e2"), std::vector<std::string>{"Last Move"});
    EXPECT_EQ(marks("e4"), std::vector<std::string>{"Last Move"});
    EXPECT_EQ(marks("e7"), std::vector<std::string>{"Selected"});
}

TEST_F(TapPlay, ArrowsDrawnWithTheRightButtonStayUntilTheNextTapAndLeaveTheGameAlone) {
    Start();
    auto arrows = [] { return platform::GameObject::FindObjectOfType<ArrowDrawer>()->activeArrows.size(); };
    auto rightDrag = [&](const char* from, const char* to) {
        t->input->MovePointer(ScreenPoint(from));
        t->input->PressButton(1);
        // The frame with the button down on the first square fixes where the arrow starts; the
        // move to the second square and the release then fall into one frame.
        Frames(1);
        t->input->MovePointer(ScreenPoint(to));
        t->input->ReleaseButton(1);
        Frames(1);
    };
    rightDrag("e2", "e4");
    rightDrag("g1", "f3");
    EXPECT_EQ(arrows(), 2u);
    // Both drags run along legal moves, e2e4 and g1f3, so the unchanged position shows that the
    // right button moves no piece.
    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
    Play("d2d4");
    EXPECT_EQ(arrows(), 0u) << "the tap that starts a move clears them";
    EXPECT_EQ(PieceOn("d4"), Piece::Pawn | Piece::White);

    Tap("d7");
    rightDrag("d7", "d5");  // a right press drops the selection
    // With d7 still selected this tap would play d7d5, a legal move, so a pawn left on d7 shows
    // that the selection was gone.
    Tap("d5");
    Seconds(0.2f);
    EXPECT_EQ(PieceOn("d7"), Piece::Pawn | Piece::Black);
}

TEST_F(TapPlay, AStartPositionThatCannotBeReadGivesTheUsualStart) {
    Start({.fen = "not a position"});
    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::startFen);
    // The fallback is not silent: an error is logged, and the move that follows shows that the
    // usual start can be played.
    EXPECT_FALSE(log.Errors().empty());
    Play("e2e4");
    EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
}

// Between two people the undo button and the U key share one take-back per move; the side
// that moves again is framed at once, and the move before the one taken back stays marked.
TEST_F(TapPlay, OneTakeBackPerMoveByButtonOrKeyWithTheFrameOnTheSideToMoveAndTheLastMoveMarked) {
    const auto marked = [this](const std::string& square) {
        // The square's name becomes two indexes from 0: "e7" gives 'e' - 'a' = 4 and '7' - '1' =
        // 6, so squareRenderers[4][6].
        const platform::Transform& tile = view().squareRenderers[square[0] - 'a'][square[1] - '1']->transform();
        for (std::size_t i = 1; i < tile.childCount(); ++i) {
            if (tile.GetChild(i).gameObject().name == "Last Move") return true;
        }
        return false;
    };
    // Each round uses the take-back in one way and then tries the other, so the limit is checked
    // in both orders.
    for (const bool buttonFirst : {true, false}) {
        SCOPED_TRACE(buttonFirst ? "the button, then the key" : "the key, then the button");
        GameChoices timed;
        timed.clock = TimeControl::TenMinutes();
        Start(timed);
        Play("e2e4");
        Play("e7e5");
        Play("g1f3");
        if (buttonFirst) {
            // A real tap on the button's centre, unlike PressUndo, so the button has to be under
            // the pointer.
            TapScreen(Centre(*hud().undoBtn));
        } else {
            t->input->Stroke(platform::KeyCode::U);
        }
        EXPECT_EQ(PieceOn("g1"), Piece::Knight | Piece::White);
        // Three half-moves were played and one is gone; g1f3 was the last, which makes e7e5 the
        // move to mark again.
        EXPECT_EQ(game().moves.size(), 2u);
        EXPECT_TRUE(Shown(hud().p1TurnMark)) << "white, to move again, is framed at once";
        EXPECT_FALSE(Shown(hud().p2TurnMark));
        // True stands for white: the clock has gone back to the side that moves again, together
        // with the frame.
        EXPECT_EQ(clocks().turn(), std::optional<bool>(true));
        EXPECT_TRUE(marked("e7") && marked("e5")) << "the move before is marked again";
        EXPECT_FALSE(marked("g1") || marked("f3"));

        // The other way of taking back finds the take-back used.
        if (buttonFirst) {
            t->input->Stroke(platform::KeyCode::U);
        } else {
            EXPECT_FALSE(Shown(&hud().undoBtn->gameObject())) << "no button to press";
            // The hidden button's event is raised all the same, so the limit must hold in the game
            // itself and not only because the button cannot be seen.
            hud().undoBtn->onClick.Invoke();
            Frames(1);
        }
        EXPECT_EQ(game().moves.size(), 2u) << "one take-back per move";
        EXPECT_EQ(PieceOn("e5"), Piece::Pawn | Piece::Black);

        // After the next move one is possible again.
        Play("b1c3");
        t->input->Stroke(platform::KeyCode::U);
        // b1c3 made it three half-moves again, and its take-back leaves two.
        EXPECT_EQ(game().moves.size(), 2u);
        EXPECT_EQ(PieceOn("b1"), Piece::Knight | Piece::White);
    }
}

}  // namespace
}  // namespace game_testing
