// The flat board: 64 coloured square tiles in the x-y plane, a piece picture on each occupied
// square, marks on the squares that matter, the slide of a moved piece, and the square under
// a point. Squares are one unit wide and the board is centred on the world origin; a camera
// on the negative z side looks at it, so a smaller z is nearer the viewer.
#pragma once

#include "platform/object/Ref.h"
#include "view/BoardTheme.h"
#include "view/BoardView.h"
#include "view/PieceTheme.h"

#include <array>
#include <memory>

namespace platform {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
}  // namespace platform

class BoardUI : public BoardView {
public:
    template <class T>
    using Grid = std::array<std::array<T, 8>, 8>;  // indexed [file][rank]

    static constexpr float pieceDepth = -0.1f;
    static constexpr float pieceDragDepth = -0.2f;
    // Marks lie between the tile and the piece, so they never cover a piece.
    static constexpr float markDepth = -0.05f;
    // A piece picture is drawn at this scale of its holder; its sprite is made one square
    // wide at that scale.
    static constexpr float pieceHolderScale = 100 / 333.33334f;
    static constexpr float moveAnimationSeconds = 0.15f;

    // Set in the scene before the view wakes.
    std::shared_ptr<PieceTheme> pieceTheme;
    std::shared_ptr<BoardTheme> boardTheme;

    // Made when the view wakes: the tiles, named by square ("e4") and the view object's first
    // 64 children in square order, and their piece holders.
    Grid<platform::Ref<platform::MeshRenderer>> squareRenderers{};
    Grid<platform::Ref<platform::SpriteRenderer>> squarePieceRenderers{};

    BoardUI() = default;
    // A board is built for its scene, never copied.
    BoardUI(const BoardUI&) = delete;

    void Awake() override;

    void UpdatePosition(const Board& board) override;
    void HighlightLegalMoves(Board& board, Coord fromSquare) override;
    void SelectSquare(Coord coord) override;
    void DeselectSquare(Coord coord) override;
    // Under a finger the piece is drawn this much larger.
    static constexpr float fingerDragScale = 1.7f;

    void DragPiece(Coord pieceCoord, platform::Vector3 point, bool underFinger) override;
    // On the board's plane (z = 0).
    bool CarryPoint(const platform::Ray& ray, platform::Vector3& point) const override;
    const platform::Transform& PieceHolder(Coord square) const override;
    void ResetPiecePosition(Coord pieceCoord) override;
    bool TryGetSquareUnderMouse(platform::Vector3 point, Coord& selectedCoord) const override;
    platform::Vector3 PositionFromCoord(int file, int rank, float depth) const override;
    platform::Vector3 PositionFromCoord(Coord coord, float depth) const override;
    void SetPerspective(bool whitePOV) override;
    void ResetSquareColours(bool highlight) override;
    void SetSquareColours(const SquareColours& light, const SquareColours& dark) override;
    platform::Routine AnimateMove(Move move, const Board& board) override;
    void ResetSquarePositions() override;
    bool sliding() const override { return *slides_ > 0; }
    std::string PieceNameTagAt(int squareIndex) const override;

    // Puts a new piece set in place of the old one (the set drawn again at another size): each
    // square keeps its piece, found by its name tag.
    void SetPieceTheme(std::shared_ptr<PieceTheme> theme);

private:
    // Slides under way, counted by each slide while it lives (shared, so a slide that outlives
    // the view counts nothing it should not).
    std::shared_ptr<int> slides_ = std::make_shared<int>(0);

    void CreateBoardUI();
    void HighlightMove(Move move);
    void SetSquareColour(Coord square, platform::Color lightCol, platform::Color darkCol);
    // A copy of `mark` on the square's tile (PlaceMarkOn).
    void PlaceMark(Coord square, const platform::Ref<platform::GameObject>& mark, bool once = false);
    platform::GameObject& Tile(Coord square) const;
};
