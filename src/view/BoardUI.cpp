/*
 * Draws the flat board as 64 quads, each with a piece holder as its first child and marks as the
 * children after it. A holder belongs to its square for good: a drag or a slide carries it away
 * for a while, then it goes home and shows whatever the board has there. UpdatePosition sets the
 * sprites and finds the checked king, and ResetSquareColours clears the marks and lays the last
 * move and the check again, so the two run in that order after a move. Square positions depend on
 * which side is at the bottom.
 */
#include "view/BoardUI.h"

#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "platform/Primitives.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using platform::GameObject;
using platform::Vector3;

void BoardUI::Awake() { CreateBoardUI(); }

void BoardUI::CreateBoardUI() {
    const platform::Shader* shader = platform::Shader::Find("Unlit/Color");
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            GameObject& tile = platform::CreatePrimitive(platform::PrimitiveType::Quad,
                                                         BoardRepresentation::SquareNameFromCoordinate(file, rank));
            tile.transform().SetParent(&transform(), false);
            // The tiles are the view object's first 64 children, in square order.
            tile.transform().SetSiblingIndex(BoardRepresentation::IndexFromCoord(file, rank));
            tile.transform().SetPosition(PositionFromCoord(file, rank, 0));
            auto* renderer = tile.GetComponent<platform::MeshRenderer>();
            renderer->SetMaterial(std::make_shared<platform::Material>(shader));
            squareRenderers[file][rank] = renderer;

            // Created before any mark, so it is the tile's first child; ResetSquareColours spares
            // that child and destroys the rest.
            GameObject& holder = GameObject::Create("Piece", &tile.transform());
            holder.transform().SetPosition(PositionFromCoord(file, rank, pieceDepth));
            holder.transform().SetLocalScale(Vector3(pieceHolderScale));
            squarePieceRenderers[file][rank] = &holder.AddComponent<platform::SpriteRenderer>();
        }
    }
    // Reads boardTheme, which must be set before the view wakes.
    ResetSquareColours(true);
}

GameObject& BoardUI::Tile(Coord square) const {
    return squareRenderers[square.fileIndex][square.rankIndex]->gameObject();
}

void BoardUI::UpdatePosition(const Board& board) {
    // Stored here but not drawn: the check mark appears at the next ResetSquareColours.
    checkSquare = CheckedKing(board);
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            const auto& holder = squarePieceRenderers[file][rank];
            holder->sprite = pieceTheme->GetPieceSprite(board.Square[BoardRepresentation::IndexFromCoord(file, rank)]);
            ResetPiecePosition({file, rank});
        }
    }
}

void BoardUI::HighlightLegalMoves(Board& board, Coord fromSquare) {
    if (!showLegalMoves) return;
    const SquareHighlight& marks = boardTheme->Squares;
    for (const auto& [target, capture] : LegalTargets(board, fromSquare)) {
        // A theme without a capture mark shows the plain legal mark on captures too.
        PlaceMark(target, capture && marks.legalCapture ? marks.legalCapture : marks.legal, true);
    }
}

void BoardUI::SelectSquare(Coord coord) { PlaceMark(coord, boardTheme->Squares.selected); }

// Clears the whole board, so the legal-move marks go with the selection; the last move and the
// check are laid again.
void BoardUI::DeselectSquare(Coord) { ResetSquareColours(true); }

void BoardUI::DragPiece(Coord pieceCoord, Vector3 point, bool underFinger) {
    platform::Transform& holder = squarePieceRenderers[pieceCoord.fileIndex][pieceCoord.rankIndex]->transform();
    // The point gives x and y alone; the depth is fixed, so the carried piece keeps its place in
    // front of the resting ones.
    holder.SetPosition({point.x, point.y, pieceDragDepth});
    holder.SetLocalScale(Vector3(pieceHolderScale * (underFinger ? fingerDragScale : 1.0f)));
}

bool BoardUI::CarryPoint(const platform::Ray& ray, Vector3& point) const {
    return MeetPlane(ray, {0, 0, 0}, {0, 0, 1}, point);
}

const platform::Transform& BoardUI::PieceHolder(Coord square) const {
    return squarePieceRenderers[square.fileIndex][square.rankIndex]->transform();
}

void BoardUI::ResetPiecePosition(Coord pieceCoord) {
    platform::Transform& holder = squarePieceRenderers[pieceCoord.fileIndex][pieceCoord.rankIndex]->transform();
    holder.SetPosition(PositionFromCoord(pieceCoord, pieceDepth));
    holder.SetLocalScale(Vector3(pieceHolderScale));
}

bool BoardUI::TryGetSquareUnderMouse(Vector3 point, Coord& selectedCoord) const {
    // Rounded down, so a point just beyond the left or lower edge is off the board as it is
    // beyond the right or upper one.
    int file = static_cast<int>(std::floor(point.x + 4));
    int rank = static_cast<int>(std::floor(point.y + 4));
    if (!whiteIsBottom) {
        file = 7 - file;
        rank = 7 - rank;
    }
    // Written even when the point is off the board, so callers must heed the result before using
    // it.
    selectedCoord = Coord(file, rank);
    return file >= 0 && file <= 7 && rank >= 0 && rank <= 7;
}

Vector3 BoardUI::PositionFromCoord(int file, int rank, float depth) const {
    // The board is centred on the origin: e1 lies at (0.5, -3.5), or at (-0.5, 3.5) when black is
    // at the bottom.
    if (whiteIsBottom) return {file - 3.5f, rank - 3.5f, depth};
    return {3.5f - file, (7 - rank) - 3.5f, depth};
}

Vector3 BoardUI::PositionFromCoord(Coord coord, float depth) const {
    return PositionFromCoord(coord.fileIndex, coord.rankIndex, depth);
}

void BoardUI::SetPerspective(bool whitePOV) {
    whiteIsBottom = whitePOV;
    ResetSquarePositions();
}

void BoardUI::ResetSquarePositions() {
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            // The marks are children of the tile and travel with it, and a square's colour belongs
            // to the square, so a turn of the board needs no recolouring.
            squareRenderers[file][rank]->transform().SetPosition(PositionFromCoord(file, rank, 0));
            squarePieceRenderers[file][rank]->transform().SetPosition(PositionFromCoord(file, rank, pieceDepth));
        }
    }
    if (!lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

void BoardUI::ResetSquareColours(bool highlight) {
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            // The loop below ends because DestroyImmediate lowers the child count at once; a
            // removal put off to the end of the frame would leave it running forever.
            platform::Transform& tile = Tile({file, rank}).transform();
            // Every child but the first (the piece holder) is a mark.
            while (tile.childCount() > 1)
                GameObject::DestroyImmediate(tile.GetChild(tile.childCount() - 1).gameObject());
            SetSquareColour({file, rank}, boardTheme->lightSquares.normal, boardTheme->darkSquares.normal);
        }
    }
    if (highlight && !lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
    // A negative checkSquare means that no king is in check.
    if (checkSquare >= 0 && boardTheme->Squares.check)
        PlaceMark(BoardRepresentation::CoordFromIndex(checkSquare), boardTheme->Squares.check, true);
}

void BoardUI::HighlightMove(Move move) {
    // A square already marked (a perspective change, or a slide from the last move's target)
    // is not marked twice.
    PlaceMark(BoardRepresentation::CoordFromIndex(move.StartSquare()), boardTheme->Squares.moveFromHighlight, true);
    PlaceMark(BoardRepresentation::CoordFromIndex(move.TargetSquare()), boardTheme->Squares.moveFromHighlight, true);
}

void BoardUI::SetSquareColours(const SquareColours& light, const SquareColours& dark) {
    if (!boardTheme) return;
    boardTheme->lightSquares = light;
    boardTheme->darkSquares = dark;
    // Changes the plain colours alone and leaves the marks lying on the tiles, so a settings
    // change keeps a selection visible.
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) SetSquareColour({file, rank}, light.normal, dark.normal);
    }
}

void BoardUI::SetSquareColour(Coord square, platform::Color lightCol, platform::Color darkCol) {
    squareRenderers[square.fileIndex][square.rankIndex]->material().color = square.IsLightSquare() ? lightCol : darkCol;
}

void BoardUI::PlaceMark(Coord square, const platform::Ref<GameObject>& mark, bool once) {
    PlaceMarkOn(Tile(square).transform(), mark, once);
}

platform::Routine BoardUI::AnimateMove(Move move, const Board& board) {
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    const Coord target = BoardRepresentation::CoordFromIndex(move.TargetSquare());
    const platform::Ref<platform::SpriteRenderer> holder = squarePieceRenderers[start.fileIndex][start.rankIndex];
    // Counts this slide as under way for as long as the routine's frame lives, so the count falls
    // on every way out, the early co_return included. It shares ownership of the counter, which
    // therefore stays valid even if the view goes first.
    struct Counted {
        std::shared_ptr<int> count;
        explicit Counted(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
        ~Counted() { --*count; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
    } counted(slides_);
    // The slide runs in front of the resting pieces, so a piece being taken stays visible under
    // the one that takes it.
    const Vector3 held = holder->transform().position();
    const Vector3 from{held.x, held.y, pieceDragDepth};
    const Vector3 to = PositionFromCoord(target, pieceDragDepth);
    const float seconds = moveAnimationSeconds * SlideShare(PositionFromCoord(start, pieceDragDepth), from, to);
    holder->transform().SetLocalScale(Vector3(pieceHolderScale));
    PlaceMark(start, boardTheme->Squares.moveFromHighlight, true);
    for (float t = 0; t <= 1;) {
        co_await platform::NextFrame{};
        // With no time to take, t jumps to 2, so the piece reaches the target after one frame and
        // the loop ends.
        t += seconds > 0 ? SlideStep(platform::Time::deltaTime(), seconds) : 2;
        // The holder may have been destroyed during the wait.
        if (!holder) co_return;
        holder->transform().SetPosition(from + (to - from) * std::min(t, 1.0f));
    }
    // The target's own holder takes over the moved piece here, while the start's holder, which
    // carried the picture across, goes home. The board is read now, not when the slide began, so
    // it must outlive the routine.
    UpdatePosition(board);
    ResetSquareColours(true);
    // Back on its own square, at rest, where it now shows that square's new content.
    holder->transform().SetPosition(PositionFromCoord(start, pieceDepth));
}

std::string BoardUI::PieceNameTagAt(int squareIndex) const {
    const Coord square = BoardRepresentation::CoordFromIndex(squareIndex);
    const auto& sprite = squarePieceRenderers[square.fileIndex][square.rankIndex]->sprite;
    // A square that shows no piece has an empty tag.
    return sprite ? sprite->name : "";
}

void BoardUI::SetPieceTheme(std::shared_ptr<PieceTheme> theme) {
    pieceTheme = std::move(theme);
    for (auto& files : squarePieceRenderers) {
        // Holders not made yet are skipped, so a theme can be set before the view wakes. For the
        // others the sprite's name serves as the tag that finds the same piece in the new theme,
        // so no board is needed, and a piece in mid-slide changes its picture without losing its
        // place.
        for (const auto& holder : files) {
            if (holder && holder->sprite) holder->sprite = pieceTheme->SpriteForTag(holder->sprite->name);
        }
    }
}
