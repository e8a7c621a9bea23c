/*
 * Maps squares to world positions and back, and keeps the grid of tiles and piece holders and the
 * list of running slides. CreateBoard fills the grid, and the methods that reach into it need that
 * done first. Models are not handed from holder to holder: RebuildModels empties and refills each
 * one from the board. A slide is finished either by the routine that moves it or by FinishSlides,
 * and EndSlide sees to it that its closing step runs no more than once.
 */
#include "view/Board3DView.h"

#include "core/BoardRepresentation.h"
#include "platform/object/GameObject.h"
#include "view/PieceLabel.h"

#include <algorithm>
#include <cmath>

using platform::GameObject;
using platform::Vector3;

Vector3 Board3DView::PositionFromCoord(int file, float depth, int rank) const {
    const float s = static_cast<float>(scale());
    if (whiteIsBottom) return {file * s, depth * s, rank * s};
    // Black at the bottom is a half turn, so both axes flip: file 2, rank 0 at scale 1 lands at x
    // 5, z 7.
    return {(7 - file) * s, depth * s, (7 - rank) * s};
}

// The overloads differ in where the float stands, so the depth must be passed as a float: three
// ints would match both equally and not compile.
Vector3 Board3DView::PositionFromCoord(int file, int rank, float depth) const {
    return PositionFromCoord(file, depth, rank);
}

Vector3 Board3DView::PositionFromCoord(Coord coord, float depth) const {
    return PositionFromCoord(coord.fileIndex, depth, coord.rankIndex);
}

// Rounded to the nearest centre rather than cut toward zero: a model's position on a square
// is a whole number only up to rounding (it is worked out through its parents), and a cut
// would put a hair under 4 on the square before.
bool Board3DView::TryGetSquareUnderMouse(Vector3 point, Coord& selectedCoord) const {
    const float s = static_cast<float>(scale());
    // A plain cast would turn -0.6 + 0.5 = -0.1 into 0 and accept a point off the board; floor
    // gives -1, which the range test refuses.
    int file = static_cast<int>(std::floor(point.x / s + 0.5f));
    int rank = static_cast<int>(std::floor(point.z / s + 0.5f));
    if (!whiteIsBottom) {
        file = 7 - file;
        rank = 7 - rank;
    }
    // Written even when the point is off the board, so callers must go by the returned flag.
    selectedCoord = Coord(file, rank);
    return file >= 0 && file <= 7 && rank >= 0 && rank <= 7;
}

void Board3DView::DragPiece(Coord pieceCoord, Vector3 point, bool underFinger) {
    platform::Transform& holder = Holder(pieceCoord).transform();
    // Only x and z come from the point; the height is the drag depth, in squares times the scale.
    holder.SetPosition({point.x, pieceDragDepth * static_cast<float>(scale()), point.z});
    holder.SetLocalScale(Vector3(underFinger ? fingerDragScale : 1.0f));
}

bool Board3DView::CarryPoint(const platform::Ray& ray, Vector3& point) const {
    // Meets the plane the pieces stand on, not the lifted one, so the point found lies on the
    // square the pointer is over.
    return MeetPlane(ray, {0, pieceDepth * static_cast<float>(scale()), 0}, {0, 1, 0}, point);
}

const platform::Transform& Board3DView::PieceHolder(Coord square) const { return Holder(square).transform(); }

void Board3DView::ResetPiecePosition(Coord pieceCoord) {
    platform::Transform& holder = Holder(pieceCoord).transform();
    holder.SetPosition(PositionFromCoord(pieceCoord, pieceDepth));
    holder.SetLocalScale(Vector3(1.0f));
}

void Board3DView::SetPerspective(bool whitePOV) {
    whiteIsBottom = whitePOV;
    ResetSquarePositions();
}

void Board3DView::ResetSquarePositions() {
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            // The tile goes before its holder: the holder is its child and is carried along, so
            // the holder's own world position has to be set last.
            Tile({file, rank}).transform().SetPosition(PositionFromCoord(file, 0.0f, rank));
            Holder({file, rank}).transform().SetPosition(PositionFromCoord(file, pieceDepth, rank));
        }
    }
    if (!lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

std::string Board3DView::PieceNameTagAt(int squareIndex) const {
    const platform::Transform& holder = Holder(BoardRepresentation::CoordFromIndex(squareIndex)).transform();
    if (holder.childCount() == 0) return "";
    const PieceLabel* label = holder.GetChild(0).gameObject().GetComponent<PieceLabel>();
    return label ? label->text : "";
}

void Board3DView::CreateBoard() {
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            GameObject& tile = MakeTile(file, rank);
            tile.name = BoardRepresentation::SquareNameFromCoordinate(file, rank);
            tile.transform().SetParent(&transform(), false);
            tile.transform().SetSiblingIndex(BoardRepresentation::IndexFromCoord(file, rank));
            tile.transform().SetPosition(PositionFromCoord(file, 0.0f, rank));
            squareObjects[file][rank] = &tile;

            GameObject& holder = GameObject::Create("Piece", &tile.transform());
            // Board3D::ResetSquareColours spares only child 0, so the holder has to come before
            // the markers.
            holder.transform().SetAsFirstSibling();
            holder.transform().SetPosition(PositionFromCoord(file, pieceDepth, rank));
            squarePieceObjects[file][rank] = &holder;
        }
    }
}

void Board3DView::RebuildModels(const Board& board) {
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            platform::Transform& holder = Holder({file, rank}).transform();
            // At once, so the label read next is the new model's.
            while (holder.childCount() > 0)
                GameObject::DestroyImmediate(holder.GetChild(holder.childCount() - 1).gameObject());
            AddModel(holder.gameObject(), board.Square[BoardRepresentation::IndexFromCoord(file, rank)]);
        }
    }
}

void Board3DView::AddModel(GameObject& holder, int piece) {
    const platform::Ref<GameObject> prefab =
        pieceTheme ? pieceTheme->GetPiecePrefab(piece) : platform::Ref<GameObject>();
    // The holder then stays empty, and PieceNameTagAt answers with an empty string for the square.
    if (!prefab) return;
    GameObject& model = GameObject::Instantiate(*prefab, &holder.transform(), false);
    model.transform().SetLocalPosition({0, 0, 0});
}

std::shared_ptr<Board3DView::Slide> Board3DView::BeginSlide(std::function<void()> end) {
    auto slide = std::make_shared<Slide>();
    slide->end = std::move(end);
    slides_.push_back(slide);
    return slide;
}

void Board3DView::EndSlide(const std::shared_ptr<Slide>& slide) {
    if (slide->ended) return;
    // Marked and taken off the list before the end runs, so an end that reaches FinishSlides
    // cannot run itself again.
    slide->ended = true;
    // The removal shifts the list's elements, so slide must not refer to one of them; FinishSlides
    // passes elements of its copy.
    slides_.erase(std::remove(slides_.begin(), slides_.end(), slide), slides_.end());
    slide->end();
}

void Board3DView::FinishSlides() {
    // An end may start nothing new, but copy anyway: each end takes its slide off the list.
    const std::vector<std::shared_ptr<Slide>> running = slides_;
    for (const auto& slide : running) EndSlide(slide);
}
