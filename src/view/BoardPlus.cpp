/*
 * Plays moves on a board of tinted cubes by handing piece models from one square's holder to
 * another. A move enters at OnMoveMade and ends in Land, at once or after AnimateMove's slide;
 * Land moves the model, removes what was taken, swaps a promoted pawn and tints the squares again.
 * It relies on the order of a holder's children: the arriving model goes last, so the first of two
 * is the one to remove. The board passed with a move must already hold the position after it.
 */
#include "view/BoardPlus.h"

#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/Piece.h"
#include "platform/Primitives.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

using platform::GameObject;
using platform::Vector3;

namespace Chess::Game {

void BoardPlus::Awake() {
    CreateBoard();
    ResetSquareColours(true);
}

GameObject& BoardPlus::MakeTile(int, int) {
    GameObject& tile = platform::CreatePrimitive(platform::PrimitiveType::Cube);
    tile.transform().SetLocalScale(Vector3(static_cast<float>(scaleFactor)));
    // A material per tile lets Tint colour one square without touching the others.
    tile.GetComponent<platform::MeshRenderer>()->SetMaterial(std::make_shared<platform::Material>("Unlit/Color"));
    return tile;
}

void BoardPlus::UpdatePosition(const Board& board, bool newGame) {
    if (newGame) {
        RebuildModels(board);
        return;
    }
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            if (Holder({file, rank}).transform().childCount() > 1) RemoveFirstModel({file, rank});
        }
    }
}

void BoardPlus::RemoveFirstModel(Coord square) {
    platform::Transform& holder = Holder(square).transform();
    // Removed at once, not at the end of the frame: the child count and the first child are read
    // again straight afterwards, as in a promotion that captures.
    if (holder.childCount() > 0) GameObject::DestroyImmediate(holder.GetChild(0).gameObject());
}

void BoardPlus::OnMoveMade(const Board& board, Move move, bool animate) {
    if (move.MoveFlag() == Move::Flag::Castling) Castling(board, move);
    // The castling rook's slide does not pass through here, so when it lands the highlight is
    // still the king's move.
    lastMadeMove = move;
    if (animate) {
        StartRoutine(AnimateMove(move, board));
        return;
    }
    platform::Transform& start = Holder(BoardRepresentation::CoordFromIndex(move.StartSquare())).transform();
    Land(board, move, start.childCount() > 0 ? &start.GetChild(0).gameObject() : nullptr);
}

void BoardPlus::Land(const Board& board, Move move, GameObject* model) {
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    const Coord target = BoardRepresentation::CoordFromIndex(move.TargetSquare());
    // The start's holder may still be where a drag let the piece go.
    ResetPiecePosition(start);
    if (model) {
        model->transform().SetParent(&Holder(target).transform(), false);
        model->transform().SetAsLastSibling();
        model->transform().SetLocalPosition({0, 0, 0});
    }
    // The pawn taken en passant stands beside the target: on its file, on the start's rank.
    if (move.MoveFlag() == Move::Flag::EnPassantCapture) RemoveFirstModel({target.fileIndex, start.rankIndex});
    // On a capture the target's holder has the taken piece, then the pawn. Promotion drops the
    // taken piece and adds the new one last, and UpdatePosition then finds two models and drops
    // the pawn. Without a capture Promotion drops the pawn itself.
    if (move.IsPromotion()) Promotion(board, move);
    UpdatePosition(board, false);
    ResetSquareColours(true);
}

platform::Routine BoardPlus::AnimateMove(Move move, const Board& board) {
    const Coord start = BoardRepresentation::CoordFromIndex(move.StartSquare());
    const Coord target = BoardRepresentation::CoordFromIndex(move.TargetSquare());
    platform::Transform& startHolder = Holder(start).transform();
    const platform::Ref<GameObject> model =
        startHolder.childCount() > 0 ? &startHolder.GetChild(0).gameObject() : nullptr;
    // The end keeps `board` by reference and reads it when the slide lands, so the board must
    // outlive the slide.
    const std::shared_ptr<Slide> slide = BeginSlide([this, &board, move, model] { Land(board, move, model.get()); });
    // From where the model is: on its square, or where a drag let it go.
    const Vector3 square = PositionFromCoord(start, pieceDepth);
    const Vector3 from = model ? model->transform().position() : square;
    const Vector3 to = PositionFromCoord(target, pieceDepth);
    const float seconds = moveAnimDuration * SlideShare(square, from, to);
    // The model hangs from this holder, so putting the holder back moves the model too. Its
    // position is set again just after, or a dropped piece would jump to its old square before
    // sliding.
    ResetPiecePosition(start);
    if (model) model->transform().SetPosition(from);
    Tint(start, &SquareColours::moveFromHighlight);
    for (float t = 0; t <= 1;) {
        co_await platform::NextFrame{};
        // The slide was put down early and its end has already run; going on would pull the landed
        // model back onto its path.
        if (slide->ended) co_return;
        // With no time to take, t jumps to 2 and the model reaches the target after one frame.
        t += seconds > 0 ? platform::Time::deltaTime() / seconds : 2;
        if (model) model->transform().SetPosition(from + (to - from) * std::min(t, 1.0f));
    }
    EndSlide(slide);
}

// The rook's slide runs beside the king's, animated whatever the king does.
void BoardPlus::Castling(const Board& board, Move move) {
    const int kingStart = move.StartSquare(), kingTarget = move.TargetSquare();
    const bool queenSide = kingTarget % 8 < kingStart % 8;
    DevLog::Log(queenSide ? "QueenSide Castling! " : "KingSide Castling! ");
    // Squares count from a1 = 0 along each rank: e1 to g1 (4 to 6) sends the rook from 7 to 5, and
    // e1 to c1 (4 to 2) sends it from 0 to 3.
    const Move rookMove = queenSide ? Move(kingTarget - 2, kingStart - 1) : Move(kingTarget + 1, kingStart + 1);
    StartRoutine(AnimateMove(rookMove, board));
}

void BoardPlus::Promotion(const Board& board, Move move) {
    const Coord target = BoardRepresentation::CoordFromIndex(move.TargetSquare());
    RemoveFirstModel(target);
    AddModel(Holder(target), board.Square[move.TargetSquare()]);
}

void BoardPlus::HighlightLegalMoves(Board& board, Coord fromSquare) {
    if (!showLegalMoves) return;
    for (const auto& [target, capture] : LegalTargets(board, fromSquare)) Tint(target, &SquareColours::legal);
}

void BoardPlus::SelectSquare(Coord coord) { Tint(coord, &SquareColours::selected); }

// A tint keeps no record of what it covered, so the whole board is coloured afresh and the
// legal-move tints go too.
void BoardPlus::DeselectSquare(Coord) { ResetSquareColours(true); }

void BoardPlus::SetSquareColours(const SquareColours& light, const SquareColours& dark) {
    if (!boardTheme) return;
    boardTheme->lightSquares = light;
    boardTheme->darkSquares = dark;
    ResetSquareColours(true);
}

void BoardPlus::ResetSquareColours(bool highlight) {
    if (!boardTheme) return;
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            Tint({file, rank}, &SquareColours::normal);
        }
    }
    if (highlight && !lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

void BoardPlus::HighlightMove(Move move) {
    if (!boardTheme) return;
    Tint(BoardRepresentation::CoordFromIndex(move.StartSquare()), &SquareColours::moveFromHighlight);
    Tint(BoardRepresentation::CoordFromIndex(move.TargetSquare()), &SquareColours::moveToHighlight);
}

void BoardPlus::Tint(Coord square, platform::Color SquareColours::*which) {
    if (!boardTheme) return;
    if (auto* renderer = Tile(square).GetComponent<platform::MeshRenderer>()) {
        renderer->material().color =
            square.IsLightSquare() ? boardTheme->lightSquares.*which : boardTheme->darkSquares.*which;
    }
}

}  // namespace Chess::Game
