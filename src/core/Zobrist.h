// The random numbers behind the 64-bit position key, made from a fixed seed and kept in
// "RandomNumbers.txt" in the persistent data folder so that every run (and every opening
// book) sees the same keys.
#pragma once

#include "core/SeededRandom.h"

#include <cstdint>
#include <string>

class Board;

class Zobrist {
public:
    static constexpr int seed = 2361912;
    static constexpr const char* randomNumbersFileName = "RandomNumbers.txt";
    static constexpr int numbersInFile = 8 * 2 * 64 + 16 + 9 + 1;

    struct Numbers {
        std::uint64_t piecesArray[8][2][64];  // [piece type][colour index][square]
        std::uint64_t castlingRights[16];
        std::uint64_t enPassantFile[9];
        std::uint64_t sideToMove;
    };

    // The numbers, loaded (or written, then loaded) on first use. Throws std::runtime_error
    // naming the file and field when the file is unreadable; every later call throws again.
    static const Numbers& Get();

    // Reads the numbers from `path`, writing the file from the seed first when it does not
    // exist. Throws std::runtime_error naming the file (and the field) when it is unusable.
    static Numbers LoadNumbers(const std::string& path);

    static std::uint64_t CalculateZobristKey(const Board& board);

    // The persistent data folder (DataFolderPath's rule, shared with the platform); the
    // random-number file's folder is made when the file is first written.
    static std::string DataFolder();
    static std::string RandomNumbersPath();
};
