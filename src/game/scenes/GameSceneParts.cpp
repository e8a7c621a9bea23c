/*
 * Turns the menu's choices, or a kept game, into what the game scenes share: seats and clock, HUD
 * pictures, sounds, engine settings and a controller wired to its HUD. A scene first asks
 * ChoicesOfNextGame, builds its HUD from the seats returned, passes the same choices to WireToHud
 * and ends with KeepGame. The state behind this is global: Globals holds the menu's choices,
 * NextGame the game to resume and the start position. The order matters because KeepGame clears
 * NextGame::resume, which ChoicesOfNextGame reads.
 */
#include "game/scenes/GameSceneParts.h"

#include "choices/ComputerLevel.h"
#include "choices/Globals.h"
#include "core/DevLog.h"
#include "engine/AISettings.h"
#include "game/GameManagerBase.h"
#include "game/GameMoveList.h"
#include "game/GameOverScreen.h"
#include "game/GameShare.h"
#include "game/GameUi.h"
#include "game/InGameSound.h"
#include "game/PromotionChooser.h"
#include "game/keeping/Autosave.h"
#include "game/keeping/NextGame.h"
#include "game/scenes/GameSceneOptions.h"
#include "game/scenes/HudArt.h"
#include "game/scenes/SharedGameText.h"
#include "platform/Backend.h"  // AudioSource keeps its voice, declared here, by unique_ptr
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "sound/BackgroundMusic.h"
#include "sound/synth/SoundLibrary.h"
#include "view/PieceTheme.h"
#include "view/art/ProfilePictures.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Sizes the HUD's own pictures are drawn at: about as large as they are shown on a 1920x1080
// screen.
constexpr int kProfilePixels = 192;
constexpr int kCrownPixels = 160;
// The level whose strength the hints are searched at.
constexpr const char* kHintLevel = "Master";

}  // namespace

// Unexpected text falls back instead of failing: a colour other than "black" makes player 1 white,
// a profile other than "male" gives player 1 the female picture, and one other than "female" gives
// player 2 the male picture.
MenuChoices ReadMenuChoices(bool computerPlaysTwo) {
    const bool playerOneWhite = Globals::p1Color != "black";
    Seat one{Globals::p1Name, playerOneWhite,
             Globals::p1Profile == "male" ? Seat::Picture::Male : Seat::Picture::Female, false, ""};
    // Takes the opposite of player 1's colour, so the seats cannot clash. The level's name is kept
    // in the seat, and WireToHud later loads the engine settings by it.
    Seat two{Globals::p2Name, !playerOneWhite,
             Globals::p2Profile == "female" ? Seat::Picture::Female : Seat::Picture::Male, computerPlaysTwo,
             computerPlaysTwo ? choices::ComputerLevel::Current().name : ""};
    return {Seats(std::move(one), std::move(two)), Globals::timeControl};
}

// A kept game wins over the menu, and computerPlaysTwo then has no effect. It is only read here,
// not used up.
MenuChoices ChoicesOfNextGame(bool computerPlaysTwo) {
    if (NextGame::resume) return {NextGame::resume->seats, NextGame::resume->timeControl};
    return ReadMenuChoices(computerPlaysTwo);
}

HudPictures MakeHudPictures(const PieceTheme& pieces) {
    HudPictures art;
    art.male = ProfilePictures::Male(kProfilePixels);
    art.female = ProfilePictures::Female(kProfilePixels);
    art.crown = HudArt::Crown(kCrownPixels);
    for (int i = 0; i < PieceSprites::count; i++) {
        art.whitePieces[static_cast<std::size_t>(i)] = pieces.whitePieces[i];
        art.blackPieces[static_cast<std::size_t>(i)] = pieces.blackPieces[i];
    }
    return art;
}

void BuildGameSound() {
    using sound::synth::SoundEffect;
    using sound::synth::SoundLibrary;
    platform::GameObject& object = platform::GameObject::Create("Game Sound");
    InGameSound& sound = object.AddComponent<InGameSound>();
    sound.gameSound = &object.AddComponent<platform::AudioSource>();
    sound.chipMoveSound = SoundLibrary::Effect(SoundEffect::PieceMove);
    sound.killSound = SoundLibrary::Effect(SoundEffect::Capture);
    sound.checkSound = SoundLibrary::Effect(SoundEffect::Checkmate);
    sound.gamewin = SoundLibrary::Effect(SoundEffect::Win);
    sound.wrongBoxTapped = SoundLibrary::Effect(SoundEffect::WrongSquare);
    sound.buttonClickSound = SoundLibrary::Effect(SoundEffect::ButtonClick);
    sound.lowTimeSound = SoundLibrary::Effect(SoundEffect::LowTime);
    BackgroundMusic::Create();
}

// Makes a new object on each call, so the opponent's settings and the hints' settings never share
// one, even at the same level.
std::shared_ptr<AISettings> LoadAISettings(const std::string& levelName) {
    auto settings = std::make_shared<AISettings>();
    settings->LoadFromFile(choices::ComputerLevel::Named(levelName).settingsPath);
    return settings;
}

std::shared_ptr<AISettings> LoadAISettings() { return LoadAISettings(choices::ComputerLevel::Current().name); }

// Hints keep their fixed level whatever level the opponent plays at.
std::shared_ptr<AISettings> LoadHintSettings() { return LoadAISettings(kHintLevel); }

void WireToHud(GameManagerBase& controller, const GameHud& hud, const MenuChoices& choices,
               const GameSceneOptions& options) {
    controller.seats = choices.seats;
    controller.timeControl = choices.timeControl;
    controller.hud = hud.ui;
    controller.gameOverScreen = hud.gameOver;
    controller.checkmatePanel = hud.checkmatePanel;
    controller.resultUI = hud.resultLine;
    controller.promotionChooser = hud.promotionChooser;
    controller.moveList = hud.moveList;
    // A position set in NextGame takes precedence over the one from the command line; if both are
    // empty, the usual start is used.
    const std::string& start = NextGame::startPosition.empty() ? options.customPosition : NextGame::startPosition;
    controller.loadCustomPosition = !start.empty();
    if (controller.loadCustomPosition) controller.customPosition = start;
    const Seats& seats = choices.seats;
    // The menu only ever seats the computer as player 2, so seat one's level matters just for a
    // resumed game. Between two people the menu leaves the level name empty, and it is looked up
    // all the same.
    controller.aiSettings = LoadAISettings(seats.one.computer ? seats.one.level : seats.two.level);
    if (seats.one.computer || seats.two.computer) controller.hintSettings = LoadHintSettings();
    platform::Ref<GameManagerBase> game = &controller;
    // Skips a button that was not built, and tests the controller at the click, not at the wiring.
    const auto wire = [game](platform::Button* button, void (GameManagerBase::*action)()) {
        if (!button) return;
        button->onClick.Add([game, action] {
            if (game) (game.get()->*action)();
        });
    };
    wire(hud.undoButton, &GameManagerBase::UndoMoves);
    wire(hud.hintButton, &GameManagerBase::ShowHint);
    wire(hud.flipButton, &GameManagerBase::FlipBoard);
    wire(hud.drawButton, &GameManagerBase::OfferDraw);
    wire(hud.resignButton, &GameManagerBase::AskToResign);
    // Runs when called, so it describes the game as it stands at that moment; without a controller
    // it gives an empty SharedGame.
    hud.share->describe = [game] { return game ? SharedGameText::Of(game->Record()) : SharedGame{}; };
}

void KeepGame(GameManagerBase& controller) {
    platform::GameObject::Create("Autosave").AddComponent<Autosave>().game = &controller;
    if (!NextGame::resume) return;
    const GameRecord record = std::move(*NextGame::resume);
    // Moving the record out leaves resume still set, so it is cleared explicitly, and before
    // Resume runs: a record that fails is not tried again by the next scene.
    NextGame::resume.reset();
    try {
        controller.Resume(record);
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument is handled; other exceptions pass on to the caller. WireToHud
        // has already given the controller the saved game's seats and time control.
        DevLog::LogError(std::string("The saved game cannot be continued here, so a new game starts: ") + error.what());
    }
}
