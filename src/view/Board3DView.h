// What the three 3D board views share: a board of tiles in the x-z plane, one unit (or
// scaleFactor units, BoardPlus) per square with a1's tile at the origin when white is at the
// bottom and h8's at (7, 0, 7); a holder object "Piece" as each tile's first child, at height
// pieceDepth, whose children are the piece models; the square under a point; dragging and
// putting back a holder; the perspective flip; the name tags the trays read from the models'
// labels; and the bookkeeping of slides, so a move made while another still slides can put
// that one down first.
#pragma once

#include "platform/object/Ref.h"
#include "view/BoardTheme3D.h"
#include "view/BoardView.h"
#include "view/PieceTheme3D.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class GameObject;
}

class Board3DView : public BoardView {
public:
    template <class T>
    using Grid = std::array<std::array<T, 8>, 8>;  // indexed [file][rank]

    // Set in the scene before the view wakes.
    std::shared_ptr<PieceTheme3D> pieceTheme;
    std::shared_ptr<BoardTheme3D> boardTheme;
    // The height of the piece holders, and of a dragged one (in squares).
    float pieceDepth = 1;
    float pieceDragDepth = 1.5f;

    // Made when the view wakes: the tiles (named by square, the view object's first 64
    // children in square order) and their piece holders.
    Grid<platform::Ref<platform::GameObject>> squareObjects{};
    Grid<platform::Ref<platform::GameObject>> squarePieceObjects{};

    // The size of a tile and the distance between tile centres (1, except in BoardPlus).
    virtual int scale() const { return 1; }

    // Under a finger the piece is drawn this much larger.
    static constexpr float fingerDragScale = 1.25f;

    // The holder at `point`'s x and z, at pieceDragDepth.
    void DragPiece(Coord pieceCoord, platform::Vector3 point, bool underFinger) override;
    // On the plane the pieces stand on (height pieceDepth), so a carried piece stays under the
    // pointer over the board.
    bool CarryPoint(const platform::Ray& ray, platform::Vector3& point) const override;
    const platform::Transform& PieceHolder(Coord square) const override;
    void ResetPiecePosition(Coord pieceCoord) override;
    // The square of the nearest tile centre: a tile's or a model's position lies on its
    // square's centre; a point beyond the outer half of an edge tile is off the board.
    bool TryGetSquareUnderMouse(platform::Vector3 point, Coord& selectedCoord) const override;
    platform::Vector3 PositionFromCoord(int file, int rank, float depth) const override;
    platform::Vector3 PositionFromCoord(Coord coord, float depth) const override;
    // The 3D views' own order of the arguments: file, height, rank.
    platform::Vector3 PositionFromCoord(int file, float depth, int rank) const;
    void SetPerspective(bool whitePOV) override;
    void ResetSquarePositions() override;
    // The text of the label on the first model of the square's holder.
    std::string PieceNameTagAt(int squareIndex) const override;

    // Puts down every piece still sliding: each slide ends now as it would have, so what the
    // view shows is the position after the last move it was told of.
    void FinishSlides();
    bool sliding() const override { return !slides_.empty(); }

protected:
    Board3DView() = default;

    // A slide under way; its end runs once, when the slide ends or is put down early.
    struct Slide {
        bool ended = false;
        std::function<void()> end;
    };
    std::shared_ptr<Slide> BeginSlide(std::function<void()> end);
    void EndSlide(const std::shared_ptr<Slide>& slide);

    // Makes the 64 tiles (MakeTile for each) and their holders.
    void CreateBoard();
    virtual platform::GameObject& MakeTile(int file, int rank) = 0;
    // Every holder emptied and given a copy of its piece's template.
    void RebuildModels(const Board& board);
    // A copy of the template for `piece` as the holder's last child, or nothing.
    void AddModel(platform::GameObject& holder, int piece);
    // Marks the last move again (markers or tints).
    virtual void HighlightMove(Move move) = 0;

    platform::GameObject& Tile(Coord square) const { return *squareObjects[square.fileIndex][square.rankIndex]; }
    platform::GameObject& Holder(Coord square) const { return *squarePieceObjects[square.fileIndex][square.rankIndex]; }

private:
    std::vector<std::shared_ptr<Slide>> slides_;
};
