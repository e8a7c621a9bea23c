// The game's levels: they load, in order and with names a player reads, the shipped
// settings keep every extra off, and each level keeps to its depth or its budget of searched
// moves and to its time per move, also when it follows a running clock.
#include "ChessHelpers.h"
#include "engine/AIPlayer.h"
#include "engine/AISettings.h"
#include "engine/DifficultyLevels.h"
#include "engine/Search.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace std::chrono;
using testing_support::BoardFromFen;

namespace {

const char* const shippedSettings = QUILLMATE_SOURCE_DIR "/assets/settings/AISettings.json";

}  // namespace

TEST(DifficultyLevels, TenLevelsFromBeginnerToGrandmaster) {
    const auto levels = DifficultyLevels::Load();
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.front().name, "Beginner");
    EXPECT_EQ(levels.back().name, "Grandmaster");
    std::set<std::string> names;
    for (const auto& level : levels) names.insert(level.name);
    EXPECT_EQ(names.size(), levels.size()) << "every level has a name of its own";
    for (std::size_t i = 1; i < levels.size(); i++) {
        EXPECT_GT(levels[i].rating, levels[i - 1].rating) << levels[i].name << " is rated above " << levels[i - 1].name;
    }
    EXPECT_EQ(DifficultyLevels::Named(levels, "Grandmaster"), &levels.back());
    EXPECT_EQ(DifficultyLevels::Named(levels, "World champion"), nullptr);
    EXPECT_EQ(&DifficultyLevels::Nearest(levels, 0), &levels.front());
    EXPECT_EQ(&DifficultyLevels::Nearest(levels, 4000), &levels.back());
}

TEST(DifficultyLevels, TheShippedSettingsUseNoneOfTheExtras) {
    AISettings settings;
    settings.LoadFromFile(shippedSettings);
    EXPECT_FALSE(settings.usePrincipalVariationSearch || settings.useAspirationWindows || settings.useNullMovePruning ||
                 settings.useLateMoveReductions || settings.useKillerMoves || settings.useHistoryHeuristic ||
                 settings.useCheckExtensions || settings.useStaticExchange || settings.detectRepetitionsInSearch ||
                 settings.useTaperedEvaluation || settings.followGameClock);
    EXPECT_EQ(settings.transpositionTableMegabytes, 0);
    EXPECT_EQ(settings.moveChoiceMargin, 0);
    EXPECT_EQ(settings.TranspositionTableEntries(), 64000u);
}

TEST(DifficultyLevels, EachKeepsToItsDepthOrItsBudget) {
    const char* positions[] = {
        "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    };
    for (const auto& level : DifficultyLevels::Load()) {
        AISettings settings;
        settings.LoadFromFile(level.path);
        // A level without a fixed depth stops on its budget of searched moves, or (Master)
        // only on its time, kept in the test below.
        if (!settings.useFixedDepthSearch && settings.searchNodes == 0) continue;
        for (const char* fen : positions) {
            Board board = BoardFromFen(fen);
            Search search(board, settings, 1 << 16);
            search.SeedMoveChoice(1);
            search.StartSearch();
            if (settings.useFixedDepthSearch) {
                EXPECT_LE(search.CurrentIterativeSearchDepth(), settings.depth) << level.name;
            }
            // The budget is checked before each move is searched, so only the captures after
            // the last one run over it.
            const auto& stats = search.Stats();
            if (settings.searchNodes > 0) {
                EXPECT_LE(stats.numNodes + stats.numQNodes, 2 * settings.searchNodes) << level.name;
            }
            EXPECT_FALSE(search.GetSearchResult().first.IsInvalid()) << level.name;
        }
    }
}

TEST(DifficultyLevels, EachKeepsToItsTimeAndToTheClock) {
    for (const auto& level : DifficultyLevels::Load()) {
        AISettings settings;
        settings.LoadFromFile(level.path);
        ASSERT_TRUE(settings.useThreading) << level.name << " searches on its own thread, under a time limit";
        ASSERT_TRUE(settings.followGameClock) << level.name;
        const milliseconds ownTime(settings.searchTimeMillis);
        EXPECT_EQ(AIPlayer::LimitsFor(settings, std::nullopt, 0).moveTime, ownTime) << level.name << " without a clock";

        struct Clock {
            milliseconds white, black, increment;
        };
        for (const Clock clock :
             {Clock{minutes(10), minutes(10), seconds(0)}, Clock{seconds(20), minutes(9), seconds(0)},
              Clock{milliseconds(900), seconds(30), seconds(0)},
              Clock{milliseconds(100), milliseconds(100), seconds(0)}, Clock{seconds(20), minutes(9), seconds(2)},
              Clock{milliseconds(900), seconds(30), seconds(10)}}) {
            const auto limits =
                AIPlayer::LimitsFor(settings, AIPlayer::ClockReading{{clock.white, clock.black}, clock.increment}, 0);
            ASSERT_TRUE(limits.moveTime.has_value());
            EXPECT_LE(*limits.moveTime, ownTime) << level.name;
            // Never more than the clock's share: a thirtieth of what is left and most of the
            // increment, never past four fifths of the clock, and some kept back.
            const milliseconds share = std::min(clock.white / 30 + clock.increment * 3 / 4, clock.white * 4 / 5);
            EXPECT_LE(*limits.moveTime, std::max(milliseconds(0), share - AIPlayer::clockMoveOverhead)) << level.name;
        }
        // The increment is time to spend: a short clock with one gives more to a move than without.
        const auto without = AIPlayer::LimitsFor(settings, AIPlayer::ClockReading{{seconds(20), seconds(20)}}, 0);
        const auto with =
            AIPlayer::LimitsFor(settings, AIPlayer::ClockReading{{seconds(20), seconds(20)}, seconds(2)}, 0);
        if (*without.moveTime < ownTime) {
            EXPECT_GT(*with.moveTime, *without.moveTime) << level.name;
        }
    }
}
