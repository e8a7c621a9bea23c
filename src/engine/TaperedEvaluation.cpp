// The terms are gathered once, by Collect, into a sink: the game's sink adds up the weights,
// the tuner's records how often each term occurs. So the tuner tunes exactly what is played.
#include "engine/TaperedEvaluation.h"

#include "core/BitBoardUtility.h"
#include "core/Board.h"
#include "core/Piece.h"
#include "core/PrecomputedMoveData.h"
#include "engine/Attacks.h"
#include "engine/PieceSets.h"

#include <algorithm>
#include <bit>

namespace {

using Bitboard = std::uint64_t;
using Terms = EvaluationTerms;

// One bit per rank, eight apart, with bit 0 as the first square; shifting it left by 0 to 7 gives
// the other files.
constexpr Bitboard fileA = 0x0101010101010101ULL;

constexpr int FileOf(int square) { return square & 7; }
constexpr int RankOf(int square) { return square >> 3; }
constexpr Bitboard Bit(int square) { return Bitboard{1} << square; }
constexpr Bitboard FileMask(int file) { return fileA << file; }
// An edge file has one neighbour. The range checks matter: a shift by -1 is undefined, and a shift
// by 8 would bring back most of the first file as if it lay beside the last.
constexpr Bitboard AdjacentFiles(int file) {
    return (file > 0 ? FileMask(file - 1) : 0) | (file < 7 ? FileMask(file + 1) : 0);
}

// The squares in front of a square (towards the far side of the colour), on its own file,
// and on its file and both neighbours.
constexpr std::array<std::array<Bitboard, 64>, 2> BuildFront(bool withNeighbours) {
    std::array<std::array<Bitboard, 64>, 2> table{};
    for (int colour = 0; colour < 2; colour++) {
        for (int square = 0; square < 64; square++) {
            const Bitboard files = FileMask(FileOf(square)) | (withNeighbours ? AdjacentFiles(FileOf(square)) : 0);
            Bitboard ranks = 0;
            for (int rank = 0; rank < 8; rank++) {
                // Strictly ahead, so the square's own rank is never in the table. For colour 0 on
                // square 28 (rank 3) the mask covers ranks 4 to 7; for colour 1 it covers ranks 0
                // to 2.
                const bool ahead = colour == 0 ? rank > RankOf(square) : rank < RankOf(square);
                if (ahead) ranks |= Bitboard{0xff} << (8 * rank);
            }
            table[colour][square] = files & ranks;
        }
    }
    return table;
}

constexpr auto frontFile = BuildFront(false);
// Pawns uses the span both ways: enemy pawns in it stop a pawn from being passed, and its
// complement finds own pawns level or behind.
constexpr auto frontSpan = BuildFront(true);

// The piece kinds in the order of the material and piece-square groups.
constexpr std::array<int, 6> kinds = {Piece::Pawn, Piece::Knight, Piece::Bishop,
                                      Piece::Rook, Piece::Queen,  Piece::King};
// Both sides' full starting set adds up to 4 knights + 4 bishops + 4 rooks * 2 + 2 queens * 4 =
// 24. Pawns and kings do not count.
constexpr int phaseOf[8] = {0, 0, 0, 1, 0, 1, 2, 4};  // by piece type
constexpr int attackUnitsOf[8] = {0, 0, 0, 2, 0, 2, 3, 5};
constexpr int materialOf[8] = {0, 0, 100, 300, 0, 320, 500, 900};

// The square as the side of `colour` sees it (its own back rank first), folded onto the
// a- to d-files.
constexpr int HalfBoardIndex(int square, int colour) {
    // The exclusive or with 56 flips the rank and keeps the file. Square 62 for colour 1 becomes
    // 6, which is rank 0, file 6, folded to file 1: index 1, the same as square 6 or square 1 for
    // colour 0.
    const int relative = colour == 0 ? square : square ^ 56;
    const int file = FileOf(relative);
    return RankOf(relative) * 4 + (file < 4 ? file : 7 - file);
}
constexpr int RelativeRank(int square, int colour) { return colour == 0 ? RankOf(square) : 7 - RankOf(square); }

// Walks a position once and reports every term to the sink. The members are initialised in the
// order written, so sets must stay above pawnAttacks, which is built from it.
template <typename Sink>
struct Collector {
    const Board& board;
    Sink& sink;
    PieceSets sets = PieceSets::Of(board);
    std::array<Bitboard, 2> pawnAttacks{Attacks::PawnSet(sets.Of(0, Piece::Pawn), 0),
                                        Attacks::PawnSet(sets.Of(1, Piece::Pawn), 1)};
    std::array<Bitboard, 2> minorAttacks{};

    // Counts are signed from white's point of view, so what both sides have in equal measure
    // cancels out. The methods below can therefore pass a colour and a plain count.
    void Add(int colour, int term, int count = 1) {
        if (count != 0) sink.Add(term, colour == 0 ? count : -count);
    }

    void Run() {
        for (int colour = 0; colour < 2; colour++) {
            MaterialAndSquares(colour);
            Pawns(colour);
            Pieces(colour);
            KingShelter(colour);
        }
        // Threats reads minorAttacks, which stays empty until Pieces has run for that colour, so
        // this loop has to follow the one above.
        for (int colour = 0; colour < 2; colour++) Threats(colour);
        Add(board.WhiteToMove ? 0 : 1, Terms::Offset(Terms::Tempo));
    }

    void MaterialAndSquares(int colour) {
        for (int k = 0; k < 6; k++) {
            // Clearing the lowest set bit on each turn visits every piece once; the other loops
            // over sets work the same way.
            for (Bitboard set = sets.Of(colour, kinds[k]); set != 0; set &= set - 1) {
                const int square = std::countr_zero(set);
                // The king, last in kinds, has squares but no material term. Each kind owns 32
                // square terms, so a knight (k = 1) on square 6 of colour 0 adds to piece-square
                // term 32 + 1 = 33.
                if (k < 5) Add(colour, Terms::Offset(Terms::Material) + k);
                Add(colour, Terms::Offset(Terms::PieceSquare) + k * 32 + HalfBoardIndex(square, colour));
            }
        }
    }

    void Pawns(int colour) {
        const Bitboard own = sets.Of(colour, Piece::Pawn);
        const Bitboard enemy = sets.Of(1 - colour, Piece::Pawn);
        const int forward = colour == 0 ? 8 : -8;
        for (Bitboard set = own; set != 0; set &= set - 1) {
            const int square = std::countr_zero(set);
            const int file = FileOf(square);
            const int rank = RelativeRank(square, colour);
            // Only the rear pawn of a pair is doubled, as it alone has an own pawn ahead; with
            // three on a file, two count.
            const bool doubled = (own & frontFile[colour][square]) != 0;
            const bool isolated = (own & AdjacentFiles(file)) == 0;
            // A pawn of the other colour standing here would attack exactly the squares from which
            // an own pawn guards this one, hence the swapped colour.
            const bool supported = (Attacks::Pawn(square, 1 - colour) & own) != 0;
            const bool phalanx = (own & AdjacentFiles(file) & (Bitboard{0xff} << (8 * RankOf(square)))) != 0;

            if (doubled) Add(colour, Terms::Offset(Terms::DoubledPawn));
            if (isolated) Add(colour, Terms::Offset(Terms::IsolatedPawn));
            // One count, indexed by rank, even when the pawn is both guarded and has a neighbour
            // beside it.
            if (supported || phalanx) Add(colour, Terms::Offset(Terms::ConnectedPawn) + rank);
            // Of doubled pawns only the front one can be passed, so the same free file is not
            // rewarded twice.
            if (!doubled && (enemy & frontSpan[colour][square]) == 0) {
                Add(colour, Terms::Offset(Terms::PassedPawn) + rank);
                const int stop = square + forward;
                // Ranks count from 0, so king distance starts to matter on the fourth rank. On the
                // sixth (rank 5) the factor is 3, and a king 4 moves from the stop square gives a
                // count of 12. Own and enemy king have separate weights.
                const int beyondThird = std::max(rank - 2, 0);
                if (board.HasKing(colour)) {
                    Add(colour, Terms::Offset(Terms::PassedPawnKing),
                        PrecomputedMoveData::NumKingMovesToReachSquare(board.KingSquare[colour], stop) * beyondThird);
                }
                if (board.HasKing(1 - colour)) {
                    Add(colour, Terms::Offset(Terms::PassedPawnKing) + 1,
                        PrecomputedMoveData::NumKingMovesToReachSquare(board.KingSquare[1 - colour], stop) *
                            beyondThird);
                }
            }
            // No pawn of its own on a neighbouring file, level with it or behind, can come to guard it.
            const bool canBeGuarded = (own & AdjacentFiles(file) & ~frontSpan[colour][square]) != 0;
            // Isolated pawns are left out because they already have their own term. What remains
            // is a pawn that its neighbours have passed by and whose next square an enemy pawn
            // attacks.
            if (!canBeGuarded && !isolated && rank < 6 && (pawnAttacks[1 - colour] & Bit(square + forward)) != 0) {
                Add(colour, Terms::Offset(Terms::BackwardPawn));
            }
        }
    }

    void Pieces(int colour) {
        // Mobility leaves out squares held by own pieces and squares an enemy pawn attacks, but
        // includes captures elsewhere.
        const Bitboard area = ~sets.colour[colour] & ~pawnAttacks[1 - colour];
        const Bitboard ownPawns = sets.Of(colour, Piece::Pawn);
        const Bitboard enemyPawns = sets.Of(1 - colour, Piece::Pawn);
        const int enemyKing = board.KingSquare[1 - colour];
        // Without an enemy king the zone is empty, so no piece counts as an attacker and the
        // king-attack term is never added.
        const Bitboard kingZone = board.HasKing(1 - colour) ? Attacks::King(enemyKing) | Bit(enemyKing) : 0;
        int attackers = 0;
        int units = 0;

        const auto piece = [&](int type, Bitboard attacks, Terms::Group mobility, int mobilityCap) {
            // Each number of reachable squares has its own weight, so the count is an index into
            // the group and the cap keeps it inside. The caps passed below are the most squares
            // each piece can reach on an empty board.
            Add(colour, Terms::Offset(mobility) + std::min(BitBoardUtility::Count(attacks & area), mobilityCap));
            if ((attacks & kingZone) != 0) {
                attackers++;
                // A rook that touches two squares of the zone adds 3 + 2 = 5 units. The zone test
                // uses the full attack set, including squares that mobility leaves out.
                units += attackUnitsOf[type] + BitBoardUtility::Count(attacks & kingZone);
            }
        };
        for (Bitboard set = sets.Of(colour, Piece::Knight); set != 0; set &= set - 1) {
            const int square = std::countr_zero(set);
            const Bitboard attacks = Attacks::Knight(square);
            minorAttacks[colour] |= attacks;
            piece(Piece::Knight, attacks, Terms::KnightMobility, 8);
            const int rank = RelativeRank(square, colour);
            const bool guarded = (Attacks::Pawn(square, 1 - colour) & ownPawns) != 0;
            // The span without its middle file: an enemy pawn ahead on a neighbouring file could
            // still advance to drive the knight away.
            const bool safe = (enemyPawns & frontSpan[colour][square] & AdjacentFiles(FileOf(square))) == 0;
            if (rank >= 3 && rank <= 5 && guarded && safe) Add(colour, Terms::Offset(Terms::KnightOutpost));
        }
        for (Bitboard set = sets.Of(colour, Piece::Bishop); set != 0; set &= set - 1) {
            const Bitboard attacks = Attacks::Bishop(std::countr_zero(set), sets.occupied);
            minorAttacks[colour] |= attacks;
            piece(Piece::Bishop, attacks, Terms::BishopMobility, 13);
        }
        // Counts bishops only; the colours of their squares are not compared.
        if (BitBoardUtility::Count(sets.Of(colour, Piece::Bishop)) >= 2) Add(colour, Terms::Offset(Terms::BishopPair));
        for (Bitboard set = sets.Of(colour, Piece::Rook); set != 0; set &= set - 1) {
            const int square = std::countr_zero(set);
            piece(Piece::Rook, Attacks::Rook(square, sets.occupied), Terms::RookMobility, 14);
            const Bitboard file = FileMask(FileOf(square));
            // A file without pawns gets only the open term; the semi-open one needs an enemy pawn
            // on it and no own pawn.
            if ((file & (ownPawns | enemyPawns)) == 0) Add(colour, Terms::Offset(Terms::RookOpenFile));
            else if ((file & ownPawns) == 0) Add(colour, Terms::Offset(Terms::RookSemiOpenFile));
        }
        for (Bitboard set = sets.Of(colour, Piece::Queen); set != 0; set &= set - 1) {
            piece(Piece::Queen, Attacks::Queen(std::countr_zero(set), sets.occupied), Terms::QueenMobility, 27);
        }
        // A lone attacker scores nothing. A rook touching two zone squares and a knight touching
        // one give (3 + 2) + (2 + 1) = 8 units and so the weight at index 8; everything from 31 up
        // shares the last one.
        if (attackers >= 2) Add(colour, Terms::Offset(Terms::KingAttack) + std::min(units, 31));
    }

    void KingShelter(int colour) {
        if (!board.HasKing(colour)) return;
        const int king = board.KingSquare[colour];
        const Bitboard ownPawns = sets.Of(colour, Piece::Pawn);
        const int forward = colour == 0 ? 8 : -8;
        int shielded = 0;
        int openFiles = 0;
        // A king on an edge file has two files to look at instead of three, so it can have at most
        // two shielded.
        for (int file = std::max(FileOf(king) - 1, 0); file <= std::min(FileOf(king) + 1, 7); file++) {
            if ((ownPawns & FileMask(file)) == 0) openFiles++;
            const int inFront = RankOf(king) * 8 + file + forward;
            // A king on the far rank has nothing in front of it. The open file is counted before
            // this skip, so it still tells there.
            if (inFront < 0 || inFront >= 64) continue;
            const int twoInFront = inFront + forward;
            const Bitboard shield = Bit(inFront) | (twoInFront >= 0 && twoInFront < 64 ? Bit(twoInFront) : 0);
            if ((ownPawns & shield) != 0) shielded++;
        }
        // The shield is an index from 0 to 3 with a weight for each, whereas open files multiply a
        // single weight.
        Add(colour, Terms::Offset(Terms::PawnShield) + shielded);
        Add(colour, Terms::Offset(Terms::KingOpenFile), openFiles);
    }

    void Threats(int colour) {
        const int enemy = 1 - colour;
        const int threatened[4] = {Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen};
        for (int k = 0; k < 4; k++) {
            // Counts threatened pieces, not attacks: a knight attacked by two pawns counts once.
            Add(colour, Terms::Offset(Terms::ThreatByPawn) + k,
                BitBoardUtility::Count(sets.Of(enemy, threatened[k]) & pawnAttacks[colour]));
        }
        Add(colour, Terms::Offset(Terms::ThreatByMinor),
            BitBoardUtility::Count(sets.Of(enemy, Piece::Rook) & minorAttacks[colour]));
        Add(colour, Terms::Offset(Terms::ThreatByMinor) + 1,
            BitBoardUtility::Count(sets.Of(enemy, Piece::Queen) & minorAttacks[colour]));
    }
};

// Fixed values, apart from the tuned weights, so that tuning does not move the thresholds in
// ScaleOf and MopUp.
struct Material {
    int pieces = 0;  // knights, bishops, rooks and queens, at fixed values
    int pawns = 0;
};

Material MaterialOf(const Board& board, int colour) {
    Material material;
    for (const int type : {Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
        material.pieces += board.GetPieceList(type, colour).Count() * materialOf[type];
    }
    material.pawns = board.pawns[colour].Count();
    return material;
}

int PhaseOf(const Board& board) {
    int phase = 0;
    for (int colour = 0; colour < 2; colour++) {
        for (const int type : {Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen}) {
            phase += board.GetPieceList(type, colour).Count() * phaseOf[type];
        }
    }
    // Promotions can push the sum past the starting total; without the cap, Blend would give the
    // endgame score a negative share.
    return std::min(phase, TaperedEvaluation::maxPhase);
}

// How much of the endgame score stands: without pawns, a side a minor piece or less ahead
// (or with two knights against a bare king) rarely wins; bishops of opposite colours alone
// are drawish.
int ScaleOf(const Board& board) {
    const Material white = MaterialOf(board, Board::WhiteIndex);
    const Material black = MaterialOf(board, Board::BlackIndex);
    const int whiteTotal = white.pieces + 100 * white.pawns;
    const int blackTotal = black.pieces + 100 * black.pawns;
    // On equal totals white is taken as the stronger side.
    const bool whiteStronger = whiteTotal >= blackTotal;
    const Material& strong = whiteStronger ? white : black;
    const Material& weak = whiteStronger ? black : white;
    const int strongIndex = whiteStronger ? Board::WhiteIndex : Board::BlackIndex;

    if (strong.pawns == 0) {
        const bool twoKnightsOnly = strong.pieces == 2 * materialOf[Piece::Knight] &&
                                    board.knights[strongIndex].Count() == 2 && weak.pieces == 0;
        if (twoKnightsOnly) return 2;
        // A bishop against a bare king is 320 ahead with less than a rook, so the endgame score is
        // wiped out. A rook against a bishop is 180 ahead and keeps a quarter. A rook against a
        // bare king is 500 ahead and passes on to full scale.
        if (strong.pieces - weak.pieces <= materialOf[Piece::Bishop]) {
            return strong.pieces < materialOf[Piece::Rook] ? 0 : TaperedEvaluation::fullScale / 4;
        }
    }
    const bool bishopsOnly = white.pieces == materialOf[Piece::Bishop] && black.pieces == materialOf[Piece::Bishop] &&
                             board.bishops[0].Count() == 1 && board.bishops[1].Count() == 1;
    if (bishopsOnly) {
        const int a = board.bishops[0][0], b = board.bishops[1][0];
        // File plus rank is even on one square colour and odd on the other: squares 2 (2 + 0) and
        // 61 (5 + 7) match, while 2 and 58 (2 + 7) differ.
        const bool oppositeColours = ((FileOf(a) + RankOf(a)) & 1) != ((FileOf(b) + RankOf(b)) & 1);
        if (oppositeColours) return TaperedEvaluation::fullScale / 2;
    }
    return TaperedEvaluation::fullScale;
}

// A bare king against mating material: drive it to the edge and bring the other king close.
Weight MopUp(const Board& board) {
    for (int strong = 0; strong < 2; strong++) {
        const int weak = 1 - strong;
        const Material weakMaterial = MaterialOf(board, weak);
        const Material strongMaterial = MaterialOf(board, strong);
        if (weakMaterial.pieces != 0 || weakMaterial.pawns != 0) continue;
        // Two bare kings also end here, since the strong side then has no pieces.
        if (strongMaterial.pieces < materialOf[Piece::Rook] || !board.HasKing(0) || !board.HasKing(1)) continue;
        const int weakKing = board.KingSquare[weak];
        const int distance = PrecomputedMoveData::NumRookMovesToReachSquare(board.KingSquare[strong], weakKing);
        // Grows as the bare king leaves the centre and as the kings approach: a distance of 3 adds
        // 4 * 11 = 44.
        const int bonus = 10 * PrecomputedMoveData::centreManhattanDistance[weakKing] + 4 * (14 - distance);
        // Endgame part only, from white's point of view. Being added before Blend, it is scaled
        // too, so two knights against a bare king keep little of it.
        return {0, strong == Board::WhiteIndex ? bonus : -bonus};
    }
    return {};
}

struct ScoreSink {
    const EvaluationWeights& weights;
    int mg = 0;
    int eg = 0;
    void Add(int term, int count) {
        mg += weights[term].mg * count;
        eg += weights[term].eg * count;
    }
};

// Keeps the signed counts that ScoreSink would multiply by weights, so weights can be changed
// without walking the board again.
struct TraceSink {
    std::array<int, EvaluationTerms::Count()> counts{};
    void Add(int term, int count) { counts[term] += count; }
};

}  // namespace

int TaperedEvaluation::Blend(int mg, int eg, int phase, int scale) {
    // The scale touches the endgame share alone: at phase 0 and half scale an endgame score of 100
    // becomes 50, at full phase it has no effect. Division rounds towards zero, so swapping the
    // signs of both scores gives exactly the opposite result.
    return (mg * phase + eg * (maxPhase - phase) * scale / fullScale) / maxPhase;
}

int TaperedEvaluation::Evaluate(const Board& board) const {
    ScoreSink sink{weights};
    Collector<ScoreSink>{board, sink}.Run();
    const Weight mopUp = MopUp(board);
    const int white = Blend(sink.mg + mopUp.mg, sink.eg + mopUp.eg, PhaseOf(board), ScaleOf(board));
    // The sum is white's; negamax needs it from the side to move.
    return board.WhiteToMove ? white : -white;
}

// Holds all that Evaluate puts into Blend except the weights. The score is kept from white's side,
// with the side to move recorded separately.
TaperedEvaluation::Trace TaperedEvaluation::TraceOf(const Board& board) {
    TraceSink sink;
    Collector<TraceSink>{board, sink}.Run();
    Trace trace;
    for (int term = 0; term < EvaluationTerms::Count(); term++) {
        // Terms that cancel between the sides, such as one isolated pawn each, are dropped, as no
        // weight could make them matter here.
        if (sink.counts[term] != 0) trace.terms.emplace_back(term, sink.counts[term]);
    }
    trace.phase = PhaseOf(board);
    trace.scale = ScaleOf(board);
    trace.untuned = MopUp(board);
    trace.whiteToMove = board.WhiteToMove;
    return trace;
}
