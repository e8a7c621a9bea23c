// Piece name tags, shared by every view so the trays read the same names from all of them,
// and the showing of a move that the flat view and Board3D share.
#include "view/BoardView.h"

#include "core/BoardRepresentation.h"
#include "core/Piece.h"
#include "platform/object/GameObject.h"
#include "view/PieceSprites.h"

#include <algorithm>
#include <cmath>

std::string BoardView::PieceNameTag(int piece) {
    const int index = PieceSprites::IndexOfType(Piece::PieceType(piece));
    if (index < 0) return "";
    // As the piece themes choose their set: white only with exactly the white bit.
    return std::to_string(index) + (Piece::Colour(piece) == Piece::White ? "_W" : "_B");
}

void BoardView::OnMoveMade(const Board& board, Move move, bool animate) {
    lastMadeMove = move;
    if (animate) {
        StartRoutine(AnimateMove(move, board));
        return;
    }
    UpdatePosition(board);
    ResetSquareColours(true);
}

// A position without both kings (a tool's) has no check to mark.
int BoardView::CheckedKing(const Board& board) {
    if (!board.HasKing(Board::WhiteIndex) || !board.HasKing(Board::BlackIndex)) return -1;
    Board copy = board;  // the generator works on the board it is given
    MoveGenerator generator;
    generator.GenerateMoves(copy, false);
    return generator.InCheck() ? copy.KingSquare[copy.ColourToMoveIndex] : -1;
}

float BoardView::SlideShare(platform::Vector3 square, platform::Vector3 from, platform::Vector3 to) {
    const float whole = glm::length(to - square);
    return whole > 0 ? std::min(1.0f, glm::length(to - from) / whole) : 0;
}

bool BoardView::MeetPlane(const platform::Ray& ray, platform::Vector3 onPlane, platform::Vector3 normal,
                          platform::Vector3& point) {
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < 1e-6f) return false;
    const float distance = glm::dot(onPlane - ray.origin, normal) / along;
    if (distance < 0) return false;
    point = ray.GetPoint(distance);
    return true;
}

std::vector<std::pair<Coord, bool>> BoardView::LegalTargets(Board& board, Coord fromSquare) {
    std::vector<std::pair<Coord, bool>> targets;
    const int from = BoardRepresentation::IndexFromCoord(fromSquare);
    for (const Move move : moveGenerator.GenerateMoves(board, true)) {
        if (move.StartSquare() != from) continue;
        const Coord target = BoardRepresentation::CoordFromIndex(move.TargetSquare());
        if (std::any_of(targets.begin(), targets.end(), [target](const auto& t) { return t.first == target; }))
            continue;
        const bool capture =
            board.Square[move.TargetSquare()] != Piece::None || move.MoveFlag() == Move::Flag::EnPassantCapture;
        targets.emplace_back(target, capture);
    }
    return targets;
}

void BoardView::PlaceMarkOn(platform::Transform& tile, const platform::Ref<platform::GameObject>& mark, bool once) {
    if (!mark) return;
    if (once) {
        const auto& children = tile.children();
        if (std::any_of(children.begin() + 1, children.end(),
                        [&mark](const platform::Transform* t) { return t->gameObject().name == mark->name; })) {
            return;
        }
    }
    platform::GameObject::Instantiate(*mark, &tile, false);
}
