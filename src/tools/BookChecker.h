// Checks the opening book's moves with an outside engine (Debian's stockfish): every position
// the computer can meet in its book (reached from the start by book moves, up to the last
// ply it consults the book at) that has popular moves is searched to a fixed depth, once for
// the best move and once for each popular move, and each popular move's loss against the best
// is kept. Several engine programs work side by side; each position starts a new game, so the
// verdicts do not hang on the order in which positions are met.
#pragma once

#include "engine/Book.h"
#include "engine/BookMoveChecks.h"
#include "tools/ArenaEngine.h"

#include <functional>
#include <string>

namespace Chess::Testing {

struct BookCheckPlan {
    ArenaEngine engine;
    int depth = 16;
    int maxPly = 10;  // the last ply at which the computer looks in its book
    int concurrency = 1;
};

class BookChecker {
public:
    // `progress` hears how many positions are done, now and then.
    static BookMoveChecks Check(const Book& book, const BookCheckPlan& plan,
                                const std::function<void(const std::string&)>& progress);
};

}  // namespace Chess::Testing
