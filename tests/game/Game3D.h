// A 3D game scene on the headless backend, played as a player would: taps (by mouse or by
// finger) on the squares and pieces through the orbiting camera, after letting the camera
// settle. The build list holds the 3D scenes at their indices and "BoardPlus" after them;
// the shared settings are the menu's defaults for the scene, and the developer log is captured.
#pragma once

#include "BoardGestures.h"
#include "ComputerTurn.h"
#include "DevLogCapture.h"
#include "TestApp.h"
#include "choices/Globals.h"
#include "choices/LaunchChoices.h"
#include "core/BoardRepresentation.h"
#include "game/GameManager3D.h"
#include "game/GameManager3DAi.h"
#include "game/GameUi.h"
#include "game/ScoreSheet.h"
#include "game/scenes/Game3DScenes.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "view/Board3DView.h"
#include "view/CameraMovement.h"
#include "view/PieceLabel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game_testing {

struct Game3DChoices {
    std::string scene = "Human3D";
    std::string p1Color = "white";
    TimeControl clock = TimeControl::Untimed();
    bool touchScreen = false;  // the device reports touches: taps are fingers
    std::string fen;
};

class Game3D : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60;

    testing_support::DevLogCapture log;
    std::unique_ptr<platform::testing::TestApp> t;
    Game3DChoices choices;

    void Start(const Game3DChoices& wanted = {}) {
        choices = wanted;
        choices::LaunchOptions launch;
        launch.black = wanted.p1Color == "black";
        launch.clock = wanted.clock;
        choices::ApplyLaunchChoices(launch, wanted.scene);
        Globals::MusicToggle = true;
        const GameSceneOptions options{wanted.fen};
        t.reset();  // one application at a time
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{
                {"MenuScene", nullptr},
                {"Human3D", [options](platform::Scene& scene) { BuildHuman3DScene(scene, options); }},
                {"Ai3D", [options](platform::Scene& scene) { BuildAi3DScene(scene, options); }},
                {"Human2D", nullptr},
                {"Ai2D", nullptr},
                {"BoardPlus", [options](platform::Scene& scene) { BuildBoardPlusScene(scene, options); }}},
            frameTime, 1280, 720);
        t->parts.window->touchScreen = wanted.touchScreen;
        t->app->LoadFirstScene(wanted.scene);
        testing_support::QuickComputer(*game().aiSettings);
        Frames(1);
    }

    GameManagerBase& game() const { return *platform::GameObject::FindObjectOfType<GameManagerBase>(); }
    GameUi& hud() const { return *GameUi::instance; }
    Board3DView& view() const { return dynamic_cast<Board3DView&>(*game().boardUI); }
    CameraMovement& camera() const { return *platform::GameObject::FindObjectOfType<CameraMovement>(); }
    const GameClocks& clocks() const { return game().clocks(); }
    const Board& board() const { return game().board(); }

    void Frames(int n) { t->Frames(n); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameTime + 0.5f)); }

    // Where a tap on a square lands: on the head of the model standing there (what shows of a
    // piece behind a taller one), or on the tile's centre.
    platform::Vector2 ScreenPoint(const std::string& square) const {
        return testing_support::SquareOnScreen3D(view(), square);
    }
    // A tap: a press and its release in the next frame, by finger on a touch device.
    void TapScreen(platform::Vector2 point) {
        if (choices.touchScreen) {
            const int finger = t->input->BeginTouch(point);
            Frames(1);
            t->input->EndTouch(finger);
            Frames(1);
        } else {
            t->input->Tap(point);
        }
    }
    void Tap(const std::string& square) { TapScreen(ScreenPoint(square)); }

    // A move as two taps ("e2e4"), then time for its slide and the camera's turn.
    void Play(const std::string& move) {
        Tap(move.substr(0, 2));
        Tap(move.substr(2, 2));
        Seconds(1.6f);
    }

    int PieceOn(const std::string& square) const {
        return board().Square[BoardRepresentation::IndexFromCoord(square[0] - 'a', square[1] - '1')];
    }
    // The labels of the models a square's holder shows.
    std::vector<std::string> Models(const std::string& square) const {
        std::vector<std::string> tags;
        const Coord coord(square[0] - 'a', square[1] - '1');
        for (const platform::Transform* child :
             view().squarePieceObjects[coord.fileIndex][coord.rankIndex]->transform().children()) {
            tags.push_back(child->gameObject().GetComponent<PieceLabel>()->text);
        }
        return tags;
    }

    // Until the computer has moved (no frame runs while it searches).
    bool ComputerMoves() {
        return testing_support::PlayComputerMove(game(), [this] { Frames(1); });
    }
    // Until the computer has moved and its move has been shown (its pause and slide run on
    // game time, frame by frame).
    bool WaitForComputer() {
        while (game().computerToMove()) {
            if (!ComputerMoves()) return false;
        }
        for (int frames = 0; Globals::inputLock; frames++) {
            if (frames > 600) return false;
            Frames(1);
        }
        Seconds(0.2f);
        return true;
    }

    // The camera's side: true while it looks from white's side.
    bool FacesWhite() const { return camera().transform().forward().z > 0; }
    float OverlayAlpha() const {
        const platform::Image& overlay = *dynamic_cast<GameManager3DBase&>(game()).image;
        return overlay.gameObject().activeInHierarchy() ? overlay.color.a : 0;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : log.Lines()) {
            if (l == line) return true;
        }
        return false;
    }
};

}  // namespace game_testing
