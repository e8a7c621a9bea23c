// The 3D game scenes in real frames (Mesa's software renderer, offscreen), landscape and
// portrait, from white's side and black's: the HUD leaves the board's corner squares
// uncovered, the pieces are drawn lit and in front of the board, and a captured piece stands
// in its tray. With QUILLMATE_GAME_PREVIEW_DIR set, each frame is also written there as a PNG
// to look at.
#include "FramePixels.h"
#include "choices/LaunchChoices.h"
#include "game/GameManager3DBase.h"
#include "game/TrayStage.h"
#include "game/scenes/Game3DScenes.h"
#include "platform/Application.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PngWriter.h"
#include "platform/ui/RectTransform.h"
#include "view/Board3DView.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using platform::Vector2;
using platform::Vector3;
using testing_support::Rgb;

constexpr Rgb kLight{237, 217, 184};
constexpr Rgb kDark{181, 135, 99};

struct Game {
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::InputSimulator> input;
    platform::Picture picture;

    static Board3DView& View() {
        return dynamic_cast<Board3DView&>(*platform::GameObject::FindObjectOfType<GameManagerBase>()->boardUI);
    }
    static Vector2 ScreenOf(const char* square, float height = 0) {
        const Vector3 world = View().PositionFromCoord(Coord(square[0] - 'a', square[1] - '1'), height);
        const Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A tap aims at the head of the model on the square, or at the tile.
    static Vector2 TapPoint(const char* square) {
        const Coord coord(square[0] - 'a', square[1] - '1');
        const platform::Transform& holder = View().squarePieceObjects[coord.fileIndex][coord.rankIndex]->transform();
        const float height =
            holder.childCount() > 0
                ? 0.85f * holder.GetChild(0).gameObject().GetComponent<platform::MeshFilter>()->mesh->bounds().max().y
                : 0.0f;
        return ScreenOf(square, height);
    }
    Rgb At(Vector2 screen) const { return testing_support::PixelAt(picture, screen); }
    void Play(const char* move) {
        input->Tap(TapPoint(std::string(move, 2).c_str()));
        input->Tap(TapPoint(move + 2));
        app->Run(45);  // the slide and the camera's turn behind its fade
    }
    void Shoot(const std::string& name) {
        app->Run(2);
        picture = app->backend().renderer->ReadPixels();
        if (const char* dir = std::getenv("QUILLMATE_GAME_PREVIEW_DIR")) {
            platform::WritePng(picture, (std::filesystem::path(dir) / (name + "-" + std::to_string(picture.width) +
                                                                       "x" + std::to_string(picture.height) + ".png"))
                                            .string());
        }
    }
};

Game Start(const std::string& scene, int width, int height, bool black = false) {
    choices::LaunchOptions choices;
    choices.black = black;
    choices.clock = TimeControl::TenMinutes();
    choices::ApplyLaunchChoices(choices, scene);
    Game game;
    game.app = platform::gl::StartOffscreenApp({.width = width,
                                                .height = height,
                                                .scenes = {{scene,
                                                            [scene](platform::Scene& s) {
                                                                if (scene == "Ai3D") {
                                                                    BuildAi3DScene(s);
                                                                } else {
                                                                    BuildHuman3DScene(s);
                                                                }
                                                            }}},
                                                .frameTime = 1.0f / 30});
    game.input = std::make_unique<platform::InputSimulator>(*game.app);
    game.app->Run(75);  // past the panel that says who moves first
    return game;
}

void ExpectNear(Rgb actual, Rgb expected, const std::string& what, int tolerance = 16) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST(Game3DVisual, TheHudLeavesTheBoardUncoveredFromBothSides) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Game game = Start("Human3D", w, h);
        game.Shoot("3d-start");
        // The four corner squares (a1 and h8 dark, a8 and h1 light), empty-side corners seen
        // past the pieces: their outer corners show the squares' colours.
        ExpectNear(game.At(Game::ScreenOf("e4")), kLight, "e4");
        ExpectNear(game.At(Game::ScreenOf("d4")), kDark, "d4");
        ExpectNear(game.At(Game::ScreenOf("a3")), kDark, "a3, by the left edge");
        ExpectNear(game.At(Game::ScreenOf("h6")), kDark, "h6, by the right edge");
        game.Play("e2e4");
        game.Shoot("3d-black-side");
        ExpectNear(game.At(Game::ScreenOf("a6")), kLight, "a6 from black's side");
        ExpectNear(game.At(Game::ScreenOf("h3")), kLight, "h3 from black's side");
        EXPECT_LT(game.At(Game::ScreenOf("e7", 0.3f)).Brightness(), 250) << "black's near pawn drawn dark";
    }
}

TEST(Game3DVisual, ACapturedPieceStandsInItsTray) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Game game = Start("Human3D", w, h);
        for (const char* move : {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3"}) game.Play(move);
        game.input->Tap(Game::TapPoint("d5"));  // the queen selected, with her targets
        game.Shoot("3d-trays");
        auto& trays = platform::GameObject::FindObjectOfType<GameManager3DBase>()->cutPieceTrays;
        ASSERT_EQ(trays.p1CutPiece[0]->transform().childCount(), 1u) << "the white pawn black took";
        ASSERT_EQ(trays.p2CutPiece[0]->transform().childCount(), 1u) << "the black pawn white took";
        // Drawn where its slot stands: many of the slot's pixels unlike the empty slot's
        // beside it, cream for the white pawn, the dark wood's brown for the black one.
        const TrayStage& stage = *platform::GameObject::FindObjectOfType<TrayStage>();
        auto pictureOf = [&stage](const platform::Ref<platform::GameObject>& slot) -> const platform::RectTransform& {
            for (const auto& [object, picture] : stage.slots) {
                if (object == slot) return *picture;
            }
            throw std::logic_error("a slot with no picture");
        };
        for (const bool white : {true, false}) {
            const auto& tray = white ? trays.p1CutPiece : trays.p2CutPiece;
            const auto filled = pictureOf(tray[0]).GetScreenCorners(), empty = pictureOf(tray[1]).GetScreenCorners();
            const int width = static_cast<int>(filled[2].x - filled[0].x),
                      height = static_cast<int>(filled[1].y - filled[0].y);
            int unlike = 0, cream = 0, brown = 0;
            for (int y = 1; y < height - 1; ++y) {
                for (int x = 1; x < width - 1; ++x) {
                    const Rgb p = game.At({filled[0].x + x, filled[0].y + y});
                    const Rgb q = game.At({empty[0].x + x, empty[0].y + y});
                    if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 30) continue;
                    ++unlike;
                    cream += p.Brightness() > 500;
                    brown += p.r > p.b + 12 && p.Brightness() < 360;
                }
            }
            SCOPED_TRACE(white ? "the white pawn" : "the black pawn");
            EXPECT_GT(unlike, width * height / 16) << "the piece covers part of its slot";
            EXPECT_GT(white ? cream : brown, unlike / 3) << "in its side's colour";
        }
    }
}

TEST(Game3DVisual, Ai3DFromBlacksSide) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Game game = Start("Ai3D", w, h, true);
        game.app->Run(150);  // the computer's opening move, its pause and its slide
        game.Shoot("3d-ai-black");
        EXPECT_LT(game.At(Game::ScreenOf("d7", 0.3f)).Brightness(), 250) << "black's pawns nearest the player";
        ExpectNear(game.At(Game::ScreenOf("d5")), kLight, "d5");
    }
}

}  // namespace
