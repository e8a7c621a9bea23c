// The "TileBoard" scene on the headless backend: selecting and moving by taps, the engine's
// reply a second later, promotion, captures, undo taking a move back whole, the end of the game
// by a taken king or by the engine finding no move, passing the turn and the difficulty slider.
// Frames advance game time by a 60th of a second.
#include "ScreenShapes.h"
#include "choices/WayBackCorner.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/GameManagerNew.h"
#include "tileboard/OverlayCheck.h"
#include "tileboard/TileBoardLayout.h"
#include "tileboard/TileBoardScene.h"
#include "tileboard/UIManager.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tileboard {
namespace {

using platform::GameObject;

class TileBoardScene : public ::testing::Test {
protected:
    TileBoardScene() {
        platform::ApplicationSettings settings;
        settings.scenes = {{"TileBoard", BuildTileBoardScene}};
        settings.simulatedFrameTime = 1.0f / 60;
        platform::HeadlessParts parts = platform::CreateHeadlessBackend(1920, 1080);
        window = parts.window;
        app = std::make_unique<platform::Application>(std::move(parts.backend), std::move(settings));
        app->LoadFirstScene(0);
        input = std::make_unique<platform::InputSimulator>(*app);
        app->Frame();
    }

    static GameManagerNew& game() { return *GameManagerNew::Instance(); }
    static UIManager& hud() { return *UIManager::Instance(); }
    static TileData& Tile(int x, int y) {
        return BoardManager::Instance().board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    static ChessPiece* PieceOn(int x, int y) { return Tile(x, y).currentPiece.get(); }
    static std::size_t Tagged(const char* tag) { return GameObject::FindGameObjectsWithTag(tag).size(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame();
    }
    void TapTile(int x, int y) {
        const platform::Vector3 screen =
            platform::Camera::main()->WorldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0});
        input->Tap({screen.x, screen.y});
    }
    void Click(const platform::Ref<platform::Button>& button) {
        const auto corners = button->GetComponent<platform::RectTransform>()->GetScreenCorners();
        input->Tap((corners[0] + corners[2]) * 0.5f);
    }
    // A move as a marker holds it, for setting positions up: the controller plays what it is given.
    static void Play(int fromX, int fromY, int toX, int toY) {
        game().SwapPieces({&Tile(fromX, fromY), &Tile(toX, toY), Tile(fromX, fromY).currentPiece,
                           Tile(toX, toY).currentPiece, MoveData::kNoScore});
    }
    // Until the engine has answered (the turn is White's again).
    void UntilWhitesTurn() {
        for (int i = 0; i < 600 && !game().playerTurn; ++i) app->Frame();
    }

    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::InputSimulator> input;
    platform::HeadlessWindow* window = nullptr;
};

// The name tag of a piece's picture in the flat board's set: kind index, underscore, colour.
std::string TagOf(const ChessPiece& piece) {
    const char* index = "";
    switch (piece.type) {
        case PieceType::PAWN: index = "0"; break;
        case PieceType::ROOK: index = "1"; break;
        case PieceType::KNIGHT: index = "2"; break;
        case PieceType::BISHOP: index = "3"; break;
        case PieceType::QUEEN: index = "4"; break;
        case PieceType::KING: index = "5"; break;
        case PieceType::NONE: break;
    }
    return std::string(index) + (piece.team == PlayerTeam::BLACK ? "_B" : "_W");
}

TEST_F(TileBoardScene, EachPieceObjectStandsOnTheTileItIsNamedAfter) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            ChessPiece* piece = PieceOn(x, y);
            if (y >= 2 && y <= 5) {
                EXPECT_EQ(piece, nullptr) << x << "," << y;
                continue;
            }
            ASSERT_NE(piece, nullptr) << x << "," << y;
            EXPECT_EQ(piece->gameObject().name, BoardManager::TileName(x, y));
            EXPECT_EQ(piece->team, y < 2 ? PlayerTeam::WHITE : PlayerTeam::BLACK);
            ASSERT_NE(piece->sRend->sprite, nullptr);
            EXPECT_EQ(piece->sRend->sprite->name, TagOf(*piece));
        }
    EXPECT_EQ(PieceOn(4, 0)->type, PieceType::KING);
    EXPECT_EQ(PieceOn(3, 7)->type, PieceType::QUEEN);
    EXPECT_EQ(hud().TurnText->text, "White Turn");
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 0");
    EXPECT_FALSE(hud().UndoButton->interactable);
}

TEST_F(TileBoardScene, AfterAResizeThePiecesAreDrawnAgainAtTheNewSizeOfATile) {
    Play(3, 0, 3, 6);  // the queen takes d7: a hidden piece is drawn again too
    ChessPiece* taken = game().history().back().captured.get();
    ASSERT_NE(taken, nullptr);
    ChessPiece* king = PieceOn(4, 0);
    const float before = king->sRend->sprite->rect().width;
    window->Resize(960, 540);
    Frames(2);
    const float after = king->sRend->sprite->rect().width;
    EXPECT_NEAR(after, before / 2, 2);
    // Still one tile across in the world, and named as before.
    EXPECT_NEAR(king->sRend->sprite->worldSize().x, 1, 1e-4f);
    EXPECT_EQ(king->sRend->sprite->name, "5_W");
    EXPECT_NEAR(taken->GetComponent<platform::SpriteRenderer>()->sprite->rect().width, after, 0.5f);
    EXPECT_NEAR(game().queen_White->rect().width, after, 0.5f);
}

// The way back to the menu that the build list adds to this scene stands in the top left
// corner; neither the board with its frame nor the status may reach under it, held either way.
TEST_F(TileBoardScene, TheBoardAndTheStatusKeepClearOfTheWayBackToTheMenu) {
    using platform::Vector2;
    const auto apart = [](Vector2 lowA, Vector2 highA, Vector2 lowB, Vector2 highB) {
        return highA.x <= lowB.x || highB.x <= lowA.x || highA.y <= lowB.y || highB.y <= lowA.y;
    };
    for (const auto& [width, height] : testing_support::kScreenShapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        window->Resize(width, height);
        Frames(2);
        // The way back stands on a canvas of its own, 1920x1080 fitted to the screen.
        const float scale = std::min(static_cast<float>(width) / 1920, static_cast<float>(height) / 1080);
        const Vector2 inset = WayBackCorner::inset * scale, size = WayBackCorner::size * scale;
        const Vector2 wayBackLow{inset.x, static_cast<float>(height) - inset.y - size.y};
        const Vector2 wayBackHigh{inset.x + size.x, static_cast<float>(height) - inset.y};

        const float half = TileBoardLayout::kBoardUnits / 2;
        const platform::Vector3 low = platform::Camera::main()->WorldToScreenPoint({3.5f - half, 3.5f - half, 0});
        const platform::Vector3 high = platform::Camera::main()->WorldToScreenPoint({3.5f + half, 3.5f + half, 0});
        EXPECT_TRUE(apart({low.x, low.y}, {high.x, high.y}, wayBackLow, wayBackHigh)) << "the board";
        EXPECT_GE(low.y, -0.5f) << "the whole board on screen";
        EXPECT_LE(high.y, static_cast<float>(height) + 0.5f);

        const auto title = GameObject::Find("Title")->GetComponent<platform::RectTransform>()->GetScreenCorners();
        EXPECT_TRUE(apart(title[0], title[2], wayBackLow, wayBackHigh)) << "the title";
    }
}

TEST_F(TileBoardScene, TappingAWhitePieceShowsItsMovesAndNothingElseDoes) {
    TapTile(4, 6);  // Black's pawn
    Frames(1);
    EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 0u);

    TapTile(6, 0);  // White's knight: two moves and the selection
    Frames(1);
    EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 3u);
    EXPECT_EQ(PieceOn(6, 0)->moves.size(), 2u);

    input->Tap({100, 100}, 1);  // the secondary button clears them
    Frames(1);
    EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 0u);

    TapTile(4, 1);
    TapTile(4, 3);  // e2-e4: the engine's turn now
    Frames(1);
    TapTile(3, 1);
    Frames(1);
    EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 0u);
}

TEST_F(TileBoardScene, MarkersOfAPieceSelectedWhileItSlidesStayOnTheirTiles) {
    TapTile(4, 1);
    TapTile(4, 3);
    Play(3, 6, 3, 4);
    Frames(6);  // e4 is still on its way
    ChessPiece* pawn = PieceOn(4, 3);
    const platform::Vector3 at = pawn->transform().position();
    ASSERT_LT(at.y, 3);
    input->Tap(
        {platform::Camera::main()->WorldToScreenPoint(at).x, platform::Camera::main()->WorldToScreenPoint(at).y});
    Frames(20);
    EXPECT_FLOAT_EQ(pawn->transform().position().y, 3);
    for (GameObject* marker : GameObject::FindGameObjectsWithTag(OverlayCheck::kHighlightTag)) {
        const platform::Vector3 p = marker->transform().position();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 3u);
}

TEST_F(TileBoardScene, AMoveSlidesThePictureAndTheEngineAnswersASecondLater) {
    ChessPiece* pawn = PieceOn(4, 1);
    TapTile(4, 1);
    TapTile(4, 3);
    EXPECT_EQ(PieceOn(4, 3), pawn);
    EXPECT_EQ(PieceOn(4, 1), nullptr);
    EXPECT_EQ(pawn->chessPosition, platform::Vector2(4, 3));
    EXPECT_TRUE(pawn->hasMoved);
    EXPECT_EQ(hud().TurnText->text, "Black Turn");
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 1");
    Frames(1);
    EXPECT_EQ(Tagged(OverlayCheck::kLastMoveTag), 2u);
    // On its way: between the two tiles, then on the new one.
    const float y = pawn->transform().position().y;
    EXPECT_GT(y, 1);
    EXPECT_LT(y, 3);
    Frames(30);
    EXPECT_FLOAT_EQ(pawn->transform().position().y, 3);

    // The reply comes on the first frame after a second has gathered, not before.
    const int waited = 60 - 31 - 1;
    Frames(waited);
    EXPECT_FALSE(game().playerTurn);
    UntilWhitesTurn();
    EXPECT_EQ(hud().TurnText->text, "White Turn");
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 2");
    EXPECT_EQ(game().history().size(), 2u);
    EXPECT_FALSE(game().history().back().byWhite);
    EXPECT_TRUE(hud().UndoButton->interactable);
}

TEST_F(TileBoardScene, UndoPutsACapturedPieceBackWithItsObject) {
    TapTile(4, 1);
    TapTile(4, 3);     // e4
    Play(3, 6, 3, 4);  // d5, for Black
    Frames(20);        // both pictures have arrived
    ChessPiece* taker = PieceOn(4, 3);
    ChessPiece* taken = PieceOn(3, 4);
    TapTile(4, 3);
    EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 3u) << "e5, the capture on d5 and the selection";
    TapTile(3, 4);  // exd5, on the capture marker over the black pawn
    ASSERT_EQ(PieceOn(3, 4), taker);
    EXPECT_FALSE(taken->gameObject().activeSelf());

    Click(hud().UndoButton);  // while the engine waits: only White's capture goes
    EXPECT_EQ(PieceOn(3, 4), taken);
    EXPECT_TRUE(taken->gameObject().activeSelf());
    EXPECT_EQ(PieceOn(4, 3), taker);
    EXPECT_EQ(taker->chessPosition, platform::Vector2(4, 3));
    EXPECT_TRUE(taker->hasMoved);
    EXPECT_TRUE(game().playerTurn);
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 2");
    Frames(30);
    EXPECT_FLOAT_EQ(taker->transform().position().x, 4);
    EXPECT_FLOAT_EQ(taken->transform().position().x, 3);
    EXPECT_EQ(Tagged(OverlayCheck::kLastMoveTag), 2u) << "Black's d5 is the last move again";

    Click(hud().UndoButton);  // White's turn: Black's d5 and White's e4 go
    EXPECT_EQ(PieceOn(3, 6), taken);
    EXPECT_FALSE(taken->hasMoved);
    EXPECT_EQ(PieceOn(4, 1), taker);
    EXPECT_FALSE(taker->hasMoved);
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 0");
    EXPECT_FALSE(hud().UndoButton->interactable);
    Frames(1);
    EXPECT_EQ(Tagged(OverlayCheck::kLastMoveTag), 0u);
}

TEST_F(TileBoardScene, PawnsPromoteOnTheLastRowAndUndoMakesThemPawnsAgain) {
    ChessPiece* white = PieceOn(0, 1);
    ChessPiece* black = PieceOn(7, 6);
    Play(0, 1, 0, 5);
    Play(7, 6, 7, 2);
    Play(0, 5, 1, 6);  // takes b7
    Play(7, 2, 6, 1);  // takes g2
    ChessPiece* rook = PieceOn(0, 7);
    Play(1, 6, 0, 7);  // takes a8 and becomes a queen
    EXPECT_EQ(white->type, PieceType::QUEEN);
    EXPECT_EQ(white->sRend->sprite, game().queen_White);
    Play(6, 1, 7, 0);  // takes h1 and becomes a queen
    EXPECT_EQ(black->type, PieceType::QUEEN);
    EXPECT_EQ(black->sRend->sprite, game().queen_Black);

    game().UndoMove();
    EXPECT_EQ(white->type, PieceType::PAWN);
    EXPECT_EQ(white->sRend->sprite, game().pawn_White);
    EXPECT_EQ(PieceOn(1, 6), white);
    EXPECT_TRUE(white->hasMoved);
    EXPECT_EQ(PieceOn(0, 7), rook);
    EXPECT_TRUE(rook->gameObject().activeSelf());
    EXPECT_EQ(black->type, PieceType::PAWN);
    EXPECT_EQ(black->sRend->sprite, game().pawn_Black);
    EXPECT_EQ(PieceOn(6, 1), black);
    ASSERT_NE(PieceOn(7, 0), nullptr);
    EXPECT_EQ(PieceOn(7, 0)->type, PieceType::ROOK);
}

TEST_F(TileBoardScene, TakingAKingEndsTheGame) {
    struct Case {
        const char* what;
        bool whiteTakes;
        const char* winner;
        const char* reason;
    };
    const Case cases[] = {
        {"White takes Black's king", true, "White Wins!", "Black's king is taken."},
        {"Black takes White's king", false, "Black Wins!", "White's king is taken."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app->LoadFirstScene(0);
        app->Frame();
        if (c.whiteTakes) {
            Play(3, 0, 4, 7);  // the queen straight onto e8
        } else {
            Play(4, 1, 4, 3);
            Play(3, 7, 4, 0);
        }
        const std::string count = hud().TurnCountText->text;
        EXPECT_TRUE(game().kingDead);
        Frames(150);
        EXPECT_EQ(hud().TurnText->text, "Game Over");
        EXPECT_EQ(hud().WinnerText->text, c.winner);
        EXPECT_EQ(hud().ReasonText->text, c.reason);
        // Nothing moves any more.
        EXPECT_EQ(hud().TurnCountText->text, count);
        EXPECT_FALSE(hud().UndoButton->interactable);
        EXPECT_FALSE(hud().EndTurnButton->interactable);
        EXPECT_TRUE(hud().RestartButton->interactable);
        TapTile(1, 0);
        Frames(1);
        EXPECT_EQ(Tagged(OverlayCheck::kHighlightTag), 0u);
    }
}

TEST_F(TileBoardScene, WhenTheEngineFindsNoMoveBlackPlaysNothingAndWhiteWins) {
    // At depth 0 the search scores no move, as when Black has no piece that can move; its
    // placeholder is the corner tile to itself, which would take White's rook with itself.
    game().minMax.SetMaxDepth(0);
    ChessPiece* rook = PieceOn(0, 0);
    TapTile(4, 1);
    TapTile(4, 3);
    platform::LogCapture log;
    Frames(90);
    EXPECT_TRUE(game().GameOver());
    EXPECT_EQ(PieceOn(0, 0), rook);
    EXPECT_TRUE(rook->gameObject().activeSelf());
    EXPECT_EQ(game().history().size(), 1u);
    EXPECT_EQ(hud().WinnerText->text, "White Wins!");
    EXPECT_EQ(hud().ReasonText->text, "Black found no move to play.");
    EXPECT_TRUE(log.Contains("Black found no move to play: White wins"));
}

TEST_F(TileBoardScene, EndTurnPassesToTheEngineAndUndoTakesThePassBack) {
    ChessPiece* blackPawn = PieceOn(0, 6);
    Click(hud().EndTurnButton);
    EXPECT_FALSE(game().playerTurn);
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 1");
    EXPECT_FALSE(hud().EndTurnButton->interactable);
    UntilWhitesTurn();
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 2");
    Click(hud().UndoButton);
    EXPECT_EQ(hud().TurnCountText->text, "Turn Count: 0");
    EXPECT_TRUE(game().playerTurn);
    EXPECT_EQ(PieceOn(0, 6), blackPawn);
    EXPECT_TRUE(game().history().empty());
}

TEST_F(TileBoardScene, TheSliderSetsTheEnginesDepth) {
    EXPECT_EQ(game().minMax.MaxDepth(), 3);
    EXPECT_EQ(hud().DifficultyText->text, "Difficulty: 3");
    platform::LogCapture log;
    const auto corners = hud().DifficultySlider->GetComponent<platform::RectTransform>()->GetScreenCorners();
    input->Tap({corners[2].x - 1, (corners[0].y + corners[2].y) / 2});  // the right end
    EXPECT_EQ(game().minMax.MaxDepth(), static_cast<int>(hud().DifficultySlider->maxValue));
    EXPECT_EQ(hud().DifficultyText->text, "Difficulty: " + std::to_string(game().minMax.MaxDepth()));
    EXPECT_TRUE(log.Contains("MaxDepth : " + std::to_string(game().minMax.MaxDepth())));
    input->Stroke(platform::KeyCode::LeftArrow);
    EXPECT_EQ(game().minMax.MaxDepth(), static_cast<int>(hud().DifficultySlider->maxValue) - 1);
}

}  // namespace
}  // namespace tileboard
