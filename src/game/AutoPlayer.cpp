// A move for the person to move, tapped once the turn has waited long enough.
#include "game/AutoPlayer.h"

#include "choices/Globals.h"
#include "core/BoardRepresentation.h"
#include "core/MoveGenerator.h"
#include "game/GameManagerBase.h"
#include "game/HumanPlayerBase.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/input/InputSimulator.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "view/BoardView.h"

AutoPlayer::AutoPlayer() = default;
AutoPlayer::~AutoPlayer() = default;

AutoPlayer& AutoPlayer::Start(std::uint32_t seed) {
    platform::GameObject& object = platform::GameObject::Create("Auto Player");
    platform::GameObject::DontDestroyOnLoad(object);
    AutoPlayer& player = object.AddComponent<AutoPlayer>();
    player.random_.seed(seed);
    return player;
}

void AutoPlayer::Update() {
    if (!input_) input_ = std::make_unique<platform::InputSimulator>(platform::Application::Current());
    if (pressed_) {
        input_->ReleaseButton();
        pressed_ = false;
        return;
    }
    if (!taps_.empty()) {
        input_->MovePointer(taps_.back());
        input_->PressButton();
        taps_.pop_back();
        pressed_ = true;
        return;
    }
    GameManagerBase* game = platform::GameObject::FindObjectOfType<GameManagerBase>();
    const bool personToMove =
        game && game->gameResult == Result::Playing && dynamic_cast<HumanPlayerBase*>(game->playerToMove()) != nullptr;
    // The 3D game against the computer shows the computer's reply before a person may move.
    if (!personToMove || Globals::inputLock || !game->boardUI) {
        waited_ = 0;
        return;
    }
    waited_ += platform::Time::deltaTime();
    if (waited_ < thinkSeconds) return;
    waited_ = 0;
    Board position = game->board();
    MoveGenerator generator;
    const MoveList moves = generator.GenerateMoves(position);
    if (moves.size() == 0) return;
    std::uniform_int_distribution<int> pick(0, moves.size() - 1);
    PlanMove(moves[pick(random_)]);
}

// Last first: the piece, then its target. A pawn reaching the last rank by mouse becomes a
// queen, as a tap by mouse makes it.
void AutoPlayer::PlanMove(Move move) {
    const GameManagerBase& game = *platform::GameObject::FindObjectOfType<GameManagerBase>();
    const auto screenPoint = [&game](int square) {
        const platform::Vector3 world = game.boardUI->PositionFromCoord(BoardRepresentation::CoordFromIndex(square), 0);
        const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return platform::Vector2{screen.x, screen.y};
    };
    taps_ = {screenPoint(move.TargetSquare()), screenPoint(move.StartSquare())};
}
