// One game at most waits for the review scene; only the main thread hands it over.
#include "game/review/ReviewRequest.h"

namespace {

std::optional<GameRecord>& Waiting() {
    static std::optional<GameRecord> waiting;
    return waiting;
}

}  // namespace

void ReviewRequest::Set(GameRecord record) { Waiting() = std::move(record); }

std::optional<GameRecord> ReviewRequest::Take() {
    std::optional<GameRecord> taken = std::move(Waiting());
    Waiting().reset();
    return taken;
}
