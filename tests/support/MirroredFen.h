// A position written as the other side sees it, for tests that a score does not depend on
// which side has which colour.
#pragma once

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// Ranks reversed, colours and the side to move swapped, castling rights and the en-passant
// square mirrored; the move counters kept.
inline std::string MirrorColours(const std::string& fen) {
    std::istringstream fields(fen);
    std::string placement, side, castling, enPassant, rest;
    fields >> placement >> side >> castling >> enPassant;
    std::getline(fields, rest);

    std::vector<std::string> ranks;
    std::istringstream rankText(placement);
    for (std::string rank; std::getline(rankText, rank, '/');) ranks.push_back(rank);
    std::reverse(ranks.begin(), ranks.end());
    std::string mirrored;
    for (const auto& rank : ranks) {
        if (!mirrored.empty()) mirrored += '/';
        for (const char c : rank) mirrored += std::isupper(c) ? std::tolower(c) : std::toupper(c);
    }
    std::string rights;
    for (const char c : castling) rights += c == '-' ? c : (std::isupper(c) ? std::tolower(c) : std::toupper(c));
    std::sort(rights.begin(), rights.end(), [](char a, char b) { return std::isupper(a) && std::islower(b); });
    if (enPassant != "-") enPassant[1] = enPassant[1] == '3' ? '6' : '3';
    return mirrored + (side == "w" ? " b " : " w ") + rights + " " + enPassant + rest;
}

}  // namespace testing_support
