// One game at most waits for the review scene; only the main thread hands it over.
#include "game/review/ReviewRequest.h"

#include "platform/object/SceneManager.h"

#include <utility>

namespace {

std::optional<ReviewRequest::Game>& Waiting() {
    static std::optional<ReviewRequest::Game> waiting;
    return waiting;
}

}  // namespace

ReviewRequest::Game ReviewRequest::Of(const GameRecord& record) {
    record.FinalPosition();  // throws when the moves are not the start's
    Game game;
    game.start.LoadPosition(record.startPosition);
    game.moves = record.moves;
    game.white = record.seats.SeatOf(true).name;
    game.black = record.seats.SeatOf(false).name;
    game.whitePerson = !record.seats.SeatOf(true).computer;
    game.blackPerson = !record.seats.SeatOf(false).computer;
    return game;
}

ReviewRequest::Game ReviewRequest::Of(const PGNGameMoves& game, std::optional<int> shown) {
    Game read;
    read.start = game.start;
    read.moves = game.moves;
    read.white = game.game.TagValue("White");
    read.black = game.game.TagValue("Black");
    read.shown = shown;
    return read;
}

void ReviewRequest::Set(Game game) { Waiting() = std::move(game); }

std::optional<ReviewRequest::Game> ReviewRequest::Take() { return std::exchange(Waiting(), std::nullopt); }

void ReviewRequest::Open(Game game) {
    Set(std::move(game));
    platform::SceneManager::LoadScene(sceneName);
}
