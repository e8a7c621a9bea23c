// Pieces carried by mouse and by finger in "Human2D": the move is made where the piece is let
// go, never on a square crossed on the way; let go elsewhere it goes back and stays selected;
// and a click or tap shorter than a frame is a click like any other.
#include "FlatGame.h"
#include "core/Piece.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

namespace game_testing {
namespace {

// Plays a flat game between two people through simulated mouse and finger gestures, then checks
// the board, the drawn pieces and the marks on the tiles. A test sets finger, calls Start for a
// fresh game, and uses the same helpers for both devices. Press, MoveTo and Release only feed the
// input, and the game reacts when Frames runs. Carry therefore runs a frame after each step, while
// QuickTap runs none between press and release.
class DragAndDrop : public FlatGame {
protected:
    bool finger = false;  // the gestures below by finger, otherwise by mouse

    void Press(platform::Vector2 at) {
        if (finger) {
            // MoveTo and Release continue the touch with this id, so a finger gesture has to begin
            // with Press.
            touch_ = t->input->BeginTouch(at);
        } else {
            // The pointer moves first, so the button goes down on the wanted point and not where
            // the last gesture ended.
            t->input->MovePointer(at);
            t->input->PressButton();
        }
    }
    void MoveTo(platform::Vector2 at) {
        if (finger) {
            t->input->MoveTouch(touch_, at);
        } else {
            t->input->MovePointer(at);
        }
    }
    void Release() {
        if (finger) {
            t->input->EndTouch(touch_);
        } else {
            t->input->ReleaseButton();
        }
    }
    // Press on the first square, move through the others a frame each, let go on the last.
    void Carry(const std::vector<std::string>& path) {
        Press(ScreenPoint(path.front()));
        Frames(1);
        // Starts at 1 because the first square was pressed above. The last square also gets a
        // frame of its own before the release.
        for (std::size_t i = 1; i < path.size(); ++i) {
            MoveTo(ScreenPoint(path[i]));
            Frames(1);
        }
        Release();
        Frames(1);
    }
    // A press and its release before the next frame.
    void QuickTap(const std::string& square) {
        Press(ScreenPoint(square));
        Release();
        Frames(2);
    }
    // Indexed by file, then rank: "f1" gives [5][0]. The holder belongs to its square but travels
    // with a carried piece, so during a drag its position is not that of the square.
    const platform::Transform& Holder(const std::string& square) const {
        return view().squarePieceRenderers[square[0] - 'a'][square[1] - '1']->transform();
    }
    // The names of the marks on a square's tile.
    std::vector<std::string> Marks(const std::string& square) const {
        std::vector<std::string> names;
        const platform::Transform& tile = view().squareRenderers[square[0] - 'a'][square[1] - '1']->transform();
        // Child 0 is not counted as a mark, so a tile with no further children gives an empty
        // list.
        for (std::size_t i = 1; i < tile.childCount(); ++i) names.push_back(tile.GetChild(i).gameObject().name);
        return names;
    }

private:
    int touch_ = 0;
};

// The two opening moves empty e2, which opens the diagonal f1, e2, d3, c4. The bishop could
// legally stop on e2 or d3, so a move made too early would show there.
TEST_F(DragAndDrop, ABishopCarriedThroughE2AndD3ToC4PlaysBc4) {
    for (const bool byFinger : {false, true}) {
        SCOPED_TRACE(byFinger ? "finger" : "mouse");
        finger = byFinger;
        Start();
        Play("e2e4");
        Play("e7e5");
        Press(ScreenPoint("f1"));
        Frames(1);
        for (const char* over : {"e2", "d3"}) {
            MoveTo(ScreenPoint(over));
            Frames(1);
            EXPECT_EQ(PieceOn("f1"), Piece::Bishop | Piece::White) << "nothing is played over " << over;
            const platform::Vector2 drawn = ScreenPoint(over);
            // Projecting the holder back to the screen lets it be compared with the pointer in
            // pixels, with one pixel of tolerance.
            const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(Holder("f1").position());
            EXPECT_NEAR(at.x, drawn.x, 1) << "the bishop follows the pointer";
            EXPECT_NEAR(at.y, drawn.y, 1);
            EXPECT_FLOAT_EQ(Holder("f1").localScale().x,
                            BoardUI::pieceHolderScale * (byFinger ? BoardUI::fingerDragScale : 1.0f))
                << "larger under a finger";
        }
        EXPECT_EQ(Marks("c4"), std::vector<std::string>{"Legal Move"}) << "its targets show while it is carried";
        MoveTo(ScreenPoint("c4"));
        Frames(1);
        Release();
        Frames(1);
        EXPECT_EQ(PieceOn("c4"), Piece::Bishop | Piece::White);
        EXPECT_EQ(PieceOn("e2"), Piece::None);
        // At 60 frames a second this is 12 frames, which the holder gets to return to its normal
        // size.
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(Holder("f1").localScale().x, BoardUI::pieceHolderScale) << "every piece at its own size";
    }
}

TEST_F(DragAndDrop, LetGoElsewhereThePieceGoesBackSelectedAndATapOnATargetMovesIt) {
    for (const bool byFinger : {false, true}) {
        for (const char* elsewhere : {"e5", "d2", "off the board"}) {
            SCOPED_TRACE(std::string(byFinger ? "finger, " : "mouse, ") + elsewhere);
            finger = byFinger;
            Start();
            // This case names no square that ScreenPoint could convert, so the gesture is spelled
            // out and ends at screen point (2, 2).
            if (std::string(elsewhere) == "off the board") {
                Press(ScreenPoint("e2"));
                Frames(1);
                MoveTo({2, 2});
                Frames(1);
                Release();
                Frames(1);
            } else {
                // The pawn could legally stop on e3, so the empty move list below also shows that
                // crossing a target plays nothing.
                Carry({"e2", "e3", elsewhere});
            }
            EXPECT_EQ(game().moves.size(), 0u);
            const platform::Vector3 back = Holder("e2").position();
            EXPECT_NEAR(back.x, view().PositionFromCoord(Coord(4, 1), 0).x, 1e-4) << "back on its square";
            EXPECT_NEAR(back.z, BoardUI::pieceDepth, 1e-4);
            EXPECT_EQ(Marks("e4"), std::vector<std::string>{"Legal Move"}) << "still selected";
            // e2 is not tapped again, so this move depends on the selection having outlived the
            // failed drop.
            Tap("e4");
            Seconds(0.2f);
            EXPECT_EQ(PieceOn("e4"), Piece::Pawn | Piece::White);
        }
    }
}

TEST_F(DragAndDrop, ATapOnTheSelectedPieceDropsTheSelectionAndOneOnAnotherSelectsThatOne) {
    Start();
    Tap("g1");
    Tap("g1");
    Tap("f3");  // no piece selected: nothing happens
    Seconds(0.2f);
    // Had the second tap on g1 left the knight selected, the tap on f3 would have played g1f3 and
    // the count would be 1.
    EXPECT_EQ(game().moves.size(), 0u);
    EXPECT_TRUE(Marks("f3").empty());
    Tap("g1");
    Tap("b1");
    // Only the b1 knight can reach c3, so the move proves that the selection passed from g1 to b1.
    Tap("c3");
    Seconds(0.2f);
    EXPECT_EQ(PieceOn("c3"), Piece::Knight | Piece::White);
    EXPECT_EQ(PieceOn("g1"), Piece::Knight | Piece::White);
}

TEST_F(DragAndDrop, ClicksAndTapsShorterThanAFrameAreNeverLost) {
    for (const bool byFinger : {false, true}) {
        SCOPED_TRACE(byFinger ? "finger" : "mouse");
        finger = byFinger;
        Start();
        // "e2e4" is split into taps on "e2" and "e4". Losing either tap would leave the move
        // unplayed and the same side to move, so the count would fall short of 3.
        for (const char* move : {"e2e4", "e7e5", "g1f3"}) {
            QuickTap(std::string(move).substr(0, 2));
            QuickTap(std::string(move).substr(2, 2));
            Seconds(0.2f);
        }
        EXPECT_EQ(game().moves.size(), 3u);
        EXPECT_EQ(PieceOn("f3"), Piece::Knight | Piece::White);
    }
}

}  // namespace
}  // namespace game_testing
