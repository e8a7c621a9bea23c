// The values of the engine's settings asset, apart from the notification and the diagnostics
// record that AISettings adds: plain data, so that a whole set (a level's) is assigned at once.
#pragma once

#include "core/MoveGenerator.h"
#include "engine/TextAsset.h"

#include <optional>
#include <string>

struct AISettingsValues {
    int depth = 0;
    bool useIterativeDeepening = false;
    bool useTranspositionTable = false;
    bool useThreading = false;
    bool useFixedDepthSearch = false;
    int searchTimeMillis = 1000;
    bool endlessSearchMode = false;
    bool clearTTEachMove = false;
    bool useBook = false;
    std::optional<TextAsset> book;
    int maxBookPly = 10;
    // An outside engine's verdicts on the book's moves: with them the computer plays only the
    // popular book moves that lose at most bookMaxLoss centipawns (ComputerBook); without
    // them, every move of the book.
    std::optional<TextAsset> bookCheck;
    int bookMaxLoss = 50;
    MoveGenerator::PromotionMode promotionsToSearch = MoveGenerator::PromotionMode::All;

    // The search's extras; all off unless a settings file turns them on (the levels do).
    bool usePrincipalVariationSearch = false;  // null windows after the first move, re-searched when one is beaten
    bool useAspirationWindows = false;         // each depth searched first in a window round the last score
    bool useNullMovePruning = false;  // pass the turn: if even that holds beta, cut (not in check or with pawns only)
    bool useLateMoveReductions = false;  // late quiet moves searched shallower first
    bool useKillerMoves = false;         // quiet moves that cut off at the same ply tried early
    bool useHistoryHeuristic = false;    // the other quiet moves ordered by how well they did
    bool useCheckExtensions = false;     // a side in check searched one ply deeper; no standing pat in check
    bool useStaticExchange = false;  // captures that lose material ordered last and left out of the quiescence search
    bool detectRepetitionsInSearch = false;  // a repetition on the searched line scores as a draw
    bool useFutilityPruning =
        false;  // near the horizon: static scores far from the window decide, late quiet moves are left
    bool useCounterMoves = false;  // the quiet reply that last refuted the previous move tried after the killers
    bool useAdaptiveNullMove =
        false;                        // the null move searched shallower the deeper the node and the further above beta
    bool useQuiescenceTable = false;  // the quiescence search reads and writes the table too
    bool useTwoTierTable = false;     // the table's slots in pairs: the deepest entry and the newest
    bool useContinuationHistory = false;  // quiet moves also ordered by how they did after the last two moves
    bool useSingularExtensions = false;   // the table's move searched deeper when every other move falls short of it
    int transpositionTableMegabytes = 0;  // the table's size; 0 keeps the fixed 64000 slots
    int threads = 1;                      // searching together in one table (a parallel search); 0: one per core
    bool useTaperedEvaluation = false;    // TaperedEvaluation instead of the material and square tables

    // How the levels play.
    int moveChoiceMargin = 0;      // > 0: choose among the moves scored less than this below the best
    int moveChoiceSpread = 0;      // how evenly: a move this many centipawns worse is e times less likely
    int searchNodes = 0;           // > 0: stop after this many moves searched, once a first depth is done
    bool followGameClock = false;  // with a running clock, the time per move comes from it (searchTimeMillis otherwise)
    // With a clock: no new depth is begun once the move's share has gone, but the depth under
    // way may go on to three shares (TimeManagement::FlexibleLimit), so that less of a depth's
    // work is thrown away.
    bool flexibleTime = false;

    // How the weakest levels err like people. On each move the level either looks only at its
    // own move, not at the replies ("hope chess", hopeChessPercent of its moves), or at the
    // captures that follow it and a mate at once but nothing quieter (capturesOnlyPercent),
    // or at its search's scores (the rest); then it chooses by how good each move looks plus
    // how natural it looks (NaturalMoves, when naturalMoves is set), a move humanChoiceSpread
    // centipawns worse looking being e times less likely.
    int hopeChessPercent = 0;
    int capturesOnlyPercent = 0;
    bool naturalMoves = false;
    int humanChoiceSpread = 0;
    std::string name;         // what the menu and the HUD call these settings
    std::string description;  // one line on how they play, for the level picker
    int rating = 0;           // the Elo measured against outside engines (0: not measured)
    int ratingMargin = 0;     // its 95% margin (0: not measured)
};
