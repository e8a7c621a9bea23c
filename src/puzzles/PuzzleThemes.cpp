// The detectors, each over the positions of the line.
#include "puzzles/PuzzleThemes.h"

#include "core/Board.h"
#include "core/MoveGenerator.h"
#include "core/Piece.h"
#include "notation/LongAlgebraicNotation.h"
#include "puzzles/MaterialCount.h"
#include "puzzles/SquareAttacks.h"

#include <algorithm>
#include <array>

namespace {

// Replays a puzzle's moves into a Line and runs detectors over it, each adding its tag to the
// result. The detectors share the Line read-only and rely on its indexing: boards is one longer
// than moves, the solver's moves are at odd indices, and boards[i + 1] is the position after move
// i. Several read boards[1] and moves[1] unchecked, so Find returns early when there are fewer
// than two moves. Tags come out in a fixed order: mate, tactics, promotion, endgame, length.
constexpr int kingValue = 100;
// File and rank steps: the first four are straight, the last four diagonal.
constexpr std::array<std::array<int, 2>, 8> steps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

int Value(int piece) {
    // The king gets a value of its own so that forks, pins and skewers can compare it with other
    // pieces like any target.
    return Piece::PieceType(piece) == Piece::King ? kingValue : MaterialCount::Points(Piece::PieceType(piece));
}

bool SlidesAlong(int piece, int fileStep, int rankStep) {
    // A step with a zero in it runs along a file or rank, so it needs a rook or queen; the others
    // need a bishop or queen.
    return (fileStep == 0 || rankStep == 0) ? Piece::IsRookOrQueen(piece) : Piece::IsBishopOrQueen(piece);
}

bool IsMate(const Board& position) {
    Board board = position;
    MoveGenerator generator;
    // The order matters: InCheck is asked after GenerateMoves has run on this board. Having no
    // moves without being in check is stalemate, not mate.
    return generator.GenerateMoves(board).size() == 0 && generator.InCheck();
}

// The positions of the line: boards[k] is the position after k moves; the solver moves at
// the odd indices of `moves` (moves[k] is played from boards[k]).
struct Line {
    std::vector<Board> boards;
    std::vector<Move> moves;
    int solver = Piece::White;
    int opponent = Piece::Black;

    bool Captures(std::size_t k) const {
        // In an en passant capture the target square is empty, so the move's flag has to be looked
        // at as well.
        return boards[k].Square[moves[k].TargetSquare()] != Piece::None ||
               moves[k].MoveFlag() == Move::Flag::EnPassantCapture;
    }
    int MovedPiece(std::size_t k) const { return boards[k + 1].Square[moves[k].TargetSquare()]; }
    // Whether a solver move from index `from` on takes what stands on `square` in boards[from].
    bool TakenLater(std::size_t from, int square) const {
        // Steps by two to stay on the solver's moves, so `from` must be odd.
        for (std::size_t j = from; j < moves.size(); j += 2) {
            if (moves[j].TargetSquare() == square && boards[j].Square[square] == boards[from].Square[square])
                return true;
        }
        return false;
    }
    // Exact, because ReadLine leaves an even number of moves.
    std::size_t SolverMoves() const { return moves.size() / 2; }
};

Line ReadLine(const std::string& fen, const std::vector<std::string>& moves) {
    Line line;
    Board board;
    board.LoadPosition(fen);
    // The side to move in the FEN is the opponent, who plays the first move. It must be read
    // before any move changes the board.
    line.opponent = board.ColourToMove;
    line.solver = board.WhiteToMove ? Piece::Black : Piece::White;
    // The starting position goes in first, which keeps boards one ahead of moves.
    line.boards.push_back(board);
    for (const std::string& text : moves) {
        const Move move = LongAlgebraicNotation::ToMove(board, text);
        // The line ends at the first move that is not legal; the moves before it are kept.
        if (move.IsInvalid()) break;
        line.moves.push_back(move);
        board.MakeMove(move);
        line.boards.push_back(board);
    }
    // An opponent's move without an answer is dropped together with its board, so the line ends on
    // a solver's move: 3 moves and 4 boards become 2 and 3.
    if (line.moves.size() % 2 != 0) line.moves.pop_back(), line.boards.pop_back();
    return line;
}

bool BackRankMate(const Line& line) {
    const Board& end = line.boards.back();
    const int king = end.KingSquare[line.opponent == Piece::White ? Board::WhiteIndex : Board::BlackIndex];
    const int backRank = line.opponent == Piece::White ? 0 : 7;
    // Squares are numbered rank * 8 + file, so g8 is 62: 62 / 8 is rank 7 and 62 % 8 is file 6.
    if (king / 8 != backRank) return false;
    bool alongTheRank = false;
    for (const int checker : SquareAttacks::AttackersOf(end, king, line.solver)) {
        // One rook or queen giving check from the back rank itself is enough; a mate by other
        // checkers alone is not tagged.
        alongTheRank |= checker / 8 == backRank && Piece::IsRookOrQueen(end.Square[checker]);
    }
    if (!alongTheRank) return false;
    const int forward = line.opponent == Piece::White ? 1 : -1;
    bool ownBlock = false;
    // The range is cut at the edge of the board: a king on the h-file has two squares ahead of it,
    // not three.
    for (int file = std::max(0, king % 8 - 1); file <= std::min(7, king % 8 + 1); file++) {
        const int square = (backRank + forward) * 8 + file;
        const bool own = Piece::IsColour(end.Square[square], line.opponent);
        ownBlock |= own;
        // Each square ahead must hold one of the king's own pieces or be covered by the solver.
        if (!own && SquareAttacks::AttackersOf(end, square, line.solver).empty()) return false;
    }
    // At least one own piece must stand in the way. A king held in only by attacks, as when a
    // second rook covers the next rank, does not count.
    return ownBlock;
}

bool Fork(const Line& line) {
    // The bound leaves room for a later solver move to collect the piece, so the last move of a
    // line is never a fork: with 4 moves only i = 1 is tried.
    for (std::size_t i = 1; i + 2 < line.moves.size(); i += 2) {
        const Board& after = line.boards[i + 1];
        const int at = line.moves[i].TargetSquare();
        // Read from the board after the move, so a promoted pawn attacks as its new piece.
        const int forker = after.Square[at];
        std::vector<int> targets;
        for (const int square : SquareAttacks::From(after, at)) {
            const int piece = after.Square[square];
            if (!Piece::IsColour(piece, line.opponent) || Piece::PieceType(piece) == Piece::Pawn) continue;
            // A target counts if it is worth more than the forker or has no defender. A knight
            // that checks the king and hits an undefended rook has two.
            if (Value(piece) > Value(forker) || SquareAttacks::AttackersOf(after, square, line.opponent).empty()) {
                targets.push_back(square);
            }
        }
        if (targets.size() < 2) continue;
        for (const int square : targets) {
            // The king helps to make the fork but cannot be captured, so it is passed over here.
            if (Piece::PieceType(after.Square[square]) != Piece::King && line.TakenLater(i + 2, square)) return true;
        }
    }
    return false;
}

// The opponent's pieces pinned by a solver slider in `board` (to the king, or to a piece
// worth more), by square.
std::vector<int> Pinned(const Board& board, int solver, int opponent) {
    std::vector<int> pinned;
    for (int from = 0; from < 64; from++) {
        const int slider = board.Square[from];
        if (!Piece::IsColour(slider, solver) || !Piece::IsSlidingPiece(slider)) continue;
        for (const auto& [fileStep, rankStep] : steps) {
            if (!SlidesAlong(slider, fileStep, rankStep)) continue;
            const int first = SquareAttacks::FirstPieceAlong(board, from, fileStep, rankStep);
            // A negative square means the line reached the edge without meeting a piece.
            if (first < 0 || !Piece::IsColour(board.Square[first], opponent)) continue;
            // With the king in front it is a check, not a pin.
            if (Piece::PieceType(board.Square[first]) == Piece::King) continue;
            // The search goes on from the first piece in the same direction, to find what it
            // shields.
            const int behind = SquareAttacks::FirstPieceAlong(board, first, fileStep, rankStep);
            if (behind < 0 || !Piece::IsColour(board.Square[behind], opponent)) continue;
            // The shielded piece must be worth strictly more: a knight in front of its king is
            // pinned, a rook in front of another rook is not.
            if (Value(board.Square[behind]) > Value(board.Square[first]) &&
                Piece::PieceType(board.Square[behind]) != Piece::Pawn) {
                pinned.push_back(first);
            }
        }
    }
    return pinned;
}

// A piece pinned once the solver has begun (by the solver's move, or walking into the pin),
// taken at the solver's next move.
bool Pin(const Line& line) {
    for (std::size_t k = 2; k < line.moves.size(); k++) {
        // At odd k the solver is to move and takes at once; at even k the opponent replies first.
        // So k = 2 and k = 3 both look at move 3.
        const std::size_t take = k % 2 == 1 ? k : k + 1;
        if (take >= line.moves.size()) break;
        for (const int square : Pinned(line.boards[k], line.solver, line.opponent)) {
            const int piece = line.boards[k].Square[square];
            // For even k the reply may have moved the piece away, so it must still be on its
            // square when the solver takes.
            if (Piece::PieceType(piece) != Piece::Pawn && line.boards[take].Square[square] == piece &&
                line.moves[take].TargetSquare() == square) {
                return true;
            }
        }
    }
    return false;
}

bool Skewer(const Line& line) {
    for (std::size_t i = 1; i + 2 < line.moves.size(); i += 2) {
        const Board& after = line.boards[i + 1];
        const int at = line.moves[i].TargetSquare();
        // The slider has to be the piece that just moved; a line opened for another piece is left
        // to DiscoveredAttack.
        const int slider = after.Square[at];
        if (!Piece::IsSlidingPiece(slider)) continue;
        for (const auto& [fileStep, rankStep] : steps) {
            if (!SlidesAlong(slider, fileStep, rankStep)) continue;
            const int front = SquareAttacks::FirstPieceAlong(after, at, fileStep, rankStep);
            if (front < 0 || !Piece::IsColour(after.Square[front], line.opponent)) continue;
            const int behind = SquareAttacks::FirstPieceAlong(after, front, fileStep, rankStep);
            if (behind < 0 || !Piece::IsColour(after.Square[behind], line.opponent)) continue;
            // The reverse of a pin: the piece in front must be worth strictly more than the one
            // behind.
            if (Value(after.Square[front]) <= Value(after.Square[behind])) continue;
            const Move reply = line.moves[i + 1];
            const Move take = line.moves[i + 2];
            // The front piece has to step away and the same slider take on the square behind. A
            // rook on e1 checks a king on e5 with its queen on e8: the king moves and the rook
            // takes on e8.
            if (reply.StartSquare() == front && take.StartSquare() == at && take.TargetSquare() == behind) return true;
        }
    }
    return false;
}

bool DiscoveredAttack(const Line& line) {
    for (std::size_t i = 1; i < line.moves.size(); i += 2) {
        const Board& before = line.boards[i];
        const Board& after = line.boards[i + 1];
        // The square the move leaves; a slider whose view ended there before the move may now see
        // further.
        const int left = line.moves[i].StartSquare();
        for (int from = 0; from < 64; from++) {
            const int slider = after.Square[from];
            if (!Piece::IsColour(slider, line.solver) || !Piece::IsSlidingPiece(slider)) continue;
            // The piece that moved attacks by itself, so its own attack is not a discovered one.
            if (from == line.moves[i].TargetSquare()) continue;
            for (const auto& [fileStep, rankStep] : steps) {
                if (!SlidesAlong(slider, fileStep, rankStep)) continue;
                // Before the move, the first piece on this line must have been the one that moved
                // away.
                if (SquareAttacks::FirstPieceAlong(before, from, fileStep, rankStep) != left) continue;
                const int target = SquareAttacks::FirstPieceAlong(after, from, fileStep, rankStep);
                // This also rejects a piece that moved along the line and still blocks it, since
                // it has the solver's colour.
                if (target < 0 || !Piece::IsColour(after.Square[target], line.opponent)) continue;
                // A discovered check counts at once, even on the last move; other targets count
                // only if this slider goes on to capture there.
                if (Piece::PieceType(after.Square[target]) == Piece::King) return true;
                if (Piece::PieceType(after.Square[target]) == Piece::Pawn) continue;
                for (std::size_t j = i + 2; j < line.moves.size(); j += 2) {
                    if (line.moves[j].StartSquare() == from && line.moves[j].TargetSquare() == target) return true;
                }
            }
        }
    }
    return false;
}

bool DoubleCheck(const Line& line) {
    for (std::size_t i = 1; i < line.moves.size(); i += 2) {
        const Board& after = line.boards[i + 1];
        const int king = after.KingSquare[line.opponent == Piece::White ? Board::WhiteIndex : Board::BlackIndex];
        // Counted after each solver move, the last included; two attackers on the king are enough,
        // whichever pieces they are.
        if (SquareAttacks::AttackersOf(after, king, line.solver).size() >= 2) return true;
    }
    return false;
}

bool HangingPiece(const Line& line) {
    // boards[1] is the position the solver is given and moves[1] the first answer, so only a
    // capture on that move counts.
    const Board& start = line.boards[1];
    const int target = line.moves[1].TargetSquare();
    const int taken = start.Square[target];
    // The opponent's attackers of the target square are its defenders, so an empty list means
    // nothing can take back. En passant finds an empty square and does not count.
    return taken != Piece::None && MaterialCount::Points(Piece::PieceType(taken)) >= 3 &&
           SquareAttacks::AttackersOf(start, target, line.opponent).empty();
}

bool TrappedPiece(const Line& line) {
    // Starts at the solver's second move, so that the opponent has had a turn to save the piece.
    for (std::size_t j = 3; j < line.moves.size(); j += 2) {
        const int square = line.moves[j].TargetSquare();
        const Board& before = line.boards[j - 1];  // the opponent to move, the piece on its square
        const int piece = before.Square[square];
        // The piece must be the opponent's, not the king, worth at least three points, and still
        // on its square after the reply, so that it really is what the solver takes.
        if (!Piece::IsColour(piece, line.opponent) || Piece::PieceType(piece) == Piece::King ||
            MaterialCount::Points(Piece::PieceType(piece)) < 3 || line.boards[j].Square[square] != piece) {
            continue;
        }
        // Without an attacker before the reply, the piece was not yet in danger.
        if (SquareAttacks::AttackersOf(before, square, line.solver).empty()) continue;
        Board board = before;
        MoveGenerator generator;
        bool safeSquare = false, canMove = false;  // a piece that cannot move at all is pinned, not trapped
        for (const Move move : generator.GenerateMoves(board)) {
            if (move.StartSquare() != square) continue;
            canMove = true;
            // Each escape is tried on a fresh copy, so one try does not affect the next.
            Board moved = before;
            moved.MakeMove(move);
            const int to = move.TargetSquare();
            const std::vector<int> attackers = SquareAttacks::AttackersOf(moved, to, line.solver);
            // An escape fails if the new square is attacked and is either undefended or attacked
            // by something cheaper. A rook moving to a defended square that a knight attacks is
            // still lost.
            const bool lost = !attackers.empty() && (SquareAttacks::AttackersOf(moved, to, line.opponent).empty() ||
                                                     std::any_of(attackers.begin(), attackers.end(), [&](int from) {
                                                         return Value(moved.Square[from]) < Value(piece);
                                                     }));
            // A single escape that does not lose the piece is enough to clear it.
            safeSquare |= !lost;
        }
        if (canMove && !safeSquare) return true;
    }
    return false;
}

bool Sacrifice(const Line& line) {
    const int start = MaterialCount::Balance(line.boards[1], line.solver);
    // Odd boards come after the opponent's moves, so a capture the solver answers at once is still
    // seen. With a balance of 1 at the start, -1 or less counts. A line of two moves has only
    // three boards and is never a sacrifice.
    for (std::size_t k = 3; k < line.boards.size(); k += 2) {
        if (MaterialCount::Balance(line.boards[k], line.solver) <= start - 2) return true;
    }
    return false;
}

// Whether the side to move (the opponent, after the solver passes) could mate at once or win
// two points or more by a capture.
bool Threatens(Board board) {
    MoveGenerator generator;
    for (const Move move : generator.GenerateMoves(board)) {
        const int taken = board.Square[move.TargetSquare()];
        if (taken != Piece::None) {
            const int attacker = board.Square[move.StartSquare()];
            Board after = board;
            after.MakeMove(move);
            // After the capture it is the other side's turn, so its attackers of the square are
            // the ones that could take back.
            const bool defended = !SquareAttacks::AttackersOf(after, move.TargetSquare(), after.ColourToMove).empty();
            // An undefended piece counts in full; a defended one costs the attacker. With the
            // usual points, a knight taking a defended rook gains 5 - 3 = 2 and is a threat, while
            // taking a defended knight gains 0.
            const int gain = MaterialCount::Points(Piece::PieceType(taken)) -
                             (defended ? MaterialCount::Points(Piece::PieceType(attacker)) : 0);
            if (gain >= 2) return true;
        }
        Board after = board;
        after.MakeMove(move);
        // Tried for quiet moves and for captures that gain too little alike.
        if (IsMate(after)) return true;
    }
    return false;
}

bool DefensiveMove(const Line& line) {
    const Move first = line.moves[1];
    // Only a quiet move qualifies; winning material or promoting has a purpose of its own.
    if (line.Captures(1) || first.IsPromotion()) return false;
    const Board& after = line.boards[2];
    const int king = after.KingSquare[line.opponent == Piece::White ? Board::WhiteIndex : Board::BlackIndex];
    // A move that gives check is taken as an attack, not a defence.
    if (!SquareAttacks::AttackersOf(after, king, line.solver).empty()) return false;
    Board passed = line.boards[1];
    MoveGenerator generator;
    // Run only so that InCheck can answer; the moves themselves are not used.
    generator.GenerateMoves(passed);
    if (generator.InCheck()) return true;  // getting out of check is defence enough
    // Passing hands the turn to the opponent in the position before the solver's move, which shows
    // what was threatened. The check test has to come first, since a side in check cannot pass.
    passed.MakeNullMove();
    return Threatens(passed);
}

void Endgame(const Line& line, std::vector<std::string>& themes) {
    const Board& start = line.boards[1];
    // The limit is for both sides together, measured where the solver starts and not at the end of
    // the line.
    if (MaterialCount::PiecesOf(start, Piece::White) + MaterialCount::PiecesOf(start, Piece::Black) > 26) return;
    themes.push_back("endgame");
    std::array<bool, 8> present{};
    // Indexed by piece type. Empty squares, pawns and kings set entries as well, but those are not
    // read.
    for (const int piece : start.Square) present[Piece::PieceType(piece)] = true;
    const bool knights = present[Piece::Knight], bishops = present[Piece::Bishop];
    const bool rooks = present[Piece::Rook], queens = present[Piece::Queen];
    // At most one narrower tag is added. The last branch is reached only with both queens and
    // rooks on the board; a mix such as rooks and bishops stays a plain endgame.
    if (!knights && !bishops && !rooks && !queens) themes.push_back("pawnEndgame");
    else if (!knights && !bishops && !queens) themes.push_back("rookEndgame");
    else if (!knights && !rooks && !queens) themes.push_back("bishopEndgame");
    else if (!bishops && !rooks && !queens) themes.push_back("knightEndgame");
    else if (!knights && !bishops && !rooks) themes.push_back("queenEndgame");
    else if (!knights && !bishops) themes.push_back("queenRookEndgame");
}

}  // namespace

std::vector<std::string> PuzzleThemes::Find(const std::string& fen, const std::vector<std::string>& moves) {
    const Line line = ReadLine(fen, moves);
    std::vector<std::string> themes;
    // ReadLine may have cut the line short, so this also covers moves that turned out to be
    // illegal.
    if (line.moves.size() < 2) return themes;
    const std::size_t solverMoves = line.SolverMoves();
    if (IsMate(line.boards.back())) {
        themes.push_back("mate");
        // The number is the solver's moves alone: a line of 4 moves gives mateIn2. Beyond five,
        // only the plain mate tag is added.
        if (solverMoves <= 5) themes.push_back("mateIn" + std::to_string(solverMoves));
        if (BackRankMate(line)) themes.push_back("backRankMate");
    }
    // Tags are added in the order of this table; a new detector needs only its tag and function
    // here.
    const std::pair<const char*, bool (*)(const Line&)> detectors[] = {
        {"fork", Fork},
        {"pin", Pin},
        {"skewer", Skewer},
        {"discoveredAttack", DiscoveredAttack},
        {"doubleCheck", DoubleCheck},
        {"hangingPiece", HangingPiece},
        {"trappedPiece", TrappedPiece},
        {"sacrifice", Sacrifice},
        {"defensiveMove", DefensiveMove},
    };
    for (const auto& [tag, found] : detectors) {
        if (found(line)) themes.push_back(tag);
    }
    for (std::size_t i = 1; i < line.moves.size(); i += 2) {
        if (line.moves[i].IsPromotion()) {
            themes.push_back("promotion");
            // One promotion is enough, so the tag is not added twice.
            break;
        }
    }
    Endgame(line, themes);
    // Exactly one length tag is added, and it counts the solver's moves: 2 moves in all are
    // oneMove, 8 or more are veryLong.
    themes.push_back(solverMoves == 1   ? "oneMove"
                     : solverMoves == 2 ? "short"
                     : solverMoves == 3 ? "long"
                                        : "veryLong");
    return themes;
}
