// The built flat board: the camera keeps the framed board on screen with room for the HUD in
// landscape and portrait, the pieces are drawn again at a square's new size after a resize,
// the view's tiles come first among the wooden board's children, and taps off the board hit
// nothing.
#include "ChessHelpers.h"
#include "TestApp.h"
#include "core/BoardRepresentation.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "view/Board2DBuilder.h"
#include "view/BoardCameraFit.h"
#include "view/BoardFrame.h"
#include "view/BoardUI.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Vector3;

struct BuiltBoard {
    platform::testing::TestApp t;
    Board2D built;

    BuiltBoard(int width, int height)
        : t({{"Board", [this](platform::Scene& scene) { built = BuildBoard2D(scene); }}}, 1.0f / 60, width, height) {
        t.app->LoadFirstScene(0);
        t.Frames(1);
    }

    // The framed board's rectangle on screen, in pixels.
    platform::Rect FramedOnScreen() const {
        const float half = built.fit->layout.FramedSize() / 2;
        const Vector3 low = built.camera->WorldToScreenPoint({-half, -half, 0});
        const Vector3 high = built.camera->WorldToScreenPoint({half, half, 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    int PiecePixels() const { return built.boardUI->pieceTheme->whitePieces.king->texture()->width(); }
};

TEST(Board2DBuilder, TheFramedBoardLeavesRoomForTheHud) {
    struct Case {
        int width, height;
        float maxBoardShare;    // of the height (landscape) or width (portrait)
        float minFreeEachSide;  // of the width (landscape columns) or height (portrait bands)
    };
    const Case cases[] = {{1920, 1080, 0.90f, 0.22f}, {1280, 720, 0.90f, 0.22f}, {2560, 1080, 0.90f, 0.22f},
                          {1024, 768, 0.90f, 0.22f},  {540, 960, 0.96f, 0.17f},  {720, 1600, 0.96f, 0.17f},
                          {900, 1000, 0.96f, 0.17f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        BuiltBoard b(c.width, c.height);
        const platform::Rect r = b.FramedOnScreen();
        EXPECT_NEAR(r.width, r.height, 1) << "square";
        EXPECT_NEAR(r.center().x, c.width / 2.0f, 1) << "centred";
        EXPECT_NEAR(r.center().y, c.height / 2.0f, 1) << "centred";
        const bool landscape = c.width >= c.height;
        const float share = landscape ? r.height / c.height : r.width / c.width;
        const float free = landscape ? r.x / c.width : r.y / c.height;
        EXPECT_LE(share, c.maxBoardShare + 1e-3f);
        EXPECT_GE(free, c.minFreeEachSide - 1e-3f);
        // As large as the layout allows: one of the two limits is reached.
        EXPECT_TRUE(std::abs(share - c.maxBoardShare) < 2e-3f || std::abs(free - c.minFreeEachSide) < 2e-3f)
            << "share " << share << ", free " << free;
        // The pieces are drawn at a square's size on this screen.
        EXPECT_NEAR(b.PiecePixels(), r.width / b.built.fit->layout.FramedSize(), 1);
    }
}

TEST(Board2DBuilder, AResizeDrawsThePiecesAgainAtTheNewSize) {
    BuiltBoard b(1280, 720);
    Board board = testing_support::BoardFromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    b.built.boardUI->UpdatePosition(board);
    const int before = b.PiecePixels();
    // Minimised on the way: nothing is fitted to a window of no size.
    b.t.parts.window->Resize(0, 0);
    b.t.Frames(1);
    EXPECT_EQ(b.PiecePixels(), before);
    // Too small for a square of a pixel: pieces of one pixel, until there is room again.
    b.t.parts.window->Resize(8, 8);
    b.t.Frames(1);
    EXPECT_EQ(b.PiecePixels(), 1);
    b.t.parts.window->Resize(1920, 1080);
    b.t.Frames(1);
    EXPECT_NEAR(b.PiecePixels(), before * 1.5f, 2);
    const auto& rook = b.built.boardUI->squarePieceRenderers[0][0]->sprite;
    ASSERT_TRUE(rook);
    EXPECT_EQ(rook->name, "1_W");
    EXPECT_EQ(rook->texture()->width(), b.PiecePixels()) << "the square keeps its piece, in the new set";
    EXPECT_NEAR(rook->worldSize().x * BoardUI::pieceHolderScale, 1.0f, 1e-4f) << "one square wide";
    // The coordinates are drawn again too, at their height in pixels.
    const auto& letter = b.built.frame->fileLetters[0]->sprite;
    ASSERT_TRUE(letter);
    EXPECT_NEAR(letter->texture()->height(), b.built.fit->pixelsPerUnit() * b.built.frame->letterHeight, 1);
}

TEST(Board2DBuilder, TilesComeFirstAndOnlySquaresTakeTaps) {
    BuiltBoard b(1280, 720);
    const platform::Transform& wood = b.built.woodenBoard->transform();
    ASSERT_GE(wood.childCount(), 64u);
    for (int square = 0; square < 64; ++square)
        EXPECT_EQ(wood.GetChild(square).gameObject().name, BoardRepresentation::SquareNameFromIndex(square));
    // The frame, the background and the letters take no taps: a ray there hits nothing.
    const float frameMiddle = 4 + b.built.fit->layout.frameWidth / 2;
    for (const Vector3 world : {Vector3(0, -frameMiddle, 0), Vector3(frameMiddle, 1.5f, 0), Vector3(7, 0, 0)}) {
        const Vector3 screen = b.built.camera->WorldToScreenPoint(world);
        platform::RaycastHit hit;
        EXPECT_FALSE(platform::Physics::Raycast(b.built.camera->ScreenPointToRay({screen.x, screen.y}), hit))
            << world.x << ", " << world.y << " hit " << hit.gameObject().name;
    }
}

TEST(Board2DBuilder, CoordinatesFollowTheSideAtTheBottom) {
    BuiltBoard b(1280, 720);
    BoardFrame& frame = *b.built.frame;
    struct Case {
        bool whiteIsBottom;
        bool cameraTurned;
        bool aOnTheLeft;
    };
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}, Case{false, true, true}}) {
        SCOPED_TRACE(std::string(c.whiteIsBottom ? "white" : "black") + " at the view's bottom, camera " +
                     (c.cameraTurned ? "turned" : "upright"));
        b.built.boardUI->SetPerspective(c.whiteIsBottom);
        b.built.camera->transform().SetRotation(platform::Euler(0, 0, c.cameraTurned ? 180.0f : 0.0f));
        b.t.Frames(1);
        const Vector3 a = b.built.camera->WorldToScreenPoint(frame.fileLetters[0]->transform().position());
        const Vector3 h = b.built.camera->WorldToScreenPoint(frame.fileLetters[7]->transform().position());
        const Vector3 one = b.built.camera->WorldToScreenPoint(frame.rankLetters[0]->transform().position());
        const Vector3 eight = b.built.camera->WorldToScreenPoint(frame.rankLetters[7]->transform().position());
        const platform::Rect board = [&] {
            const Vector3 low = b.built.camera->WorldToScreenPoint({-4, -4, 0}),
                          high = b.built.camera->WorldToScreenPoint({4, 4, 0});
            return platform::Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                  std::abs(high.y - low.y)};
        }();
        EXPECT_EQ(a.x < h.x, c.aOnTheLeft);
        EXPECT_LT(a.y, board.y) << "file letters below the squares";
        EXPECT_LT(one.x, board.x) << "rank numbers left of the squares";
        EXPECT_EQ(one.y < eight.y, c.aOnTheLeft) << "1 at the bottom when a is on the left";
        // Upright on screen: turned as the camera is.
        const platform::Quaternion turn =
            frame.fileLetters[0]->transform().rotation() * glm::inverse(b.built.camera->transform().rotation());
        EXPECT_NEAR(std::abs(turn.w), 1, 1e-4f);
    }
}

}  // namespace
