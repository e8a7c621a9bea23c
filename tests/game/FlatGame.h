// A flat game scene on the headless backend, played by taps on its squares: the build list
// holds the two flat game scenes at their indices (the others stay empty), the shared
// settings are filled as the menu would, and the developer log is captured.
#pragma once

#include "ComputerTurn.h"
#include "DevLogCapture.h"
#include "TestApp.h"
#include "choices/Globals.h"
#include "core/BoardRepresentation.h"
#include "game/GameManager2D.h"
#include "game/GameUi.h"
#include "game/scenes/Game2DScenes.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "view/BoardUI.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace game_testing {

struct GameChoices {
    bool computer = false;
    std::string p1Color = "white";
    TimeControl clock = TimeControl::Untimed();
    std::string fen;  // empty: the usual start
    std::string p1Profile = "female";
    std::string p2Profile = "male";
    // The names typed in the menu; empty: "Anna" and "Boris", or "You" and "Computer".
    std::string p1Name = {};
    std::string p2Name = {};
};

class FlatGame : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60;

    testing_support::DevLogCapture log;
    std::unique_ptr<platform::testing::TestApp> t;

    // Loads "Ai2D" or "Human2D" with the choices, and runs its first frame.
    void Start(const GameChoices& choices = {}) {
        Globals::AiMode = choices.computer;
        Globals::_2DMode = true;
        Globals::p1Name = !choices.p1Name.empty() ? choices.p1Name : choices.computer ? "You" : "Anna";
        Globals::p2Name = !choices.p2Name.empty() ? choices.p2Name : choices.computer ? "Computer" : "Boris";
        Globals::p1Color = choices.p1Color;
        Globals::p2Color = choices.p1Color == "white" ? "black" : "white";
        Globals::p1Profile = choices.p1Profile;
        Globals::p2Profile = choices.p2Profile;
        Globals::timeControl = choices.clock;
        Globals::MusicToggle = true;
        const GameSceneOptions options{choices.fen};
        t.reset();  // one application at a time
        t = std::make_unique<platform::testing::TestApp>(
            std::vector<platform::SceneDefinition>{
                {"MenuScene", nullptr},
                {"Human3D", nullptr},
                {"Ai3D", nullptr},
                {"Human2D", [options](platform::Scene& scene) { BuildHuman2DScene(scene, options); }},
                {"Ai2D", [options](platform::Scene& scene) { BuildAi2DScene(scene, options); }}},
            frameTime);
        t->app->LoadFirstScene(choices.computer ? "Ai2D" : "Human2D");
        testing_support::QuickComputer(*game().aiSettings);
        Frames(1);
    }

    GameManager2D& game() const { return *GameManager2D::instance; }
    GameUi& hud() const { return *GameUi::instance; }
    BoardUI& view() const { return static_cast<BoardUI&>(*game().boardUI); }
    const GameClocks& clocks() const { return game().clocks(); }
    const Board& board() const { return game().board(); }

    void Frames(int n) { t->Frames(n); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameTime + 0.5f)); }

    // Where a square is drawn on the screen, whichever side is at the bottom.
    platform::Vector2 ScreenPoint(const std::string& square) const {
        const Coord coord(static_cast<int>(square[0] - 'a'), static_cast<int>(square[1] - '1'));
        const platform::Vector3 world = view().PositionFromCoord(coord, 0);
        const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Tap(const std::string& square) { t->input->Tap(ScreenPoint(square)); }
    void TapScreen(platform::Vector2 point) { t->input->Tap(point); }

    // A move as two taps: "e2e4". The slide that follows is run to its end.
    void Play(const std::string& move) {
        Tap(move.substr(0, 2));
        Tap(move.substr(2, 2));
        Seconds(0.2f);
    }

    // The piece on a square now, as a code.
    int PieceOn(const std::string& square) const {
        return board().Square[BoardRepresentation::IndexFromCoord(square[0] - 'a', square[1] - '1')];
    }

    // Until the computer has moved (no frame runs while it searches), then its slide.
    bool WaitForComputer() {
        while (game().computerToMove()) {
            if (!testing_support::PlayComputerMove(game(), [this] { Frames(1); })) return false;
        }
        Seconds(0.2f);
        return true;
    }

    std::string ResultLine() const { return game().resultUI->text; }
    bool Shown(const platform::Ref<platform::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }
    // How many times the clip of that name has been played in this run.
    long Heard(const std::string& clip) const {
        long times = 0;
        for (const platform::PlayedSound& sound : t->parts.audio->played) times += sound.clip == clip ? 1 : 0;
        return times;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : log.Lines()) {
            if (l == line) return true;
        }
        return false;
    }
};

}  // namespace game_testing
