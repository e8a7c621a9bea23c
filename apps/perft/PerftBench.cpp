// Nodes per second on the start position (depth 6) and Kiwipete (depth 5), best of three,
// with stockfish's own perft on the same positions in the same run when it is installed.
#include "PerftBench.h"

#include "core/Board.h"
#include "tools/Perft.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

struct BenchPosition {
    const char* name;
    const char* fen;
    int depth;
    std::uint64_t nodes;
};

constexpr std::array<BenchPosition, 2> positions = {{
    {"start position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6, 119060324},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 5, 193690690},
}};
constexpr int runs = 3;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Our best time of three, in seconds; nullopt when a count is wrong.
std::optional<double> TimeOurs(const BenchPosition& position) {
    Chess::Testing::Perft perft;
    double best = 1e300;
    for (int run = 0; run < runs; run++) {
        perft.board.LoadPosition(position.fen);
        const auto started = std::chrono::steady_clock::now();
        const std::uint64_t nodes = perft.Search(position.depth);
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - started));
        if (nodes != position.nodes) {
            std::cout << position.name << ": counted " << nodes << " nodes, expected " << position.nodes << "\n";
            return std::nullopt;
        }
    }
    return best;
}

std::optional<std::string> FindStockfish() {
    if (const char* path = std::getenv("PATH")) {
        std::stringstream dirs(path);
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            const auto candidate = std::filesystem::path(dir) / "stockfish";
            // The path goes into a shell command in single quotes, so it may not hold one.
            if (!dir.empty() && dir.find('\'') == std::string::npos && std::filesystem::exists(candidate)) {
                return candidate.string();
            }
        }
    }
    if (std::filesystem::exists("/usr/games/stockfish")) return std::string("/usr/games/stockfish");
    return std::nullopt;
}

// Stockfish's best wall-clock time of three for `go perft depth`, around the whole process.
std::optional<double> TimeStockfishProcess(const std::string& stockfish, const char* fen, int depth,
                                           std::uint64_t* nodes) {
    const std::string command = "printf 'position fen %s\\ngo perft %d\\nquit\\n' '" + std::string(fen) + "' " +
                                std::to_string(depth) + " | '" + stockfish + "' 2>/dev/null";
    double best = 1e300;
    for (int run = 0; run < runs; run++) {
        std::array<char, 256> buffer{};
        const auto started = std::chrono::steady_clock::now();
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return std::nullopt;
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            const std::string line = buffer.data();
            if (line.rfind("Nodes searched: ", 0) == 0) *nodes = std::stoull(line.substr(16));
        }
        const int status = pclose(pipe);
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - started));
        if (status != 0) return std::nullopt;
    }
    return best;
}

// Stockfish's counting time: the full run less a depth-1 run of the same position, which
// is almost all start-up (loading its network takes about a tenth of a second).
std::optional<double> TimeStockfish(const std::string& stockfish, const BenchPosition& position) {
    std::uint64_t nodes = 0;
    std::uint64_t rootMoves = 0;
    const std::optional<double> full = TimeStockfishProcess(stockfish, position.fen, position.depth, &nodes);
    const std::optional<double> startUp = TimeStockfishProcess(stockfish, position.fen, 1, &rootMoves);
    if (!full || !startUp || nodes != position.nodes) return std::nullopt;
    return *full - *startUp;
}

std::string Mnps(std::uint64_t nodes, double seconds) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << static_cast<double>(nodes) / seconds / 1e6 << " M nodes/s";
    return text.str();
}

}  // namespace

int RunBench() {
    const std::optional<std::string> stockfish = FindStockfish();
    if (!stockfish) std::cout << "stockfish not found; printing our figures only\n";
    int status = 0;
    for (const BenchPosition& position : positions) {
        std::cout << position.name << ", depth " << position.depth << ", " << position.nodes << " nodes (best of "
                  << runs << ")\n"
                  << std::flush;
        const std::optional<double> ours = TimeOurs(position);
        if (!ours) {
            status = 1;
            continue;
        }
        std::cout << "  quillmate: " << std::fixed << std::setprecision(3) << *ours << " s, "
                  << Mnps(position.nodes, *ours) << "\n"
                  << std::flush;
        if (!stockfish) continue;
        const std::optional<double> theirs = TimeStockfish(*stockfish, position);
        if (!theirs) {
            std::cout << "  stockfish: did not give the count\n";
            continue;
        }
        std::cout << "  stockfish: " << std::fixed << std::setprecision(3) << *theirs << " s, "
                  << Mnps(position.nodes, *theirs) << "\n";
        std::cout << "  ratio quillmate/stockfish: " << std::setprecision(2) << *theirs / *ours << "\n" << std::flush;
    }
    return status;
}
