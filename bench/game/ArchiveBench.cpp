// archive_bench: what keeping games costs. The save of the game in progress after a move
// (written through a temporary file, flushed to the disk and renamed) for games of 20, 80 and
// 200 moves; the archive screen's first frame (scene, list, the rows' pictures) and its frame
// time while its list scrolls, with 1,000 and 5,000 games in the archive; and the import of a
// 1,000-game PGN text. Games are random legal moves from a fixed seed, so every run plays the
// same games. Runs in a data folder of its own.
#include "BenchDataFolder.h"
#include "core/Board.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "game/archive/ArchiveImport.h"
#include "game/archive/ArchiveList.h"
#include "game/archive/ArchiveScene.h"
#include "game/keeping/ArchivePgn.h"
#include "game/keeping/GameArchive.h"
#include "game/keeping/SavedGame.h"
#include "game/keeping/SavedGameFile.h"
#include "platform/Application.h"
#include "platform/gl/OffscreenApp.h"
#include "platform/object/GameObject.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A game of up to `plies` random legal moves between two people, ten minutes a side.
GameRecord RandomGame(std::mt19937& random, int plies, int number) {
    GameRecord record;
    // Two digits from 10 to 99 keep every id 16 characters long: number 0 gives 10, 89 gives 99
    // and 90 starts again at 10, so ids repeat between games.
    record.id = "00000000000000" + std::to_string(10 + number % 90);
    // Start times lie one minute apart by number, so games with different numbers have different
    // ones.
    record.started = GameRecord::Clock::time_point(std::chrono::seconds(1767225600 + 60 * number));
    record.timeControl = TimeControl::TenMinutes();
    record.seats =
        Seats({"Anna", true, Seat::Picture::Female, false, ""}, {"Boris", false, Seat::Picture::Male, false, ""});
    Board board;
    board.LoadPosition(FenUtility::startFen);
    MoveGenerator generator;
    double left[2] = {600, 600};
    for (int ply = 0; ply < plies; ply++) {
        const MoveList moves = generator.GenerateMoves(board);
        // Without a legal move the game ends early, so it may have fewer plies than asked for.
        if (moves.size() == 0) break;
        // The remainder of the mt19937 output is the same with every standard library, which the
        // standard distributions do not promise.
        const Move move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.size()))];
        record.moves.push_back(move);
        // A reference, so the subtraction carries over to this side's next move. Even plies are
        // White's.
        double& mine = left[ply % 2];
        // Each move costs between 1 and 5.999 seconds.
        mine -= 1 + static_cast<double>(random() % 5000) / 1000;
        record.clockAfterMove.push_back(mine);
        board.MakeMove(move);
    }
    // Time left and time used, which add up to the 600 seconds each side starts with.
    record.clocks[0] = {left[0], 600 - left[0]};
    record.clocks[1] = {left[1], 600 - left[1]};
    return record;
}

// Writes the same record 100 times for each length, so the spread comes from the writing and not
// from the game.
void BenchSaves(std::mt19937& random) {
    for (const int moves : {20, 80, 200}) {
        SavedGame saved{"Human2D", RandomGame(random, moves * 2, 0)};
        std::vector<double> times;
        for (int i = 0; i < 100; i++) {
            const auto begin = Clock::now();
            SavedGameFile::Write(saved);
            times.push_back(Milliseconds(Clock::now() - begin));
        }
        std::sort(times.begin(), times.end());
        // Indexes into the sorted times: of 100 values the median is entry 50 and the 95th
        // percentile entry 95.
        std::printf("the save after a move, a game of %zu plies (%zu bytes): median %.2f ms, 95th percentile %.2f ms\n",
                    saved.record.moves.size(), saved.ToText().size(), times[times.size() / 2],
                    times[times.size() * 95 / 100]);
    }
    // The save of the last round would otherwise stay behind for the benches that follow.
    SavedGameFile::Remove();
}

// Tops the archive up to the wanted number. It starts at the count already there, so the call for
// 5000 after the one for 1000 adds 4000 games, and their numbers carry on.
void FillArchive(std::mt19937& random, int games) {
    const std::filesystem::path folder = GameArchive::Folder();
    for (int i = static_cast<int>(GameArchive::Names().size()); i < games; i++) {
        GameRecord record = RandomGame(random, 40 + static_cast<int>(random() % 120), i);
        // Random play is usually cut off at its ply limit, so a resignation gives every record a
        // result that does not depend on the position.
        record.result = Result::WhiteResigned;
        GameArchive::AddText(ArchivePgn::Write(record), record.started);
    }
}

void BenchScreen(int games, int width, int height) {
    // Taken before the app exists, so the first figure includes creating the context and building
    // the scene.
    const auto started = Clock::now();
    const auto offscreen = platform::gl::StartOffscreenApp(
        {.width = width, .height = height, .scenes = {{archiveSceneName, [](platform::Scene& scene) {
                                                           BuildArchiveScene(scene);
                                                       }}}});
    platform::Application& app = *offscreen;
    app.Frame();
    // GL calls may return before the drawing is done; waiting here puts that work inside the
    // measured time.
    glFinish();
    const double first = Milliseconds(Clock::now() - started);
    ArchiveList& list = *platform::GameObject::FindObjectOfType<ArchiveList>();
    std::vector<double> still;
    for (int i = 0; i < 60; i++) {
        const auto begin = Clock::now();
        app.Frame();
        glFinish();
        still.push_back(Milliseconds(Clock::now() - begin));
    }
    std::sort(still.begin(), still.end());
    std::vector<double> frames;
    for (int i = 0; i < 300; i++) {
        // Called before the clock starts, so the times cover the frame that follows the scroll and
        // not the call itself.
        list.OnUiScroll({0, -0.5f});  // half a row a frame, down the list
        const auto begin = Clock::now();
        app.Frame();
        glFinish();
        frames.push_back(Milliseconds(Clock::now() - begin));
    }
    std::sort(frames.begin(), frames.end());
    std::printf(
        "%d games, %dx%d: first frame %.1f ms (context, shaders, scene, list); still: median %.2f ms a "
        "frame; scrolling half a row a frame: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n",
        games, width, height, first, still[still.size() / 2], frames[frames.size() / 2],
        frames[frames.size() * 95 / 100], frames.back());
}

void BenchImport(std::mt19937& random) {
    std::string text;
    for (int i = 0; i < 1000; i++) {
        // Numbers from 100000 on keep the start times apart from those of the archived games,
        // which stay below 5000.
        GameRecord record = RandomGame(random, 40 + static_cast<int>(random() % 120), 100000 + i);
        record.result = Result::BlackResigned;
        text += ArchivePgn::Write(record) + "\n";
    }
    // The import starts from an empty archive. Writing the text and clearing the archive both stay
    // outside the measured time.
    for (const std::string& name : GameArchive::Names()) GameArchive::Remove(name);
    const auto begin = Clock::now();
    const ArchiveImport::Report report = ArchiveImport(text, GameRecord::Clock::now()).Run();
    std::printf("import of a 1,000-game PGN text (%zu KB): %.0f ms, %d games in, %zu not\n", text.size() / 1024,
                Milliseconds(Clock::now() - begin), report.added, report.failures.size());
}

}  // namespace

int main() {
    try {
        const bench_support::BenchDataFolder dataFolder;  // the player's own files stay untouched
        std::printf("archive bench: the saved game, the archive screen and import\n");
        // One generator feeds all the benches in turn, so changing their order or their number of
        // draws changes the games of those that follow.
        std::mt19937 random(20270104);
        BenchSaves(random);
        // The sizes have to rise, since FillArchive only adds games.
        for (const int games : {1000, 5000}) {
            FillArchive(random, games);
            BenchScreen(games, 1280, 720);
            BenchScreen(games, 540, 960);
        }
        // Has to come last, because it removes the games the screen benches need.
        BenchImport(random);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
