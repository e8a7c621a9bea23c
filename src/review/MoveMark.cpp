// The marks' thresholds and names.
#include "review/MoveMark.h"

// Tests the thresholds from the highest down, so the gravest one reached wins: a drop of 12 misses
// 15, passes 10 and is a Mistake. Book and Best never come from a drop.
MoveMark MoveMarkFromDrop(double drop) {
    if (drop >= blunderDrop) return MoveMark::Blunder;
    if (drop >= mistakeDrop) return MoveMark::Mistake;
    if (drop >= inaccuracyDrop) return MoveMark::Inaccuracy;
    return MoveMark::None;
}

std::string MoveMarkName(MoveMark mark) {
    switch (mark) {
        case MoveMark::Book: return "book";
        case MoveMark::Best: return "best";
        case MoveMark::Inaccuracy: return "inaccuracy";
        case MoveMark::Mistake: return "mistake";
        case MoveMark::Blunder: return "blunder";
        case MoveMark::None: break;
    }
    return "";
}
