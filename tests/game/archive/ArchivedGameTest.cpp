// What the archive's rows say about a game, from the files the archive writes and from games
// imported from elsewhere; the filters and the statistics over a handful of games; and the
// reader's reason for a file that does not read.
#include "KeptGames.h"
#include "core/FenUtility.h"
#include "engine/TextAsset.h"
#include "game/archive/ArchiveFilter.h"
#include "game/archive/ArchiveStats.h"
#include "game/archive/ArchivedGame.h"
#include "game/keeping/ArchivePgn.h"
#include "notation/OpeningNames.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Outcome = ArchivedGame::Outcome;

// The opening book is loaded on the first call and kept for the rest of the run, so the pointer
// the row test passes to Read stays valid and each case uses the same names.
const OpeningNames& Names() {
    static const OpeningNames names =
        OpeningNames::FromText(TextAsset::Load(std::string(QUILLMATE_ASSET_DIR) + "/book/openings.txt").text);
    return names;
}

// A computer game player 1 lost with black, on time.
GameRecord LostOnTime() {
    GameRecord record = keeping_testing::Played(FenUtility::startFen, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"},
                                                keeping_testing::AgainstComputer("Beginner"));
    // Both seats are set, so that one is white and the other black. With player 1 on black,
    // BlackOutOfTime is player 1's own loss: the file says 1-0 and the row's outcome must be Lost,
    // although 1-0 alone would look like a win.
    record.seats.one.white = false;
    record.seats.two.white = true;
    record.result = Result::BlackOutOfTime;
    return record;
}

// A file with none of the archive's own tags: nothing says which side player 1 had, and the date's
// day is left open with question marks. Six half-moves make three full moves.
const char* kImported =
    "[Event \"Club night\"]\n[Date \"1999.05.??\"]\n[White \"Smith\"]\n[Black \"Jones\"]\n[Result \"1/2-1/2\"]\n\n"
    "1. d4 d5 2. c4 e6 3. Nc3 Nf6 1/2-1/2\n";

}  // namespace

// Each case goes through PGN text, as a kept game would, so the test covers what the archive
// writes together with what the row reads back. A half-finished move counts as a full one: the
// five half-moves of the lost game give 3.
TEST(ArchivedGame, ARowSaysWhoWhenWhatAndHowItWentForPlayerOne) {
    struct Case {
        std::string name, text;
        std::string white, black, result, level, when;
        bool computer;
        Outcome outcome;
        int fullMoves;
        std::string openingStart;  // the start of the opening's name; empty: none known
    } cases[] = {
        {"unfinished against the computer", ArchivePgn::Write(keeping_testing::MidGame()), "Ada \"the Bold\"",
         "Computer", "*", "Club player", "", true, Outcome::Unfinished, 3, ""},
        {"player 1 mated with black", ArchivePgn::Write(keeping_testing::FoolsMate()), "Boris", "Anna", "0-1", "", "",
         false, Outcome::Won, 2, "A00 Barnes Opening"},
        {"player 1 black, whose clock ran out", ArchivePgn::Write(LostOnTime()), "Computer", "Ada \"the Bold\"", "1-0",
         "Beginner", "", true, Outcome::Lost, 3, "C60 Ruy Lopez"},
        {"imported: no player 1, a date half known", kImported, "Smith", "Jones", "1/2-1/2", "", "1999-05", false,
         Outcome::Unknown, 3, "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArchivedGame game = ArchivedGame::Read("game.pgn", c.text, &Names());
        EXPECT_EQ(game.white, c.white);
        EXPECT_EQ(game.black, c.black);
        EXPECT_EQ(game.result, c.result);
        EXPECT_EQ(game.againstComputer, c.computer);
        EXPECT_EQ(game.level, c.level);
        EXPECT_EQ(game.outcome, c.outcome);
        EXPECT_EQ(game.FullMoves(), c.fullMoves);
        if (!c.when.empty()) {
            EXPECT_EQ(game.when, c.when);
        }
        // Here an empty entry is a claim of its own: the row must have no opening name.
        if (c.openingStart.empty()) {
            EXPECT_EQ(game.opening, "");
        } else {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix.
            EXPECT_EQ(game.opening.rfind(c.openingStart, 0), 0u) << game.opening;
        }
        // A ply far past the end must give the last position and not fail.
        EXPECT_EQ(FenUtility::CurrentFen(game.finalPosition), FenUtility::CurrentFen(game.PositionAt(1000)));
    }
}

TEST(ArchivedGame, TheTimeOfAnArchivedGameIsItsStartInLocalTime) {
    // 2026-01-01 00:00 UTC, shown in the zone the test runs in.
    const ArchivedGame game = ArchivedGame::Read("g.pgn", ArchivePgn::Write(keeping_testing::FoolsMate()), nullptr);
    // The length is fixed whatever the zone. The assertion stops the test before the dates are
    // compared if the text has another form.
    ASSERT_EQ(game.when.size(), std::string("2026-01-01 00:00").size()) << game.when;
    // Zones west of UTC still have the last day of 2025 at that moment; the others already have
    // the first of January.
    EXPECT_TRUE(game.when.rfind("2026-01-01", 0) == 0 || game.when.rfind("2025-12-31", 0) == 0) << game.when;
}

TEST(ArchivedGame, AFileThatDoesNotReadGivesTheReadersReason) {
    // Each reason is only a piece of the message, so the wording around it may change. In the
    // second text the king on e1 cannot reach e3, and the message must name that move.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "no game"},
        {"[White \"A\"]\n\n1. e4 e5 2. Ke3 *\n", "Ke3"},
        {"[White \"A\"]\n\n1. e4 {a comment left open\n", "comment"},
        {"[SetUp \"1\"]\n[FEN \"not a position\"]\n\n1. e4 *\n", "FEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ArchivedGame::Read("bad.pgn", c.text, nullptr);
            // Reached only if Read returns without throwing. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(ArchiveFilters, EachFilterTakesItsGamesAndTheStatisticsCountEachLevel) {
    std::vector<std::shared_ptr<const ArchivedGame>> games;
    // The order fixes the indices used below: 0 unfinished against the computer, 1 won between two
    // players, 2 and 4 lost to the computer, 3 the imported draw.
    for (const std::string& text :
         {ArchivePgn::Write(keeping_testing::MidGame()), ArchivePgn::Write(keeping_testing::FoolsMate()),
          ArchivePgn::Write(LostOnTime()), std::string(kImported), ArchivePgn::Write(LostOnTime())}) {
        games.push_back(std::make_shared<const ArchivedGame>(ArchivedGame::Read("g.pgn", text, nullptr)));
    }
    // Game 3 ended in a draw, yet Drawn takes nothing: the filter goes by player 1's outcome,
    // which is unknown there. Game 0 has no outcome yet and is taken only by All and Computer.
    const struct {
        ArchiveFilter filter;
        std::vector<int> taken;
    } cases[] = {{ArchiveFilter::All, {0, 1, 2, 3, 4}}, {ArchiveFilter::Computer, {0, 2, 4}},
                 {ArchiveFilter::TwoPlayers, {1, 3}},   {ArchiveFilter::Won, {1}},
                 {ArchiveFilter::Lost, {2, 4}},         {ArchiveFilter::Drawn, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ArchiveFilterName(c.filter));
        std::vector<int> taken;
        for (std::size_t i = 0; i < games.size(); i++) {
            if (ArchiveFilterTakes(c.filter, *games[i])) taken.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(taken, c.taken);
    }
    const ArchiveStats stats = ArchiveStats::Of(games);
    // The numbers are games, won, drawn and lost, and they need not add up. The unfinished game
    // and the imported one count only as games, so Two players has 2 games and 1 win. That row
    // comes last although its first game is second in the list.
    const std::vector<ArchiveStats::Row> expected = {
        {"Club player", 1, 0, 0, 0}, {"Beginner", 2, 0, 0, 2}, {"Two players", 2, 1, 0, 0}};
    EXPECT_EQ(stats.rows, expected);
    EXPECT_EQ(stats.Text(),
              "Club player: 1 game, 0 won, 0 drawn, 0 lost\nBeginner: 2 games, 0 won, 0 drawn, 2 lost\n"
              "Two players: 2 games, 1 won, 0 drawn, 0 lost");
    EXPECT_EQ(ArchiveStats::Of({}).Text(), "No games yet.");
}
