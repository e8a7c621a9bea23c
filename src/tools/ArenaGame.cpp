// The game loop: the position sent as the start and the moves so far, a "go" with the
// limits, the answer timed and checked against the legal moves, and the referee after every
// move.
#include "tools/ArenaGame.h"

#include "core/FenUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "tools/MatchReferee.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Chess::Testing {

namespace {

using Clock = UciProcess::Clock;
using std::chrono::milliseconds;

// Time allowed past a fixed move time before the engine counts as gone: the machine may be
// busy, and the answer still has to come through the pipe.
milliseconds Grace(const ArenaLimits& limits) { return milliseconds(std::max(2000, limits.moveTimeMillis * 2)); }

// A clock takes precedence over a fixed move time, while a node count and a depth are added to
// whichever was chosen. With 60000 ms on both clocks, an increment of 500 and depth 10 the line is
// "go wtime 60000 btime 60000 winc 500 binc 500 depth 10". With no limit set it is a bare "go".
std::string GoCommand(const ArenaLimits& limits, const long long clocks[2]) {
    std::ostringstream go;
    go << "go";
    if (limits.HasClock()) {
        // A clock can stand at exactly 0, since only going below zero loses, so at least 1 ms is
        // sent.
        go << " wtime " << std::max(1LL, clocks[0]) << " btime " << std::max(1LL, clocks[1]) << " winc "
           << limits.incrementMillis << " binc " << limits.incrementMillis;
    } else if (limits.moveTimeMillis > 0) {
        go << " movetime " << limits.moveTimeMillis;
    }
    if (limits.nodes > 0) go << " nodes " << limits.nodes;
    if (limits.depth > 0) go << " depth " << limits.depth;
    return go.str();
}

// The score of an "info" line, in centipawns from the mover's side (mates as large scores);
// none when the line has no score.
std::optional<int> ScoreOf(const std::string& info) {
    std::istringstream words(info);
    std::string word;
    while (words >> word) {
        if (word != "score") continue;
        std::string kind;
        long long value = 0;
        // A "score" that is not followed by a kind and a number counts as no score.
        if (!(words >> kind >> value)) return std::nullopt;
        if (kind == "cp") return static_cast<int>(value);
        // A nearer mate lies further from zero: "mate 3" becomes 99997 and "mate -3" becomes
        // -99997. "mate 0", the mover being mated already, becomes -100000.
        if (kind == "mate") return value > 0 ? 100000 - static_cast<int>(value) : -100000 - static_cast<int>(value);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Board ArenaOpening::StartPosition() const {
    Board board;
    if (fen.empty()) board.LoadStartPosition();
    else board.LoadPosition(fen);
    return board;
}

void ArenaGame::Prepare(UciProcess& process, const ArenaEngine& engine) {
    // One deadline covers both waits, so time spent on "uciok" leaves less for "readyok".
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    process.Send("uci");
    if (!process.WaitFor("uciok", deadline)) throw std::runtime_error(engine.name + " did not answer uci");
    // The options go out before "isready", so "readyok" also says that the engine has worked
    // through them.
    for (const auto& [name, value] : engine.options) process.Send("setoption name " + name + " value " + value);
    process.Send("isready");
    if (!process.WaitFor("readyok", deadline)) throw std::runtime_error(engine.name + " did not answer isready");
}

ArenaGameRecord ArenaGame::Play(UciProcess& white, const std::string& whiteName, UciProcess& black,
                                const std::string& blackName, const ArenaOpening& opening,
                                const ArenaGameRules& rules) {
    ArenaGameRecord record;
    record.startPosition = opening.StartPosition();
    // This copy moves on with the game; the record keeps the position from before the opening's
    // moves, which its move list starts from.
    Board board = record.startPosition;
    const std::string start = opening.fen.empty() ? "position startpos" : "position fen " + opening.fen;

    UciProcess* engines[2] = {&white, &black};
    const std::string names[2] = {whiteName, blackName};
    for (UciProcess* engine : engines) {
        // The wait for "readyok" keeps the work of setting up a new game out of the time measured
        // for the first move.
        engine->Send("ucinewgame");
        engine->Send("isready");
        engine->WaitFor("readyok", Clock::now() + std::chrono::seconds(30));
    }
    std::string moveList;
    // Keeps the three forms of the game in step: the text sent to the engines, the board that is
    // judged and the recorded moves. Each move is added with a space before it, so the text can
    // follow " moves" directly.
    const auto play = [&](Move move) {
        moveList += ' ';
        moveList += LongAlgebraicNotation::FromMove(move);
        board.MakeMove(move);
        record.moves.push_back(move);
    };
    for (const Move move : opening.moves) play(move);

    long long clocks[2] = {rules.limits.clockMillis, rules.limits.clockMillis};
    // Moves in a row each side has scored itself lost, and won, by the resignation margin.
    int lostStreak[2] = {0, 0};
    int wonStreak[2] = {0, 0};
    // Every result decided in the loop leaves through here, so a returned record has both its
    // result and its reason set.
    const auto finish = [&](const std::string& result, const std::string& reason) {
        record.result = result;
        record.reason = reason;
        return record;
    };

    for (;;) {
        // The ply cap counts the game's own moves, whatever ply its start position has.
        const MatchReferee::Outcome outcome = MatchReferee::Judge(board, std::numeric_limits<int>::max());
        if (outcome.over) return finish(outcome.result, outcome.reason);
        // Asked after the referee, so a mate on the last allowed ply still counts as mate. The
        // opening's moves are in the count: with a cap of 400 and an opening of 10 plies, the
        // engines play at most 390.
        if (static_cast<int>(record.moves.size()) >= rules.maxPlies) return finish("1/2-1/2", "ply cap");

        const int side = board.WhiteToMove ? 0 : 1;
        const std::string loss = side == 0 ? "0-1" : "1-0";
        UciProcess& engine = *engines[side];
        // The whole game is sent before each move, not just the current position, so the engine
        // can see repetitions.
        engine.Send(start + (moveList.empty() ? "" : " moves" + moveList));
        const auto began = Clock::now();
        engine.Send(GoCommand(rules.limits, clocks));
        // This is how long to wait for an answer, not yet the verdict on the clock. A 60000 ms
        // clock with no fixed move time waits 62000 ms, a move time of 1500 waits 4500, and a game
        // with only nodes or depth waits two minutes per move.
        const milliseconds allowed = rules.limits.HasClock() ? milliseconds(clocks[side]) + Grace(rules.limits)
                                     : rules.limits.moveTimeMillis > 0
                                         ? milliseconds(rules.limits.moveTimeMillis) + Grace(rules.limits)
                                         : milliseconds(120000);
        std::optional<int> score;
        std::optional<std::string> answer;
        // Each line with a score replaces the one before, so the last score sent ahead of
        // "bestmove" counts for resignation. The loop ends without an answer when ReadLine gives
        // no line.
        while ((answer = engine.ReadLine(began + allowed))) {
            if (answer->rfind("info", 0) == 0) {
                if (const auto s = ScoreOf(*answer)) score = s;
            } else if (answer->rfind("bestmove", 0) == 0) {
                break;
            }
        }
        const long long took = std::chrono::duration_cast<milliseconds>(Clock::now() - began).count();
        // The time is recorded before any forfeit is decided, so an answer that came too late
        // still shows in the longest and total times.
        record.longestMoveMillis[side] = std::max(record.longestMoveMillis[side], static_cast<int>(took));
        record.totalMoveMillis[side] += took;
        record.numMoves[side]++;
        if (!answer) {
            // An engine that has gone away loses without being marked as a time forfeit; one that
            // still runs but gave no move is marked.
            if (!engine.Alive()) return finish(loss, names[side] + " stopped");
            record.timeForfeit = true;
            return finish(loss, "time forfeit by " + names[side] + " (no move)");
        }
        if (rules.limits.HasClock()) {
            // The time is taken off before the increment is added. With 300 ms left, a move of 350
            // ms loses even if the increment is 500.
            clocks[side] -= took;
            if (clocks[side] < 0) {
                record.timeForfeit = true;
                return finish(loss, "time forfeit by " + names[side]);
            }
            clocks[side] += rules.limits.incrementMillis;
        }
        std::istringstream words(*answer);
        std::string word, moveText;
        words >> word >> moveText;
        const Move move = LongAlgebraicNotation::ToMove(board, moveText);
        // Checked before play(), so a refused move reaches neither the board nor the record.
        if (move.IsInvalid()) return finish(loss, "illegal move " + moveText + " by " + names[side]);
        play(move);

        if (rules.resignScore > 0) {
            // Scores are from the mover's side, so the loser's must be low and the winner's high.
            // With a margin of 600 and 4 moves, Black is given up once its last four own moves
            // scored -600 or less and White's last four scored 600 or more. A move without a score
            // starts that side's count again.
            lostStreak[side] = score && *score <= -rules.resignScore ? lostStreak[side] + 1 : 0;
            wonStreak[side] = score && *score >= rules.resignScore ? wonStreak[side] + 1 : 0;
            for (int loser = 0; loser < 2; loser++) {
                if (lostStreak[loser] >= rules.resignMoves && wonStreak[1 - loser] >= rules.resignMoves) {
                    return finish(loser == 0 ? "0-1" : "1-0", names[loser] + " resigns (both engines agree)");
                }
            }
        }
    }
}

}  // namespace Chess::Testing
