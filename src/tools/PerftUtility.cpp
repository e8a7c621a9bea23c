// Move names in the form other engines print in their perft breakdowns.
#include "tools/PerftUtility.h"

#include "notation/LongAlgebraicNotation.h"

namespace Chess::Testing {

std::string PerftUtility::MoveName(Move move) { return LongAlgebraicNotation::FromMove(move); }

}  // namespace Chess::Testing
