// One GameReview at a time over the archive's files.
#include "game/puzzles/MistakeSearch.h"

#include "game/keeping/GameArchive.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNGameMoves.h"
#include "platform/Log.h"
#include "puzzles/MistakePuzzles.h"
#include "review/GameReview.h"
#include "review/ReviewAssets.h"

#include <stdexcept>

// Reviews archived games one after another and hands their puzzles out through Poll. The
// constructor picks up to mostGames names not yet reviewed and starts the first; after that Poll
// notices when a review has finished, collects its result and calls StartNext for the following
// game. A game that cannot be read is kept in `failed` and comes out of the next Poll with no
// puzzles. If the review assets cannot be made, the list is emptied and the search has nothing to
// do.
MistakeSearch::MistakeSearch(const std::set<std::string>& reviewed) {
    for (const std::string& name : GameArchive::Names()) {
        if (reviewed.count(name) == 0) games.push_back(name);
        if (games.size() >= mostGames) break;
    }
    if (games.empty()) return;
    try {
        assets = std::make_unique<ReviewAssets>();
    } catch (const std::exception& error) {
        platform::LogError(std::string("the player's games cannot be looked through: ") + error.what());
        games.clear();
        return;
    }
    StartNext();
}

// Defined here because the unique_ptr members point to types that the header merely declares.
MistakeSearch::~MistakeSearch() = default;

void MistakeSearch::StartNext() {
    review.reset();
    game.reset();
    failed.clear();
    if (next >= games.size()) return;
    // `next` moves on at once, so the game under review is games[next - 1].
    const std::string& name = games[next++];
    try {
        const std::string text = GameArchive::Read(name);
        PGNCollectionReader reader(text);
        PGNGame pgn;
        if (!reader.Next(pgn)) throw std::invalid_argument("no game in it");
        game = std::make_unique<PGNGameMoves>(PGNGameMoves::Read(pgn));
        if (game->moves.empty()) throw std::invalid_argument("no moves in it");
        const bool whiteIsComputer = game->game.TagValue("WhiteType") == "program";
        const bool blackIsComputer = game->game.TagValue("BlackType") == "program";
        // Equal flags, two people or two programs, leave the side open. With "program" for White
        // alone, blackIsComputer is false and the player is Black.
        playerIsWhite = whiteIsComputer == blackIsComputer ? std::nullopt : std::optional<bool>(blackIsComputer);
        GameAnalysis::Options options;
        options.nodes = GameReview::defaultNodes;
        review = std::make_unique<GameReview>(game->start, game->moves, &assets->OpeningBook(), options,
                                              assets->OwnEngine());
    } catch (const std::exception& error) {
        platform::LogWarning("the archived game " + name + " is left out of your mistakes: " + error.what());
        game.reset();
        failed = name;
    }
}

std::optional<MistakeSearch::Found> MistakeSearch::Poll(int rating) {
    if (!failed.empty()) {
        // Copied out before StartNext clears `failed`.
        Found none{failed, {}};
        StartNext();
        return none;
    }
    if (!review || !review->Analysis().Finished()) return std::nullopt;
    // Has to be built before StartNext, which throws away the game and the review it reads from.
    Found found{games[next - 1], MistakePuzzles::From(game->start, game->moves, review->Reviewed(), playerIsWhite,
                                                      games[next - 1], rating)};
    StartNext();
    return found;
}

double MistakeSearch::ShareDone() const {
    if (!review) return 0;
    const GameAnalysis& analysis = review->Analysis();
    return static_cast<double>(analysis.PositionsDone()) / analysis.PositionCount();
}
