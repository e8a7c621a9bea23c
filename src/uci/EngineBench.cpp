// The benchmark positions and their run: openings, middle games with tactics, castling and en
// passant, promotions, and endgames from a few pieces to pawn races.
#include "uci/EngineBench.h"

#include "core/Board.h"
#include "core/DevLog.h"
#include "engine/AISettings.h"
#include "engine/Search.h"

#include <algorithm>
#include <array>

namespace {

// Each FEN below is searched once to the same depth, and the node counts and the elapsed time are
// gathered in a Result, which Print writes out. Run takes the positions in list order and builds a
// new Board and a new Search for each, so no object is carried over from one position to the next.
// Totals can be compared only between runs with the same list and depth. The array size must match
// the rows: a missing row would leave a null pointer that Run hands to LoadPosition.
constexpr std::array<const char*, 30> positions = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4",
    "rnbqk2r/ppp1ppbp/3p1np1/8/2PPP3/2N5/PP3PPP/R1BQKBNR w KQkq - 0 5",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 1 8",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PNBPN2/PB3PPP/2RQ1RK1 w - - 0 11",
    "r1b2rk1/2q1b1pp/p2ppn2/1p6/3QP3/1BN1B3/PPP3PP/R4RK1 w - - 0 14",
    "3r1rk1/p4ppp/1pq1p3/2b5/2P1N3/4P3/PQ3PPP/3R1RK1 b - - 0 19",
    "r2q1rk1/ppp2ppp/2n1bn2/2b1p3/3pP3/3P1NPP/PPP1NPB1/R1BQ1RK1 b - - 0 9",
    "rnbqkb1r/pp1p1ppp/2p5/4P3/2B5/8/PPP1NnPP/RNBQK2R w KQkq - 0 6",
    "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R w KQkq - 1 5",
    "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1",
    "r1b1k2r/ppppnppp/2n2q2/2b5/3NP3/2P1B3/PP3PPP/RN1QKB1R w KQkq - 0 7",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
    "rq3rk1/ppp2ppp/1bnpb3/3N2B1/3NP3/7P/PPPQ1PP1/2KR3R w - - 7 14",
    "r1bbk1nr/pp3p1p/2n5/1N4p1/2Np1B2/8/PPP2PPP/2KR1B1R w kq - 0 13",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/8/4k3/8/8/4K3/4Q3 w - - 0 1",
    "8/8/3k4/8/8/4K3/2R5/8 w - - 0 1",
    "8/5k2/8/8/8/8/2K5/2B1N3 w - - 0 1",
    "8/pp3pk1/2p3p1/8/8/2P3P1/PP3PK1/8 w - - 0 1",
    "6k1/p4p2/1p4p1/8/8/1P4P1/P4P2/6K1 b - - 0 1",
    "8/1P6/8/8/8/8/6p1/K5k1 w - - 0 1",
    "2k5/8/1P6/8/8/8/6p1/6K1 b - - 0 1",
    "r3k3/1P6/8/8/8/8/8/4K3 w q - 0 1",
    "8/8/1p1r1k2/p1pPN1p1/P3KnP1/1P6/8/3R4 b - - 0 1",
};

}  // namespace

std::int64_t EngineBench::Result::NodesPerSecond() const {
    // Multiplying before dividing keeps the precision: 4500 nodes in 7 ms give 642857, where
    // dividing first would give 642000. A run shorter than a millisecond counts as 1 ms, which
    // avoids a division by zero.
    return nodes * 1000 / std::max<std::int64_t>(1, time.count());
}

EngineBench::Result EngineBench::Run(int depth, std::ostream* progress) {
    // Promotions log a line each time they are undone; the benchmark measures the search.
    const DevLog::Sink previousSink = DevLog::SetSink(DevLog::Sink());

    // The settings are built here and not taken from the session, so options a GUI has set do not
    // change the node total.
    AISettings settings;
    settings.useIterativeDeepening = true;
    settings.useTranspositionTable = true;
    settings.useFixedDepthSearch = true;
    settings.depth = depth;
    settings.useThreading = true;

    Result result;
    result.depth = depth;
    const auto start = std::chrono::steady_clock::now();
    for (const char* fen : positions) {
        Board board;
        board.LoadPosition(fen);
        Search search(board, settings);
        search.StartSearch();
        // Both node counters go into the total, so a change in either one shows in the signature.
        const std::int64_t nodes = search.Stats().numNodes + search.Stats().numQNodes;
        result.nodes += nodes;
        result.positions++;
        if (progress) {
            *progress << "position " << result.positions << "/" << positions.size() << ": " << nodes << " nodes, best "
                      << search.GetSearchResult().first.Name() << "\n";
        }
    }
    // The clock also covers loading the positions and writing the progress lines, so the time is a
    // little longer than the searches alone.
    result.time = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    // Logging goes on as before for whatever the program does next.
    DevLog::SetSink(previousSink);
    return result;
}

void EngineBench::Print(const Result& result, std::ostream& out) {
    out << "Positions      : " << result.positions << "\n"
        << "Depth          : " << result.depth << "\n"
        << "Total time (ms): " << result.time.count() << "\n"
        << "Nodes searched : " << result.nodes << "\n"
        << "Nodes/second   : " << result.NodesPerSecond() << "\n"
        << std::flush;
}
