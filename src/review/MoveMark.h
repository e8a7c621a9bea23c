// What a review says of a move: from the opening book, the engine's own choice, or by how much
// of the mover's winning chance it gave away: an inaccuracy, a mistake or a blunder.
#pragma once

#include <array>
#include <string>

enum class MoveMark { None, Book, Best, Inaccuracy, Mistake, Blunder };

// Every mark, in the order above (for counts and tables).
inline constexpr std::array<MoveMark, 6> allMoveMarks{MoveMark::None,       MoveMark::Book,    MoveMark::Best,
                                                      MoveMark::Inaccuracy, MoveMark::Mistake, MoveMark::Blunder};

// Points of the mover's winning chance given away from which a move is marked.
inline constexpr double inaccuracyDrop = 5.0;
inline constexpr double mistakeDrop = 10.0;
inline constexpr double blunderDrop = 15.0;

// The mark for a move that gave away `drop` points: a blunder from 15, a mistake from 10, an
// inaccuracy from 5, else none.
MoveMark MoveMarkFromDrop(double drop);
// "book", "best", "inaccuracy", "mistake", "blunder", and "" for none.
std::string MoveMarkName(MoveMark mark);
