// Scene data of "learn from your mistakes" on the review's canvas: its card and its two
// buttons, placed for landscape and portrait, and the lesson wired to the review's board.
#pragma once

struct Board2D;
class LessonScreen;
class ReviewScreen;
namespace platform {
class OrientedCanvas;
}

// Hidden until the lesson begins.
LessonScreen& BuildLessonPanel(platform::OrientedCanvas& layout, const Board2D& board, ReviewScreen& review);
