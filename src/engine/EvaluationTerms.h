// The terms of the tapered evaluation and where each group of them sits in its list of
// weights. Every weight is a pair: its value in the middle game and in the endgame, blended
// by the phase of the game. The tuner and the weights file are laid out by this list.
#pragma once

#include <array>

struct Weight {
    int mg = 0;
    int eg = 0;
};

struct EvaluationTerms {
    enum Group {
        Material,        // pawn, knight, bishop, rook, queen
        PieceSquare,     // 32 squares (the a- to d-files, e- to h-mirrored) for each of the six pieces
        PassedPawn,      // by the pawn's rank counted from its own side (0 to 7)
        PassedPawnKing,  // own king's, then enemy king's distance to the square in front, times the rank beyond the
                         // third
        IsolatedPawn,
        DoubledPawn,     // a pawn with a pawn of its own side in front
        BackwardPawn,    // cannot be guarded by a pawn and its square in front is attacked by one
        ConnectedPawn,   // beside or guarded by a pawn of its own side, by rank
        KnightMobility,  // by the number of squares the piece reaches that no own piece holds and no enemy pawn guards
        BishopMobility,
        RookMobility,
        QueenMobility,
        KingAttack,    // by the attack units on the squares round the enemy king (two attackers at least)
        PawnShield,    // by the files (of the king's and its neighbours) with a pawn one or two steps in front of the
                       // king
        KingOpenFile,  // per file of the king's and its neighbours without a pawn of its own
        BishopPair,
        RookOpenFile,      // no pawn on the rook's file
        RookSemiOpenFile,  // only enemy pawns on it
        KnightOutpost,     // on the 4th to 6th rank, guarded by a pawn, out of reach of enemy pawns
        ThreatByPawn,      // an enemy knight, bishop, rook or queen attacked by a pawn
        ThreatByMinor,     // an enemy rook or queen attacked by a knight or a bishop
        Tempo,             // the side to move
        NumGroups
    };

    struct GroupInfo {
        const char* name;
        int size;
    };

    static constexpr std::array<GroupInfo, NumGroups> groups = {{
        {"Material", 5},        {"PieceSquare", 6 * 32}, {"PassedPawn", 8},
        {"PassedPawnKing", 2},  {"IsolatedPawn", 1},     {"DoubledPawn", 1},
        {"BackwardPawn", 1},    {"ConnectedPawn", 8},    {"KnightMobility", 9},
        {"BishopMobility", 14}, {"RookMobility", 15},    {"QueenMobility", 28},
        {"KingAttack", 32},     {"PawnShield", 4},       {"KingOpenFile", 1},
        {"BishopPair", 1},      {"RookOpenFile", 1},     {"RookSemiOpenFile", 1},
        {"KnightOutpost", 1},   {"ThreatByPawn", 4},     {"ThreatByMinor", 2},
        {"Tempo", 1},
    }};

    static constexpr int Offset(Group group) {
        int offset = 0;
        for (int g = 0; g < group; g++) offset += groups[g].size;
        return offset;
    }
    static constexpr int Count() { return Offset(NumGroups); }
};

using EvaluationWeights = std::array<Weight, EvaluationTerms::Count()>;

// The weights the game plays with, written by the tuner (scripts/tune-evaluation).
extern const EvaluationWeights tunedEvaluationWeights;
