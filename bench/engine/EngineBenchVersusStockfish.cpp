// Runs the search benchmark, then Debian's stockfish "bench 16 1 12" (16 MB table, one
// thread, depth 12) as a reference on the same machine, and prints both speeds and their
// ratio. Usage: engine_bench [depth]
#include "uci/EngineBench.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Returns the first match in PATH order, then tries /usr/games, where Debian installs it and which
// PATH may lack. An empty string means not found.
std::string FindStockfish() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(std::string(path ? path : "") + ":/usr/games");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "stockfish";
        // An empty entry, as from an unset PATH or a doubled colon, is skipped and not taken as
        // the current folder.
        if (!folder.empty() && std::filesystem::exists(candidate)) return candidate.string();
    }
    return "";
}

// Stockfish prints its totals on standard error, as "Nodes/second    : 1234567".
long long StockfishNodesPerSecond(const std::string& stockfish) {
    // popen hands over standard output only, so standard error is redirected into it. The quotes
    // keep a path with blanks together.
    const std::string command = "'" + stockfish + "' bench 16 1 12 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    long long nps = -1;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        const std::string line = buffer.data();
        // Takes what follows the colon; atoll skips the leading blank, so " 1234567" gives
        // 1234567.
        if (line.rfind("Nodes/second", 0) == 0) nps = std::atoll(line.substr(line.find(':') + 1).c_str());
    }
    // A figure counts only if the program also exited with status 0.
    return pclose(pipe) == 0 ? nps : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int depth = argc >= 2 ? std::atoi(argv[1]) : EngineBench::defaultDepth;
    // atoi gives 0 for text that is no number, so this check refuses that too.
    if (depth < 1 || depth > 64) {
        std::cerr << "error: depth must be a whole number from 1 to 64\n";
        return 2;
    }
    std::cout << "Quillmate search, depth " << depth << ":\n";
    const EngineBench::Result ours = EngineBench::Run(depth, &std::cerr);
    EngineBench::Print(ours, std::cout);

    const std::string stockfish = FindStockfish();
    // Ends with 0 because the engine's own figures are already printed; the reference is optional.
    if (stockfish.empty()) {
        std::cout << "stockfish: not installed, no reference figure\n";
        return 0;
    }
    std::cout << "stockfish bench 16 1 12 (" << stockfish << "):\n";
    const long long reference = StockfishNodesPerSecond(stockfish);
    if (reference <= 0) {
        std::cout << "stockfish: the bench gave no speed figure\n";
        return 0;
    }
    std::cout << "Nodes/second   : " << reference << "\n"
              << "Ratio (Quillmate / stockfish): "
              << static_cast<double>(ours.NodesPerSecond()) / static_cast<double>(reference) << "\n";
    return 0;
}
