// The position editor: a piece from the palette (the twelve pieces and an eraser) put on a
// square of the flat board by a tap (a tap with the same piece again takes it off), the side
// to move, the castling rights and an en-passant square, the FEN written as it changes and
// judged by the FEN reader (its message on screen when it refuses), copied out or pasted in.
// From there: the analysis board, or a game from the position against the computer or
// between two people.
#pragma once

#include "game/editor/EditedPosition.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <array>
#include <optional>
#include <string>

class BoardView;
namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class PositionEditorScreen : public platform::Component {
public:
    // The palette in order: white king, queen, rook, bishop, knight, pawn, the same for black,
    // then the eraser (Piece::None).
    static constexpr int paletteSize = 13;
    static const std::array<int, paletteSize> palettePieces;

    // Set where the scene wires the screen.
    platform::Ref<BoardView> boardView;
    platform::Ref<platform::Label> fenText;                           // the FEN and the reader's word on it
    std::array<platform::Ref<platform::Image>, paletteSize> palette;  // the buttons' backgrounds
    platform::Ref<platform::Button> sideButton;
    std::array<platform::Ref<platform::Button>, 4> castlingButtons;  // in EditedPosition's order
    platform::Ref<platform::Button> enPassantButton;
    std::array<platform::Ref<platform::Button>, 3> goButtons;  // analyse, play the computer, two people
    platform::Color chosenColour = platform::Color::White();
    platform::Color paletteColour = platform::Color::White();
    platform::Color textColour = platform::Color::White();
    platform::Color quietColour = platform::Color::White();
    platform::Color warningColour = platform::Color::White();

    static constexpr const char* sceneName = "PositionEditor";
    // Opens the editor on a position (a FEN the reader takes), from another screen.
    static void OpenOn(const std::string& fen);
    // The position handed over by OpenOn, once; the scene starts from it.
    static std::optional<std::string> TakeHandedOver();

    void Start() override;
    void Update() override;

    const EditedPosition& Position() const { return edited; }
    void SetPosition(const EditedPosition& position);
    // The palette's entry (an index into palettePieces) that a tap puts down.
    void Choose(int entry);
    int Chosen() const { return chosen; }
    // What a tap on the square does with the piece chosen.
    void TapSquare(int square);

    void ToggleSide();
    void ToggleCastling(EditedPosition::Castle right);
    void NextEnPassant();
    void StartPosition() { SetPosition(EditedPosition()); }
    void Clear() { SetPosition(EditedPosition::Empty()); }
    void CopyFen() const;
    // The clipboard's FEN, when the reader takes it; otherwise its message stays on screen.
    void PasteFen();
    bool Ready() const { return problem.empty(); }

    // Opens the analysis board, or a game from the position: against the computer (the
    // player with the side to move) or between two people on one device.
    void Analyse() const;
    void Play(bool againstComputer) const;

private:
    EditedPosition edited;
    int chosen = 0;
    bool started = false;
    std::string problem;
    std::string pasteProblem;  // a pasted FEN the reader refused, until the next change

    void Refresh();
};
