// The position editor: the position's rules as pieces move (castling rights and the en-passant
// square dropped when the pieces no longer allow them), its FEN, the reader's word on it; and
// the scene, headless: the palette and taps on the board, the reader's message on screen with
// the ways on shut, a pasted FEN, and the ways on to the analysis board and a game.
#include "BoardGestures.h"
#include "TestApp.h"
#include "choices/Globals.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/analysis/AnalysisBoardScreen.h"
#include "game/editor/EditedPosition.h"
#include "game/editor/PositionEditorScreen.h"
#include "game/keeping/NextGame.h"
#include "game/scenes/AnalysisBoardScene.h"
#include "game/scenes/PositionEditorScene.h"
#include "platform/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Two plain tests work on EditedPosition directly; the rest open the editor scene in a headless
// TestApp. Those press buttons through their click events and tap squares through simulated input,
// with a frame run after either, then read the outcome from the card's text, the board view, the
// clipboard, or the choices left in NextGame and Globals. These last outlive a test, so the
// fixture's destructor puts them back.
int Square(const std::string& name) { return BoardRepresentation::IndexFromCoord(name[0] - 'a', name[1] - '1'); }

}  // namespace

// One position is carried through the whole test, so the steps depend on their order: a right or
// square dropped in one step is the starting point of the next.
TEST(EditedPosition, KeepsOnlyWhatThePiecesAllow) {
    using Castle = EditedPosition::Castle;
    // A default-constructed position is the ordinary start, not an empty board; Empty() gives
    // that.
    EditedPosition position;
    EXPECT_EQ(position.Fen(), FenUtility::startFen);

    // The rook leaves h1: white's short castling goes, the others stay.
    position.Put(Square("h1"), Piece::None);
    // Put itself drops the right as the rook goes; no separate call is needed to tidy up.
    EXPECT_FALSE(position.Castling(Castle::WhiteKingside));
    EXPECT_TRUE(position.Castling(Castle::WhiteQueenside));
    // The result tells whether the right could be granted, so a refusal is seen here and the
    // success after the rook's return two lines below.
    EXPECT_FALSE(position.SetCastling(Castle::WhiteKingside, true)) << "not without the rook";
    position.Put(Square("h1"), Piece::Rook | Piece::White);
    EXPECT_TRUE(position.SetCastling(Castle::WhiteKingside, true));

    // A black pawn that could just have come to e5 and d5: en passant on e6 and d6, then none.
    position = EditedPosition::FromFen("4k3/8/8/3pp3/8/8/8/4K3 w - - 0 1");
    // Files count from 0, so d is 3 and e is 4. The FEN names no en-passant square: the candidates
    // come from the pieces and the side to move.
    EXPECT_EQ(position.EnPassantFiles(), (std::vector<int>{3, 4}));
    // NextEnPassant steps through the candidates and then none: from none to d6, to e6, to none
    // (-1), and round again.
    position.NextEnPassant();
    EXPECT_EQ(position.Fen(), "4k3/8/8/3pp3/8/8/8/4K3 w - d6 0 1");
    position.NextEnPassant();
    EXPECT_EQ(position.EnPassantFile(), 4);
    position.NextEnPassant();
    EXPECT_EQ(position.EnPassantFile(), -1);
    // The round begins again at d6, which the knight put there next makes impossible. Without this
    // step the file would already be -1 and the check would prove nothing.
    position.NextEnPassant();
    position.Put(Square("d6"), Piece::Knight | Piece::Black);
    EXPECT_EQ(position.EnPassantFile(), -1) << "the square it passed over is taken";
    // With black to move, the last move was white's, and there is no white pawn on the board to
    // have made a double step.
    position.SetWhiteToMove(false);
    EXPECT_TRUE(position.EnPassantFiles().empty()) << "white's pawns could not have just moved";
}

// The reader is asked about finished positions here, including ones that no legal game could
// produce but that taps can build.
TEST(EditedPosition, TheReaderJudgesTheWholePosition) {
    const struct {
        const char* fen;
        // Matching a part leaves the rest of the wording free to change. In the last case twelve
        // white pawns stand on the board, four of them on the first rank, and the word "pawn" is
        // all that is looked for.
        const char* problem;  // a part of the message, or empty
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", ""},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", "black has no king"},
        {"8/8/8/8/8/8/8/8 w - - 0 1", "neither side has its king"},
        {"4k3/8/8/8/8/8/8/R3K3 b - - 0 1", ""},
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "no game reaches it"},
        {"4k3/8/8/8/8/8/PPPPPPPP/PPPPK3 w - - 0 1", "pawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        // Starting empty matters for the FEN compared below: just the pieces and the side to move
        // are copied from the case, so castling, en passant and the counters must come out as "- -
        // 0 1" by themselves. The rook and king on a1 and e1 in the fourth case thus gain no
        // castling right.
        EditedPosition position = EditedPosition::Empty();
        const LoadedPositionInfo placed = [&] {
            // Built square by square, as the editor's taps build it.
            LoadedPositionInfo info;
            // The placement is the text before the first space.
            std::string placement = std::string(c.fen).substr(0, std::string(c.fen).find(' '));
            // FEN lists the eighth rank first and each rank from the a-file, so the rank starts at
            // 7 and falls at every slash.
            int rank = 7, file = 0;
            for (const char ch : placement) {
                if (ch == '/') {
                    rank--;
                    file = 0;
                } else if (ch >= '1' && ch <= '8') {
                    // A digit skips that many empty squares. In "R3K3" the rook goes to file 0,
                    // the 3 moves the file from 1 to 4, and the king lands on e1. An 8 leaves the
                    // file past the edge, but a slash resets it before anything is stored.
                    file += ch - '0';
                } else {
                    // The cast to unsigned char is needed because isupper and tolower are
                    // undefined for negative char values.
                    const int colour = std::isupper(static_cast<unsigned char>(ch)) ? Piece::White : Piece::Black;
                    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    // Whatever is not one of the five named letters becomes a pawn, so the table
                    // must hold well-formed placements.
                    const int type = lower == 'k'   ? Piece::King
                                     : lower == 'q' ? Piece::Queen
                                     : lower == 'r' ? Piece::Rook
                                     : lower == 'b' ? Piece::Bishop
                                     : lower == 'n' ? Piece::Knight
                                                    : Piece::Pawn;
                    // Type and colour share one integer, combined by a bitwise or; the index
                    // counts from a1 along the rank, so e8 is 7 * 8 + 4 = 60.
                    info.squares[static_cast<std::size_t>(rank * 8 + file)] = type | colour;
                    file++;
                }
            }
            return info;
        }();
        // The position passes through states without kings on the way, which is why Problem is
        // asked for after the last square and the side to move are set.
        for (int square = 0; square < 64; square++)
            position.Put(square, placed.squares[static_cast<std::size_t>(square)]);
        position.SetWhiteToMove(std::string(c.fen).find(" w ") != std::string::npos);
        const std::string problem = position.Problem();
        if (std::string(c.problem).empty()) {
            // A sound position must also come back as the very FEN it was built from.
            EXPECT_EQ(problem, "");
            EXPECT_EQ(position.Fen(), c.fen);
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

namespace {

// Each test gets a fresh app with the editor already open and one frame run. The helpers look
// their objects up in the scene at every call, so they follow whatever scene is active; screen()
// and view() need one that holds such an object.
class PositionEditorScene : public ::testing::Test {
protected:
    std::unique_ptr<platform::testing::TestApp> t;

    PositionEditorScene() {
        // The menu and the four game scenes are registered by name with no builder: the tests
        // check the choices handed to a game, not the game itself.
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{{"MenuScene", nullptr},
                                                   {"Human3D", nullptr},
                                                   {"Ai3D", nullptr},
                                                   {"Human2D", nullptr},
                                                   {"Ai2D", nullptr},
                                                   {"AnalysisBoard", BuildAnalysisBoardScene},
                                                   {"PositionEditor", BuildPositionEditorScene}},
            1.0f / 60);
        t->app->LoadFirstScene("PositionEditor");
        t->Frames(1);
    }
    // The Play test leaves a start position, the computer as opponent and the colours swapped; a
    // later test in the same process would otherwise inherit them.
    ~PositionEditorScene() override {
        NextGame::startPosition.clear();
        Globals::AiMode = false;
        Globals::p1Color = "white";
        Globals::p2Color = "black";
    }
    PositionEditorScreen& screen() const { return *platform::GameObject::FindObjectOfType<PositionEditorScreen>(); }
    BoardView& view() const { return *platform::GameObject::FindObjectOfType<BoardView>(); }
    platform::Button& Button(const std::string& name) const {
        return *platform::GameObject::Find(name)->GetComponent<platform::Button>();
    }
    // The click event is invoked directly instead of through a tap, so whether a button is shut is
    // checked separately, through interactable.
    void Press(const std::string& name) {
        Button(name).onClick.Invoke();
        t->Frames(1);
    }
    // The square's place on screen is taken from the view at the moment of the tap, which then
    // goes through the input like a player's.
    void TapOn(const std::string& square) {
        t->input->Tap(testing_support::SquareOnScreen(view(), square));
        t->Frames(1);
    }
    // The card holds the FEN or the reader's message among other text, so the tests search it
    // instead of comparing the whole.
    std::string Card() const { return screen().fenText->text; }
};

}  // namespace

TEST_F(PositionEditorScene, TapsPutThePiecesAndTheReaderSaysWhatIsWrong) {
    // With both kings gone the reader objects and the ways on are shut.
    Press("Clear");
    EXPECT_NE(Card().find("neither side has its king"), std::string::npos) << Card();
    EXPECT_FALSE(Button("Analyse").interactable);

    // The palette runs through six white pieces from 0, six black ones from 6, and the eraser at
    // 12.
    Press("Palette 0");  // the white king
    TapOn("e1");
    Press("Palette 6");  // the black king
    TapOn("e8");
    Press("Palette 8");  // a black rook, giving check to the side not to move
    TapOn("e4");
    EXPECT_EQ(view().PieceNameTagAt(Square("e4")), BoardView::PieceNameTag(Piece::Rook | Piece::Black));
    // White is to move and in check from the rook on e4, which is an ordinary position.
    EXPECT_NE(Card().find("4k3/8/8/8/4r3/8/8/4K3 w - - 0 1"), std::string::npos) << Card();
    // Passing the move to black leaves white's king in check with black to play: the same pieces
    // are now impossible.
    Press("Side To Move");
    EXPECT_NE(Card().find("no game reaches it"), std::string::npos) << Card();
    EXPECT_FALSE(Button("Play Two People").interactable);

    // The black rook is still the chosen piece, which makes this tap a removal.
    TapOn("e4");  // the same piece again takes it off
    EXPECT_EQ(view().PieceNameTagAt(Square("e4")), "");
    EXPECT_TRUE(Button("Play Two People").interactable) << Card();
    Press("Palette 12");  // the eraser
    TapOn("e8");
    EXPECT_EQ(view().PieceNameTagAt(Square("e8")), "");
}

TEST_F(PositionEditorScene, APastedFenIsReadOrRefusedWithTheReadersMessage) {
    // An en-passant square on e3 needs a white pawn that has just gone from e2 to e4 and black to
    // move; here the pawn is still on e2 and white is to move.
    platform::Application::SetClipboard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1");
    Press("Paste FEN");
    EXPECT_NE(Card().find("Pasted text is not a position: "), std::string::npos) << Card();
    EXPECT_EQ(screen().Position().Fen(), FenUtility::startFen) << "nothing changed";
    // The space before and the line break after must not keep the text from being read.
    platform::Application::SetClipboard(" 4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1\n");
    Press("Paste FEN");
    EXPECT_EQ(screen().Position().Fen(), "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    // The second castling button takes away white's queenside right: KQ becomes K.
    Press("Castling 1");
    EXPECT_EQ(screen().Position().Fen(), "4k3/8/8/8/8/8/8/R3K2R w K - 0 1");
    Press("Copy FEN");
    EXPECT_EQ(platform::Application::GetClipboard(), "4k3/8/8/8/8/8/8/R3K2R w K - 0 1");
}

TEST_F(PositionEditorScene, AnalyseOpensThePositionOnTheAnalysisBoard) {
    platform::Application::SetClipboard("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 1");
    Press("Paste FEN");
    Press("Analyse");
    t->Frames(1);
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name(), "AnalysisBoard");
    const AnalysisBoardScreen& board = *platform::GameObject::FindObjectOfType<AnalysisBoardScreen>();
    // Comparing the whole FEN shows that the side to move and the castling rights travel along
    // with the pieces.
    EXPECT_EQ(FenUtility::CurrentFen(board.Tree().StartPosition()), "4k3/8/8/8/8/8/8/R3K2R b KQ - 0 1");
}

TEST_F(PositionEditorScene, PlayStartsAGameFromThePositionWithTheSideToMoveFirst) {
    platform::Application::SetClipboard("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 1");
    Press("Paste FEN");
    Press("Play The Computer");
    EXPECT_EQ(NextGame::startPosition, "4k3/8/8/8/8/8/8/R3K2R b KQ - 0 1");
    EXPECT_TRUE(Globals::AiMode);
    // The colour follows the FEN's side to move, here black, and not the default white.
    EXPECT_EQ(Globals::p1Color, "black") << "the player moves first";
}
