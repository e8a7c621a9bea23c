// A theme is one tag of the public layout, but for the long mates (four moves or more) and
// the openings (any puzzle whose opening is named).
#include "puzzles/PracticeThemes.h"

// Holds a fixed table of themes and decides which puzzles belong to each. Find scans the table by
// id, and Takes looks for that id among the puzzle's tags, so an id must match its tag letter for
// letter unless Takes handles it itself. The table is built on the first call and lasts until the
// program exits, which keeps the pointers Find returns valid.
const std::vector<PracticeTheme>& PracticeTheme::All() {
    static const std::vector<PracticeTheme> themes = {
        {"mateIn1", "Mate in 1"},
        {"mateIn2", "Mate in 2"},
        {"mateIn3", "Mate in 3"},
        {"longMate", "Mate in 4 or more"},
        {"backRankMate", "Back rank mate"},
        {"fork", "Fork"},
        {"pin", "Pin"},
        {"skewer", "Skewer"},
        {"discoveredAttack", "Discovered attack"},
        {"doubleCheck", "Double check"},
        {"hangingPiece", "Hanging piece"},
        {"trappedPiece", "Trapped piece"},
        {"promotion", "Promotion"},
        {"sacrifice", "Sacrifice"},
        {"defensiveMove", "Defensive move"},
        {"endgame", "Endgame"},
        {"pawnEndgame", "Pawn endgame"},
        {"rookEndgame", "Rook endgame"},
        {"bishopEndgame", "Bishop endgame"},
        {"knightEndgame", "Knight endgame"},
        {"queenEndgame", "Queen endgame"},
        {"queenRookEndgame", "Queen and rook endgame"},
        {"opening", "Openings"},
    };
    return themes;
}

const PracticeTheme* PracticeTheme::Find(const std::string& id) {
    for (const PracticeTheme& theme : All()) {
        if (theme.id == id) return &theme;
    }
    return nullptr;
}

bool PracticeTheme::Takes(const Puzzle& puzzle) const {
    // Tags "mate" and "mateIn4" pass, "mate" and "mateIn2" do not; a "mate" with no length tag
    // passes too.
    if (id == "longMate") {
        return puzzle.HasTheme("mate") && !puzzle.HasTheme("mateIn1") && !puzzle.HasTheme("mateIn2") &&
               !puzzle.HasTheme("mateIn3");
    }
    if (id == "opening") return !puzzle.openingTags.empty();
    return puzzle.HasTheme(id);
}
