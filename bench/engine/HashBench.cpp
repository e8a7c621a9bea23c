// The table as a GUI meets it, in process: "setoption name Hash value MB", then "ucinewgame"
// three times, each timed; a one-second search from the start position with that table; the
// slowest and the total of the next 64 "ucinewgame" (one of every 64 zeroes the slots); and
// the same search with the 1 MB table.
//   hash_bench [MB]    (4096 when not given)
#include "core/DevLog.h"
#include "uci/UciEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

double Seconds(UciEngine& engine, const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    engine.Handle(command);
    engine.WaitForSearch();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The nodes per second of the last info line of a one-second search.
std::string SearchSpeed(UciEngine& engine, std::ostringstream& output) {
    output.str("");
    engine.Handle("position startpos");
    engine.Handle("go movetime 1000");
    engine.WaitForSearch();
    const std::string text = output.str();
    const auto at = text.rfind(" nps ");
    return at == std::string::npos ? "?" : text.substr(at + 5, text.find(' ', at + 5) - at - 5);
}

}  // namespace

int main(int argc, char** argv) {
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 4096;
    DevLog::Silence();
    std::ostringstream output;
    UciEngine engine(output);
    std::cout << "setoption name Hash value " << megabytes << ": "
              << Seconds(engine, "setoption name Hash value " + std::to_string(megabytes)) << " s\n";
    for (int i = 1; i <= 3; i++) std::cout << "ucinewgame " << i << ": " << Seconds(engine, "ucinewgame") << " s\n";
    std::cout << "1 s search, " << megabytes << " MB table: " << SearchSpeed(engine, output) << " nodes/s\n";
    double slowest = 0, total = 0;
    for (int i = 0; i < 64; i++) {
        const double seconds = Seconds(engine, "ucinewgame");
        slowest = std::max(slowest, seconds);
        total += seconds;
    }
    std::cout << "64 more ucinewgame: slowest " << slowest << " s, all " << total << " s\n";
    engine.Handle("setoption name Hash value 1");
    std::cout << "1 s search, 1 MB table: " << SearchSpeed(engine, output) << " nodes/s\n";
    return 0;
}
