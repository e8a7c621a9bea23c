// The drag player of a flat board (HumanPlayer) on the board the flat scenes build: a piece
// follows the pointer and moves where it is let go; put down where it was picked up it stays
// selected for a second press; a second tap on it drops it.
#include "ChessHelpers.h"
#include "DevLogCapture.h"
#include "TestApp.h"
#include "core/FenUtility.h"
#include "game/HumanPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Steps the player every frame, as a controller would.
struct PlayerDriver : platform::Component {
    // Not owned: the fixture keeps the player. It has to be set before a frame runs, because
    // Update calls through it.
    Player* player = nullptr;
    void Update() override { player->Update(); }
};

// Runs a HumanPlayer alone, without a game manager: the constructor builds the board scene, and
// moves the player reports are collected in chosen. Nothing applies them, so the board stays at
// the start position with white to move throughout a test.
class DragPlayer : public ::testing::Test {
protected:
    testing_support::DevLogCapture log;
    Board board;
    std::unique_ptr<platform::testing::TestApp> t;
    Board2D built;
    // Declared after board and t, so it is destroyed before the board and the application whose
    // view and camera it was given.
    std::unique_ptr<HumanPlayer> player;
    std::vector<Move> chosen;

    DragPlayer() {
        board.LoadStartPosition();
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{
                {"Board", [this](platform::Scene& scene) { built = BuildBoard2D(scene); }}},
            1.0f / 60);
        // Loading the scene runs the builder above, which fills built. The view and the camera can
        // be used only after this.
        t->app->LoadFirstScene(0);
        built.boardUI->UpdatePosition(board);
        player = std::make_unique<HumanPlayer>(board, *built.boardUI, built.camera);
        player->onMoveChosen.Add([this](Move move) { chosen.push_back(move); });
        platform::GameObject::Create("Driver").AddComponent<PlayerDriver>().player = player.get();
        t->Frames(1);
    }

    // Subtracting 'a' and '1' gives zero-based file and rank: "e4" becomes Coord(4, 3), whose
    // world position is then projected through the scene's camera.
    platform::Vector2 At(const char* square) const {
        const platform::Vector3 world = built.boardUI->PositionFromCoord(Coord(square[0] - 'a', square[1] - '1'), 0);
        const platform::Vector3 screen = built.camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Press(const char* square) {
        t->input->MovePointer(At(square));
        t->input->PressButton();
        t->Frames(1);
    }
    // The jump to the square and the release fall in the same frame, so Press("e2") followed by
    // Release("e4") is a whole drag without a step between.
    void Release(const char* square) {
        t->input->MovePointer(At(square));
        t->input->ReleaseButton();
        t->Frames(1);
    }
    // Takes the square the piece started from, not the one it is over: while the e2 pawn is
    // dragged across e3, its holder is still found under "e2".
    platform::Vector3 HolderOf(const char* square) const {
        return built.boardUI->squarePieceRenderers[square[0] - 'a'][square[1] - '1']->transform().position();
    }
};

TEST_F(DragPlayer, ThePieceFollowsThePointerAndMovesWhereItIsLetGo) {
    Press("e2");
    EXPECT_EQ(player->currentState, HumanPlayerBase::InputState::DraggingPiece);
    t->input->MovePointer(At("e3"));
    t->Frames(1);
    const platform::Vector3 dragged = HolderOf("e2");
    const platform::Vector3 e3 = built.boardUI->PositionFromCoord(Coord(4, 2), 0);
    EXPECT_NEAR(dragged.x, e3.x, 1e-3);
    EXPECT_NEAR(dragged.y, e3.y, 1e-3);
    EXPECT_NEAR(dragged.z, BoardUI::pieceDragDepth, 1e-3) << "in front of the other pieces";
    Release("e4");
    ASSERT_EQ(chosen.size(), 1u);
    // FindMove can look the move up after it was chosen because the board has not changed.
    EXPECT_EQ(chosen[0], testing_support::FindMove(board, "e2e4"));
    EXPECT_EQ(player->currentState, HumanPlayerBase::InputState::None);
    EXPECT_EQ(FenUtility::CurrentFen(board), FenUtility::startFen) << "the player never moves the board itself";
}

TEST_F(DragPlayer, PutDownWhereItWasPickedUpItWaitsForTheTargetAndASecondTapDropsIt) {
    Press("g1");
    Release("g1");
    EXPECT_EQ(player->currentState, HumanPlayerBase::InputState::PieceSelected);
    EXPECT_NEAR(HolderOf("g1").z, BoardUI::pieceDepth, 1e-3) << "back on its square";
    Press("f3");
    Release("f3");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], testing_support::FindMove(board, "g1f3"));

    // White can pick up another piece straight away, since g1f3 was reported but not played on the
    // board.
    Press("b1");
    Release("b1");
    Press("b1");
    Release("b1");
    EXPECT_EQ(player->currentState, HumanPlayerBase::InputState::None);
    EXPECT_EQ(chosen.size(), 1u);
    bool logged = false;
    // One exact match is enough: |= keeps an early hit when later lines differ.
    for (const std::string& line : log.Lines()) logged |= line == "Dragging pawn";
    EXPECT_TRUE(logged);
}

TEST_F(DragPlayer, AnIllegalDropPutsThePieceBackStillSelectedAndATapOnATargetThenMovesIt) {
    // The second round begins with e2 still selected from the first. Pressing it again and
    // dropping it on d2 must keep the selection, unlike a second press and release on its own
    // square, which drops it.
    for (const char* elsewhere : {"e5", "d2"}) {  // a square no move goes to, an own piece
        SCOPED_TRACE(elsewhere);
        Press("e2");
        Release(elsewhere);
        EXPECT_TRUE(chosen.empty());
        EXPECT_EQ(player->currentState, HumanPlayerBase::InputState::PieceSelected);
        EXPECT_NEAR(HolderOf("e2").z, BoardUI::pieceDepth, 1e-3) << "back on its square";
    }
    // e2 is not pressed again: the pawn moves because it is still selected after both failed
    // drops.
    Press("e4");
    Release("e4");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], testing_support::FindMove(board, "e2e4"));
}

}  // namespace
