// Taps on the board put the chosen piece down; every change writes the FEN again, asks the FEN
// reader about it, and shows what may be chosen next.
#include "game/editor/PositionEditorScreen.h"

#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "core/Board.h"
#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "game/DiagnosticsText.h"
#include "game/PointerInput.h"
#include "game/analysis/AnalysisRequest.h"
#include "game/keeping/NextGame.h"
#include "platform/Application.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"

#include <stdexcept>

// The index links three things: Choose stores it, TapSquare looks up the piece with it, and
// Refresh highlights the palette image at the same place. A change of order here needs the same
// change in the scene's images.
const std::array<int, PositionEditorScreen::paletteSize> PositionEditorScreen::palettePieces = {
    Piece::King | Piece::White,
    Piece::Queen | Piece::White,
    Piece::Rook | Piece::White,
    Piece::Bishop | Piece::White,
    Piece::Knight | Piece::White,
    Piece::Pawn | Piece::White,
    Piece::King | Piece::Black,
    Piece::Queen | Piece::Black,
    Piece::Rook | Piece::Black,
    Piece::Bishop | Piece::Black,
    Piece::Knight | Piece::Black,
    Piece::Pawn | Piece::Black,
    Piece::None};

namespace {

// Colour is set inside the text, so one label can show the FEN and the message below it in
// different colours.
std::string Coloured(const std::string& text, platform::Color colour) {
    return "<color=#" + DiagnosticsText::Hex(colour) + ">" + text + "</color>";
}

// A button without a label among its children is left as it is.
void SetCaption(platform::Button& button, const std::string& caption) {
    if (platform::Label* label = button.gameObject().GetComponentInChildren<platform::Label>()) label->text = caption;
}

// Indexed by EditedPosition::Castle, like castlingButtons.
const char* const kCastlingNames[] = {"White O-O", "White O-O-O", "Black O-O", "Black O-O-O"};

// The static lives outside any screen object, so the FEN survives the change of scene between
// OpenOn and TakeHandedOver.
std::optional<std::string>& HandedOver() {
    static std::optional<std::string> waiting;
    return waiting;
}

}  // namespace

void PositionEditorScreen::OpenOn(const std::string& fen) {
    // Stored before the load is asked for, so it is there whenever the new scene looks for it.
    HandedOver() = fen;
    platform::SceneManager::LoadScene(sceneName);
}

std::optional<std::string> PositionEditorScreen::TakeHandedOver() {
    std::optional<std::string> taken = std::move(HandedOver());
    // A moved-from optional still counts as holding a value, so without the reset a second call
    // would hand over a leftover string.
    HandedOver().reset();
    return taken;
}

void PositionEditorScreen::Start() {
    // This must be set before Refresh, which otherwise returns before drawing. A position set
    // earlier is already in edited and is drawn now.
    started = true;
    Refresh();
}

void PositionEditorScreen::Update() {
    const PointerInput pointer = PointerInput::Read();
    if (!pointer.pressed || !boardView || !platform::Camera::main()) return;
    const platform::Vector3 world =
        platform::Camera::main()->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0});
    Coord square;
    // A press that hits no square changes nothing.
    if (boardView->TryGetSquareUnderMouse(world, square)) TapSquare(BoardRepresentation::IndexFromCoord(square));
}

void PositionEditorScreen::SetPosition(const EditedPosition& position) {
    edited = position;
    // Cleared before Refresh, which would otherwise show the old paste message in place of the
    // word on the new position.
    pasteProblem.clear();
    Refresh();
}

void PositionEditorScreen::Choose(int entry) {
    // An entry out of range is ignored, which keeps chosen a valid index for TapSquare. The paste
    // message stays, since the position has not changed.
    if (entry < 0 || entry >= paletteSize) return;
    chosen = entry;
    Refresh();
}

void PositionEditorScreen::TapSquare(int square) {
    const int piece = palettePieces[static_cast<std::size_t>(chosen)];
    // With the white queen chosen, a tap on a white queen empties the square and a tap on anything
    // else replaces it. With the eraser chosen both branches give Piece::None.
    edited.Put(square, edited.At(square) == piece ? Piece::None : piece);
    pasteProblem.clear();
    Refresh();
}

void PositionEditorScreen::ToggleSide() {
    edited.SetWhiteToMove(!edited.WhiteToMove());
    pasteProblem.clear();
    Refresh();
}

void PositionEditorScreen::ToggleCastling(EditedPosition::Castle right) {
    // SetCastling decides: a right that the pieces do not allow stays off, and Refresh then shows
    // what was really set.
    edited.SetCastling(right, !edited.Castling(right));
    pasteProblem.clear();
    Refresh();
}

void PositionEditorScreen::NextEnPassant() {
    edited.NextEnPassant();
    pasteProblem.clear();
    Refresh();
}

void PositionEditorScreen::CopyFen() const { platform::Application::SetClipboard(edited.Fen()); }

void PositionEditorScreen::PasteFen() {
    try {
        // FromFen throws before SetPosition is entered, so refused text leaves the edited position
        // untouched.
        SetPosition(EditedPosition::FromFen(platform::Application::GetClipboard()));
    } catch (const std::invalid_argument& error) {
        pasteProblem = error.what();
        Refresh();
    }
}

void PositionEditorScreen::Analyse() const {
    // Ready goes by the problem found at the last Refresh; a refused paste does not block it,
    // because the position on the board is still the old one.
    if (!Ready()) return;
    AnalysisRequest::Set({edited.Fen(), {}, 0, true});
    platform::SceneManager::LoadScene(AnalysisRequest::sceneName);
}

void PositionEditorScreen::Play(bool againstComputer) const {
    if (!Ready()) return;
    // The player who starts (player 1) has the side to move.
    Globals::p1Color = edited.WhiteToMove() ? "white" : "black";
    Globals::p2Color = edited.WhiteToMove() ? "black" : "white";
    Globals::AiMode = againstComputer;
    Globals::_2DMode = true;
    // The request to resume is cleared and the start position set before the load, so the game
    // scene finds both settled.
    NextGame::resume.reset();
    NextGame::startPosition = edited.Fen();
    platform::SceneManager::LoadScene(GameScenes::For(true, againstComputer));
}

void PositionEditorScreen::Refresh() {
    // Worked out even before Start, because Ready, and through it Analyse and Play, depends on it.
    problem = edited.Problem();
    // The board view and the buttons draw only once the scene has started.
    if (!started) return;
    if (boardView) {
        // Only the squares are drawn: a board with no king lists (none is searched or checked),
        // so a position the reader refuses shows as it stands.
        Board shown;
        for (int square = 0; square < 64; square++) shown.Square[static_cast<std::size_t>(square)] = edited.At(square);
        // No move led to this position, so the view is given an invalid one before it draws.
        boardView->lastMadeMove = Move::InvalidMove();
        boardView->UpdatePosition(shown);
        boardView->ResetSquareColours(false);
    }
    if (fenText) {
        std::string text = Coloured(edited.Fen(), textColour) + "\n";
        // The paste message goes first: the FEN above it is that of the unchanged position, whose
        // own problem would not explain the refusal.
        if (!pasteProblem.empty()) {
            text += Coloured("Pasted text is not a position: " + pasteProblem, warningColour);
        } else if (!problem.empty()) {
            text += Coloured(problem, warningColour);
        } else {
            text += Coloured("A position a game can reach: analyse it or play it.", quietColour);
        }
        fenText->text = text;
    }
    for (int entry = 0; entry < paletteSize; entry++) {
        if (palette[static_cast<std::size_t>(entry)]) {
            palette[static_cast<std::size_t>(entry)]->color = entry == chosen ? chosenColour : paletteColour;
        }
    }
    if (sideButton) SetCaption(*sideButton, edited.WhiteToMove() ? "White to move" : "Black to move");
    for (int right = 0; right < 4; right++) {
        platform::Button* button = castlingButtons[static_cast<std::size_t>(right)].get();
        if (!button) continue;
        const auto castle = static_cast<EditedPosition::Castle>(right);
        // This follows the pieces and not the right itself, so a right that is off can still be
        // switched on.
        button->interactable = edited.CastlingPossible(castle);
        SetCaption(*button, std::string(kCastlingNames[right]) + (edited.Castling(castle) ? " \u2713" : ""));
    }
    if (enPassantButton) {
        enPassantButton->interactable = !edited.EnPassantFiles().empty();
        const int file = edited.EnPassantFile();
        // Names the square the same way as Fen does, so the caption and the FEN agree.
        SetCaption(*enPassantButton, "En passant " + (file < 0 ? std::string("\u2013")
                                                               : BoardRepresentation::SquareNameFromCoordinate(
                                                                     file, edited.WhiteToMove() ? 5 : 2)));
    }
    for (const auto& button : goButtons) {
        // Uses the problem computed at the top of this method, so the buttons match the position
        // just drawn.
        if (button) button->interactable = Ready();
    }
}
