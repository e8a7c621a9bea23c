/*
 * Draws a chess position as tiles with piece models, and marks and slides on top, using the grid
 * and slide list of Board3DView. Each tile has a piece holder as its first child and marker copies
 * after it, and clearing the marks depends on that order. UpdatePosition records the checked
 * king's square, but the mark for it appears only with the next ResetSquareColours, so the two are
 * called in that order. A slide moves the start square's holder, then has the models rebuilt from
 * the board.
 */
#include "view/Board3D.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

#include <algorithm>

using platform::GameObject;
using platform::Vector3;

void Board3D::Awake() {
    CreateBoard();
    ResetSquareColours(true);
}

GameObject& Board3D::MakeTile(int, int) {
    GameObject& tile = cube ? GameObject::Instantiate(*cube, transform().position(), transform().rotation())
                            : GameObject::Create("Tile");
    // Each tile its own material, so colouring one colours no other.
    if (auto* renderer = tile.GetComponent<platform::MeshRenderer>()) {
        // The copy keeps the template's texture while its colour can change alone; a tile without
        // a material gets a fresh one.
        auto material = renderer->sharedMaterial ? std::make_shared<platform::Material>(*renderer->sharedMaterial)
                                                 : std::make_shared<platform::Material>("Unlit/Color");
        material->SetShader(platform::Shader::Find("Unlit/Color"));
        renderer->SetMaterial(std::move(material));
    }
    return tile;
}

void Board3D::UpdatePosition(const Board& board) {
    if (logsUpdatePosition()) DevLog::Log("Update Position");
    checkSquare = CheckedKing(board);
    RebuildModels(board);
}

void Board3D::HighlightLegalMoves(Board& board, Coord fromSquare) {
    if (!showLegalMoves || !boardTheme) return;
    const SquareHighlight& marks = boardTheme->Squares;
    for (const auto& [target, capture] : LegalTargets(board, fromSquare)) {
        PlaceMarker(target, capture && marks.legalCapture ? marks.legalCapture : marks.legal, true);
    }
}

void Board3D::SelectSquare(Coord coord) {
    if (boardTheme) PlaceMarker(coord, boardTheme->Squares.selected);
}

// The last move stays marked after a selection is put down.
void Board3D::DeselectSquare(Coord) { ResetSquareColours(true); }

void Board3D::ResetSquareColours(bool highlight) {
    DevLog::Log("Reset Square Colors");
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            GameObject& tile = Tile({file, rank});
            // Runs from the last child down, since destroying one shifts those after it: with
            // three children it visits 2 and 1, and with the holder alone it visits none.
            platform::Transform& t = tile.transform();
            // Every child but the first (the holder) is a marker.
            for (std::size_t i = t.childCount(); i-- > 1;) {
                GameObject& marker = t.GetChild(i).gameObject();
                MarkerRemoved(tile, marker, i);
                GameObject::DestroyImmediate(marker);
            }
            if (!boardTheme) continue;
            if (auto* renderer = tile.GetComponent<platform::MeshRenderer>()) {
                renderer->material().color = Coord(file, rank).IsLightSquare() ? boardTheme->lightSquares.normal
                                                                               : boardTheme->darkSquares.normal;
            }
        }
    }
    // Marks go on after all tiles are cleared. Without highlight the last move stays unmarked, but
    // the check mark still returns.
    if (highlight && !lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
    if (checkSquare >= 0 && boardTheme && boardTheme->Squares.check)
        PlaceMarker(BoardRepresentation::CoordFromIndex(checkSquare), boardTheme->Squares.check, true);
}

void Board3D::SetSquareColours(const SquareColours& light, const SquareColours& dark) {
    if (!boardTheme) return;
    // Kept in the theme too, or the next ResetSquareColours would bring the old colours back.
    boardTheme->lightSquares = light;
    boardTheme->darkSquares = dark;
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            if (auto* renderer = Tile({file, rank}).GetComponent<platform::MeshRenderer>())
                renderer->material().color = Coord(file, rank).IsLightSquare() ? light.normal : dark.normal;
        }
    }
}

void Board3D::HighlightMove(Move move) {
    DevLog::Log(highlightMoveLine());
    if (!boardTheme) return;
    PlaceMarker(BoardRepresentation::CoordFromIndex(move.StartSquare()), boardTheme->Squares.moveFromHighlight, true);
    PlaceMarker(BoardRepresentation::CoordFromIndex(move.TargetSquare()), boardTheme->Squares.moveFromHighlight, true);
}

void Board3D::PlaceMarker(Coord square, const platform::Ref<GameObject>& marker, bool once) {
    PlaceMarkOn(Tile(square).transform(), marker, once);
}

platform::Routine Board3D::AnimateMove(Move move, const Board& board) {
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    // The closure holds the board by reference and reads it when the slide ends, so the board must
    // outlive the slide and by then hold the position after the move.
    return SlideHolder(move, [this, &board, start] { EndOfSlide(board, start); });
}

platform::Routine Board3D::SlideHolder(Move move, std::function<void()> end) {
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    const Coord target = BoardRepresentation::CoordFromIndex(move.TargetSquare());
    const std::shared_ptr<Board3DView::Slide> slide = BeginSlide(std::move(end));
    DevLog::Log("Animate Move");
    onSlideStarted.Invoke();
    const platform::Ref<GameObject> holder = &Holder(start);
    // From where the piece is: on its square, or where a drag let it go.
    const Vector3 from = holder->transform().position();
    const Vector3 to = PositionFromCoord(target, pieceDepth);
    const float seconds = moveAnimationSeconds * SlideShare(PositionFromCoord(start, pieceDepth), from, to);
    holder->transform().SetLocalScale(Vector3(1.0f));
    if (boardTheme) PlaceMarker(start, boardTheme->Squares.moveFromHighlight, true);
    for (float t = 0; t <= 1;) {
        co_await platform::NextFrame{};
        // FinishSlides may have run the end during the wait, or the holder may be gone; either way
        // there is nothing left to move.
        if (slide->ended || !holder) co_return;
        // A duration of zero or less adds 2, which passes 1 at once, so the piece lands in a
        // single frame. An overshoot such as 1.05 is cut to 1 below, which puts the holder on the
        // target before the loop ends.
        t += seconds > 0 ? SlideStep(platform::Time::deltaTime(), seconds) : 2;
        holder->transform().SetPosition(from + (to - from) * std::min(t, 1.0f));
    }
    EndSlide(slide);
}

void Board3D::EndOfSlide(const Board& board, Coord start) {
    UpdatePosition(board);
    ResetSquareColours(true);
    // By now the models are rebuilt, so the holder can go back without showing the moved piece on
    // its old square.
    ResetPiecePosition(start);
}
