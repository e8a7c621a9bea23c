// Turns PGN game collections into a games file: one line of bare movetext per game (after its
// start position when it has one of its own).
#pragma once

#include "engine/TextAsset.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class MultiPGNParser {
public:
    std::vector<TextAsset> inputFiles;
    TextAsset outputFile;
    bool append = false;

    // Called after every game: games read so far, input bytes done and in total.
    std::function<void(int gamesRead, std::size_t bytesDone, std::size_t bytesTotal)> onProgress;

    // Figures of the last ParseAll.
    int gamesRead = 0;
    int gamesWritten = 0;
    int gamesLeftOut = 0;
    long long movesWritten = 0;
    // Games left out or written short, one line each ("in.pgn: game 3: ..."): left out when
    // their start position or a line of their tags cannot be read or their moves do not
    // read to the end; written short when a comment or variation was left open.
    std::vector<std::string> problems;

    // Converts every input file, in order, and writes the lines to the output file.
    void ParseAll();

private:
    std::size_t bytesBefore = 0;
    std::size_t bytesTotal = 0;

    std::string Parse(const TextAsset& input);
};
