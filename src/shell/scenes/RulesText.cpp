// Written for a player who has never played: each rule once, in the order a game needs them.
#include "shell/scenes/RulesText.h"

namespace {

// Puts the whole rules page together as one rich-text string, a heading and a body at a time. Each
// heading closes its own tags and ends its line, so the body after it falls back to the label's
// size and colour. A body ends with two line breaks, which leave one blank line before the next
// heading. The colour and size are written into the tags here and do not follow the panel's style
// constants.
std::string Heading(const char* text) { return std::string("<color=#F2B23D><size=46>") + text + "</size></color>\n"; }

}  // namespace

// The string is built anew on each call. Neighbouring literals are joined with nothing between
// them, so a piece that breaks off inside a sentence must end with its own space.
std::string RulesText::Text() {
    std::string text;
    text += Heading("The aim");
    text +=
        "Two players, White and Black, take turns to move one piece each; White moves first. You win by "
        "checkmating the other king: attacking it so that no move can save it.\n\n";
    text += Heading("How the pieces move");
    // The escapes U+265A to U+265F are the filled chess symbols, in the same order as the list:
    // king, queen, rook, bishop, knight, pawn. The label's font must have them.
    text +=
        "\u265A King: one square in any direction.\n"
        "\u265B Queen: any number of squares along a row, a column or a diagonal.\n"
        "\u265C Rook: any number of squares along a row or a column.\n"
        "\u265D Bishop: any number of squares along a diagonal.\n"
        "\u265E Knight: two squares one way and one square across, in an L. It is the only piece that jumps "
        "over others.\n"
        "\u265F Pawn: one square straight ahead, or two from its starting square if both are empty. It captures "
        "one square diagonally forward, never straight ahead.\n"
        "No piece may pass through another (except the knight), and a piece captures by moving onto a "
        "square held by an enemy piece, which leaves the board.\n\n";
    text += Heading("Castling");
    // Two different sets of squares are meant: all those between king and rook must be empty, but
    // only the king's own path must be free of attack. Castling from e1 to c1, b1 must be empty
    // yet may be attacked.
    text +=
        "Once a game, the king may move two squares towards one of its rooks, and that rook jumps to the "
        "square the king crossed. Both must not have moved yet, the squares between them must be empty, "
        "and the king may not be in check, cross an attacked square or land on one. Tap the king, then "
        "the square two steps away.\n\n";
    text += Heading("En passant");
    // For example, a white pawn on e5 may answer d7 to d5 by moving to d6, and the pawn on d5
    // leaves the board.
    text +=
        "When a pawn moves two squares and lands beside an enemy pawn, that pawn may capture it as if it "
        "had moved only one, moving diagonally behind it. This is allowed on the very next move only.\n\n";
    text += Heading("Promotion");
    text +=
        "A pawn that reaches the far side of the board becomes a queen, rook, bishop or knight, chosen by "
        "its player. Most players choose a queen.\n\n";
    text += Heading("Check and checkmate");
    text +=
        "A king under attack is in check, and its player must end the check at once: by moving the king, "
        "by capturing the attacker, or by putting a piece in between. No move may leave your own king "
        "in check. When there is no way out of check, it is checkmate and the game is over.\n\n";
    text += Heading("Draws");
    text +=
        "Stalemate: the player to move is not in check but has no legal move.\n"
        "Repetition: the same position comes up for the third time, with the same player to move.\n"
        "Fifty moves: fifty moves by each side pass without a capture or a pawn move.\n"
        "Not enough material: neither side has the pieces left to checkmate, such as king against king, "
        "or king and bishop or king and knight against king.\n\n";
    text += Heading("The clock");
    // The ten minutes here and the single undo below are plain words, not values read from the
    // game, so a change to either rule has to be made in this text as well.
    text +=
        "With ten minutes each, only the clock of the player to move runs. A player whose time runs out "
        "loses the game. Without a clock, take as long as you like.\n\n";
    text += Heading("Taking a move back");
    // The last body has no line breaks at its end, so the page does not finish with empty lines.
    text +=
        "In a game between two people on one device, the last move can be taken back with the undo "
        "button, once a turn.";
    return text;
}
