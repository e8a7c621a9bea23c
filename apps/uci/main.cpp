// The engine as a program speaking the Universal Chess Interface on standard input and
// output, for chess GUIs and match runners. "uci bench [depth]" runs the benchmark and exits;
// "uci --settings FILE" searches with a settings file of the game's (a level, say).
#include "core/DevLog.h"
#include "uci/EngineBench.h"
#include "uci/UciEngine.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && std::string(argv[1]) == "bench") {
            const int depth = argc >= 3 ? std::atoi(argv[2]) : EngineBench::defaultDepth;
            if (depth < 1 || depth > 64) {
                std::cerr << "error: bench depth must be a whole number from 1 to 64\n";
                return 2;
            }
            EngineBench::Print(EngineBench::Run(depth, &std::cerr), std::cout);
            return 0;
        }
        const bool withSettings = argc == 3 && std::string(argv[1]) == "--settings";
        if (argc >= 2 && !withSettings) {
            std::cerr << "usage: uci [bench [depth] | --settings FILE]\n";
            return 2;
        }
        // Standard output carries the protocol; the developer log stays out of it.
        DevLog::Silence();
        UciEngine engine(std::cout);
        if (withSettings) engine.LoadSettings(argv[2]);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!engine.Handle(line)) break;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
