// The three 3D board views on the headless backend: their geometry (a1 at the origin, the flip,
// the scaled board), picking by ray through tiles and piece models from both sides, the models
// and their labels, the markers, the slides (from where a drag let a piece go) and their ends, and
// BoardPlus moving models for castling, en passant and promotion.
#include "Board3DTestScene.h"
#include "ChessHelpers.h"
#include "DevLogCapture.h"
#include "ExpectPoint.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "platform/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "view/Board3D.h"
#include "view/Board3DAi.h"
#include "view/BoardPlus.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using platform::Vector3;
using testing_support::BoardFromFen;
using testing_support::FindMove;
using view_testing::Board3DTestScene;
using view_testing::ExpectPoint;
using view_testing::Square;
using Strings = std::vector<std::string>;

// Options this helper does not set keep their defaults, so a test names just what it depends on.
// Kind and scale go to the builder, so trying another pair means building another scene.
Board3DOptions Kind(Board3DKind kind, int scaleFactor = 1) {
    Board3DOptions options;
    options.kind = kind;
    options.scaleFactor = scaleFactor;
    return options;
}

// Checks one mapping in several ways for each case: the computed point, the tile and the holder
// really placed there, and the way back from the point to the square. A change to the grid has to
// keep them all in step, because picking feeds a tile's position back into the view.
TEST(Board3DViews, SquaresLieOnTheGridOfEachView) {
    struct Case {
        Board3DKind kind;
        int scaleFactor;
        bool whiteIsBottom;
        const char* square;
        Vector3 tile;
    };
    // With white at the bottom a square lies at (file, 0, rank) times the scale. With black there,
    // file and rank are each taken from 7 first: e2 is (4, 1), so it lies at (3, 0, 6), and c3 at
    // scale 2 lies at ((7 - 2) * 2, 0, (7 - 2) * 2) = (10, 0, 10).
    const Case cases[] = {
        {Board3DKind::PassAndPlay, 1, true, "a1", {0, 0, 0}},  {Board3DKind::PassAndPlay, 1, true, "h8", {7, 0, 7}},
        {Board3DKind::PassAndPlay, 1, false, "a1", {7, 0, 7}}, {Board3DKind::PassAndPlay, 1, false, "e2", {3, 0, 6}},
        {Board3DKind::Computer, 1, true, "h1", {7, 0, 0}},     {Board3DKind::Computer, 1, false, "h8", {0, 0, 0}},
        {Board3DKind::Plus, 1, true, "h8", {7, 0, 7}},         {Board3DKind::Plus, 2, true, "c3", {4, 0, 4}},
        {Board3DKind::Plus, 2, false, "c3", {10, 0, 10}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.square) + " scale " + std::to_string(c.scaleFactor) +
                                 (c.whiteIsBottom ? ", white at the bottom" : ", black at the bottom");
        Board3DTestScene s(Kind(c.kind, c.scaleFactor));
        // The tiles already stand when the perspective is set, so the call has to move them and
        // their holders, not just change how later points are computed.
        s.view().SetPerspective(c.whiteIsBottom);
        const float s3 = static_cast<float>(c.scaleFactor);
        ExpectPoint(s.view().PositionFromCoord(Square(c.square), 0), c.tile, what);
        ExpectPoint(s.Tile(c.square).transform().position(), c.tile, what + ": tile");
        // The holder's height grows with the board: at scale 2 it stands at twice pieceDepth above
        // its tile's point.
        ExpectPoint(s.Holder(c.square).transform().position(), c.tile + Vector3(0, s.view().pieceDepth * s3, 0),
                    what + ": holder at pieceDepth");
        // The file, height, rank order of the 3D views gives the same point.
        ExpectPoint(s.view().PositionFromCoord(Square(c.square).fileIndex, 0.0f, Square(c.square).rankIndex), c.tile,
                    what);
        // The way back has to undo the scale before it names a square. At scale 2 with white at
        // the bottom, c3 lies at (4, 0, 4); read without the division by 2 that point would be e5.
        Coord back;
        EXPECT_TRUE(s.view().TryGetSquareUnderMouse(c.tile, back)) << what;
        EXPECT_EQ(back, Square(c.square)) << what;
    }
}

// The tile centres lie on whole numbers, so a square reaches half a unit to each side of its point
// and the nearest whole number names it. The height takes no part.
TEST(Board3DViews, SquareUnderAPoint) {
    Board3DTestScene s;
    struct Case {
        Vector3 point;
        bool onBoard;
        Coord square;
    };
    // Rounding, not cutting off, gives these answers: 3.6 belongs to file 4 and 4 - 0.00001 does
    // too, where cutting off would give 3. At the left edge -0.45 rounds to file 0, still on the
    // board, and -0.6 to -1, off it.
    const Case cases[] = {
        {{4, 0.9f, 1}, true, {4, 1}},          // a model on e2, whatever its height
        {{4.0f - 1e-5f, 0, 1}, true, {4, 1}},  // a hair under a whole number is still e2
        {{3.6f, 0, 0.45f}, true, {4, 0}},      // a point on e1's tile
        {{-0.45f, 0, 3}, true, {0, 3}},        // a1's outer half still belongs to it
        {{-0.6f, 0, 3}, false, {-1, 3}},       // beyond the a-file
        {{7.6f, 0, 7}, false, {8, 7}},         // beyond the h-file
        {{3, 0, 7.55f}, false, {3, 8}},        // beyond the eighth rank
    };
    for (const Case& c : cases) {
        Coord square;
        EXPECT_EQ(s.view().TryGetSquareUnderMouse(c.point, square), c.onBoard) << c.point.x << ", " << c.point.z;
        // The coordinate is compared for the misses as well: off the board the call returns false
        // but still writes the square it worked out, such as file 8 for x = 7.6. A caller has to
        // look at the result before using the square as an index.
        EXPECT_EQ(square, c.square) << c.point.x << ", " << c.point.z;
    }
    s.view().SetPerspective(false);
    Coord square;
    // x = 3 and z = 6 turn into file 7 - 3 = 4 and rank 7 - 6 = 1, which is e2. With white at the
    // bottom the same point would be d7.
    EXPECT_TRUE(s.view().TryGetSquareUnderMouse({3, 0, 6}, square));
    EXPECT_EQ(square, Square("e2")) << "the same point names the turned square with black at the bottom";
}

TEST(Board3DViews, TapsPickTilesAndModelsOfBothColoursFromBothSides) {
    for (const bool whiteSide : {true, false}) {
        SCOPED_TRACE(whiteSide ? "seen from white's side" : "seen from black's side");
        Board3DTestScene s;
        Board board = BoardFromFen(FenUtility::startFen);
        s.view().UpdatePosition(board);
        // Only the camera goes round here. The view's perspective is left alone, so the squares
        // keep their points and the same names are aimed at from the other side. Face runs 80
        // frames, about 1.3 s, because a ray taken while the camera still turns would depend on
        // when it was taken.
        s.Face(whiteSide);
        // Aim at a model's head (what shows of a piece behind a taller one) or at an empty
        // tile's centre.
        for (const char* square : {"e2", "d2", "a1", "g1", "d8", "b8", "h7", "e7", "e4", "c5"}) {
            const platform::Transform& holder = s.Holder(square).transform();
            // The top is read from the model's own mesh, so the aim follows a change of model. An
            // empty holder gives 0, which puts the aim on the tile's plane.
            const float top =
                holder.childCount() > 0
                    ? holder.GetChild(0).gameObject().GetComponent<platform::MeshFilter>()->mesh->bounds().max().y
                    : 0.0f;
            // Aiming a little below the top keeps the point on the model instead of on its
            // outline: a model one unit high is aimed at 0.85. The mesh's height is used as a
            // height in the scene with no factor, which fits a board at scale 1.
            const Vector3 aim = s.view().PositionFromCoord(Square(square), 0.85f * top);
            Coord picked;
            // A miss ends the test here, since the comparison below would say nothing about a
            // square that was not picked.
            ASSERT_TRUE(s.Pick(s.ScreenOf(aim), picked)) << square;
            EXPECT_EQ(picked, Square(square)) << square;
        }
        // Beside the board there is nothing to pick.
        Coord picked;
        // x = -3 is 2.5 units outside the a-file's edge at -0.5, far enough for a ray from either
        // side to pass the board by.
        EXPECT_FALSE(s.Pick(s.ScreenOf({-3, 0, 3.5f}), picked));
    }
}

// Models are compared through their labels: a digit for the kind, then the side. In this position
// 4_W is the white queen, 2_B the black knight, 5_B the black king and 1_W the white rook.
TEST(Board3DViews, ModelsAreRebuiltFromTheBoardAndCarryTheirNameTags) {
    Board3DTestScene s;
    Board board = BoardFromFen("4k3/8/8/8/8/8/3Q4/R3K2n w Q - 0 1");
    s.view().UpdatePosition(board);
    EXPECT_EQ(s.Models("d2"), Strings{"4_W"});
    EXPECT_EQ(s.Models("h1"), Strings{"2_B"});
    EXPECT_EQ(s.Models("e8"), Strings{"5_B"});
    EXPECT_TRUE(s.Models("e4").empty());
    EXPECT_EQ(s.view().PieceNameTagAt(BoardRepresentation::IndexFromCoord(Square("a1"))), "1_W");
    // An empty square answers with an empty tag, so callers can ask about any of the 64 squares
    // without looking first.
    EXPECT_EQ(s.view().PieceNameTagAt(BoardRepresentation::IndexFromCoord(Square("a8"))), "");
    // Every tile keeps its holder first, named "Piece", at the holder's height.
    for (int square = 0; square < 64; ++square) {
        // The tiles are the view's first 64 children in the order of the square indices, so the
        // child's number is also the square's index.
        const platform::Transform& tile = s.view().transform().GetChild(static_cast<std::size_t>(square));
        EXPECT_EQ(tile.gameObject().name, BoardRepresentation::SquareNameFromIndex(square));
        EXPECT_EQ(tile.GetChild(0).gameObject().name, "Piece");
    }
    // The second update has to take the old models away as well as add new ones; otherwise the
    // queen would still stand on d2. The position has no kings, so updating must not depend on
    // finding one.
    board.LoadPosition("8/8/8/8/8/8/8/8 w - - 0 1");
    s.view().UpdatePosition(board);
    EXPECT_TRUE(s.Models("d2").empty()) << "an empty board leaves every holder empty";
}

TEST(Board3DViews, PieceCodesChooseTheirTemplates) {
    Board3DTestScene s;
    const PieceTheme3D& theme = *s.view().pieceTheme;
    EXPECT_EQ(theme.GetPiecePrefab(Piece::White | Piece::Knight), theme.whitePieces.knight);
    EXPECT_EQ(theme.GetPiecePrefab(Piece::Black | Piece::Queen), theme.blackPieces.queen);
    // Only the white bits select the white set here; a bare kind falls through to black instead of
    // giving nothing.
    EXPECT_EQ(theme.GetPiecePrefab(Piece::King), theme.blackPieces.king) << "no colour bits: the black set";
    testing_support::DevLogCapture devLog;
    platform::LogCapture log;
    EXPECT_FALSE(theme.GetPiecePrefab(Piece::None));
    EXPECT_FALSE(theme.GetPiecePrefab(Piece::White | 4));
    // White is 8 and 4 is the code of no kind, so the bad code is logged as 8 + 4 = 12. The line
    // for the empty square would show up here as a second text.
    EXPECT_EQ(log.Texts(), Strings{"12"}) << "a code of no kind is logged, an empty square is not";
    // The six kinds have the indices 0 to 5, so 6 is the first one past the end.
    EXPECT_THROW(theme.whitePieces[6], std::out_of_range);
}

TEST(Board3DViews, MarkersOnTargetsSelectionAndLastMove) {
    for (const Board3DKind kind : {Board3DKind::PassAndPlay, Board3DKind::Computer}) {
        SCOPED_TRACE(kind == Board3DKind::PassAndPlay ? "Board3D" : "Board3DAi");
        Board3DTestScene s(Kind(kind));
        Board board = BoardFromFen("rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
        s.view().UpdatePosition(board);
        // The position comes from a FEN, so the view has been told of no move. The last move is
        // set by hand, and the reset after it draws the marks from that field.
        s.view().lastMadeMove =
            Move(BoardRepresentation::IndexFromCoord(Square("d7")), BoardRepresentation::IndexFromCoord(Square("d5")));
        s.view().ResetSquareColours(true);
        EXPECT_EQ(s.Markers("d7"), Strings{"Last Move"});
        EXPECT_EQ(s.Markers("d5"), Strings{"Last Move"});
        // From e4 the pawn can step to e5 or take on d5, which gives one target of each sort; f5
        // is empty and so is no target.
        s.view().HighlightLegalMoves(board, Square("e4"));
        s.view().SelectSquare(Square("e4"));
        EXPECT_EQ(s.Markers("e5"), Strings{"Legal Move"});
        // Markers add up on a tile in the order they were put there: d5 is already the last move's
        // target when the capture is marked, and keeps both.
        EXPECT_EQ(s.Markers("d5"), (Strings{"Last Move", "Legal Capture"}));
        EXPECT_EQ(s.Markers("e4"), Strings{"Selected"});
        // The tiles keep their square colours under the markers: a1 dark, h1 light.
        EXPECT_EQ(s.Colour("a1"), s.view().boardTheme->darkSquares.normal);
        EXPECT_EQ(s.Colour("h1"), s.view().boardTheme->lightSquares.normal);
        // Deselecting redraws the marks from the last move, so what belonged to the selection goes
        // while d5 returns to one marker.
        s.view().DeselectSquare(Square("e4"));
        EXPECT_EQ(s.Markers("e5"), Strings{});
        EXPECT_EQ(s.Markers("d5"), Strings{"Last Move"}) << "the last move stays marked after a deselection";
    }
}

TEST(Board3DViews, AKingInCheckIsMarkedAfterTheSlideThatGivesIt) {
    for (const Board3DKind kind : {Board3DKind::PassAndPlay, Board3DKind::Computer}) {
        SCOPED_TRACE(kind == Board3DKind::PassAndPlay ? "Board3D" : "Board3DAi");
        // Frames of 0.1 s make the 0.6 s slide about six frames long, so seven frames take it past
        // its end even if the added times fall a hair short of 0.6.
        Board3DTestScene s(Kind(kind), 0.1f);
        Board board = BoardFromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
        s.view().UpdatePosition(board);
        s.view().ResetSquareColours(true);
        EXPECT_EQ(s.Markers("e8"), Strings{});
        // From a1 the rook does not attack e8; from a8 it does, along the empty squares b8 to d8.
        // The check therefore comes from this move alone, and as e8 is no part of the move, Check
        // is the single marker expected there.
        const Move move = FindMove(board, "a1a8");
        board.MakeMove(move);
        s.view().OnMoveMade(board, move, true);
        s.t.Frames(7);  // the slide
        EXPECT_EQ(s.Markers("e8"), Strings{"Check"});
        s.view().DeselectSquare(Square("e8"));
        EXPECT_EQ(s.Markers("e8"), Strings{"Check"}) << "the check stays through a deselection";
    }
}

TEST(Board3DViews, ASlideEndsWithTheModelsOfTheBoardAfterSixTenths) {
    Board3DTestScene s({}, 0.1f);
    Board board = BoardFromFen(FenUtility::startFen);
    s.view().UpdatePosition(board);
    const Move move = FindMove(board, "g1f3");
    board.MakeMove(move);
    s.view().OnMoveMade(board, move, true);
    EXPECT_EQ(s.Markers("g1"), Strings{"Last Move"}) << "the start square is marked as the slide begins";
    s.t.Frames(3);
    // After 0.3 of 0.6 s the knight is about midway between g1 at (6, 0, 0) and f3 at (5, 0, 2).
    // The bounds are loose on purpose of the check: they show that it moves the right way, not its
    // exact pace.
    const Vector3 halfway = s.Holder("g1").transform().position();
    EXPECT_GT(halfway.z, 0.5f);
    EXPECT_LT(halfway.x, 6.5f);
    // During the slide the holder of the start square moves and carries its model along. The model
    // appears under f3 when the slide ends and the board is drawn again.
    EXPECT_EQ(s.Models("g1"), Strings{"2_W"}) << "the knight still rides its own holder";
    s.t.Frames(4);
    EXPECT_EQ(s.Models("f3"), Strings{"2_W"});
    EXPECT_TRUE(s.Models("g1").empty());
    // The holder itself has to return to g1, or the next piece shown on that square would stand on
    // f3.
    ExpectPoint(s.Holder("g1").transform().position(), {6, 0, 0}, "the holder back on its square");
    EXPECT_EQ(s.Markers("f3"), Strings{"Last Move"});
}

TEST(Board3DViews, AMoveMadeDuringASlidePutsThatSlideDownFirst) {
    Board3DTestScene s;
    Board board = BoardFromFen(FenUtility::startFen);
    s.view().UpdatePosition(board);
    const Move e4 = FindMove(board, "e2e4");
    board.MakeMove(e4);
    s.view().OnMoveMade(board, e4, true);
    s.t.Frames(2);
    // Two frames are about 0.03 s of 0.6, so the slide is still running. Without one there would
    // be nothing for FinishSlides to end and the checks below would prove nothing.
    ASSERT_TRUE(s.view().sliding());
    s.view().FinishSlides();
    EXPECT_FALSE(s.view().sliding());
    EXPECT_EQ(s.Models("e4"), Strings{"0_W"}) << "what the view shows is the position after the move";
    EXPECT_TRUE(s.Models("e2").empty());
    ExpectPoint(s.Holder("e2").transform().position(), {4, 0, 1}, "the holder back on e2");
    // One second is longer than a whole slide, so a routine left running would have reached its
    // end by now and drawn over the board.
    s.t.Frames(60);
    EXPECT_EQ(s.Models("e4"), Strings{"0_W"}) << "the slide put down does not end again";
}

TEST(Board3DViews, EveryMoveOfTheComputersBoardSlidesAndItsEndIsReported) {
    testing_support::DevLogCapture log;
    Board3DTestScene s(Kind(Board3DKind::Computer), 0.1f);
    // The cast is unchecked and relies on the Computer kind building a Board3DAi. Change the kind
    // above and this line has to change with it.
    auto& view = static_cast<Board3DAi&>(s.view());
    int slidesEnded = 0;
    view.onSlideEnded.Add([&] { ++slidesEnded; });
    Board board = BoardFromFen(FenUtility::startFen);
    view.UpdatePosition(board);
    const Move move = FindMove(board, "e2e4");
    board.MakeMove(move);
    // The last argument asks for no slide, yet this view slides all the same and reports the end.
    // Code waiting for onSlideEnded can count on it whatever it passes here.
    view.OnMoveMade(board, move, false);
    s.t.Frames(3);  // the slide is under way
    EXPECT_TRUE(view.sliding());
    EXPECT_EQ(slidesEnded, 0);
    s.t.Frames(4);  // 0.6 s have passed
    EXPECT_EQ(s.Models("e4"), Strings{"0_W"});
    EXPECT_EQ(slidesEnded, 1);
    EXPECT_FALSE(view.sliding());
}

TEST(Board3DViews, APieceLetGoOnTheWaySlidesTheRestOfTheWayAtTheSameSpeed) {
    Board3DTestScene s({}, 0.1f);
    Board board = BoardFromFen(FenUtility::startFen);
    s.view().UpdatePosition(board);
    const Move move = FindMove(board, "e2e4");
    // Let go a fifth of a square short of e4 (two squares from e2), larger under a finger.
    s.view().DragPiece(Square("e2"), {4, 0, 2.8f}, true);
    EXPECT_FLOAT_EQ(s.Holder("e2").transform().localScale().x, Board3DView::fingerDragScale);
    board.MakeMove(move);
    // The slide starts where the drag left the holder, not on e2, so the drag has to come before
    // this call.
    s.view().OnMoveMade(board, move, true);
    EXPECT_FLOAT_EQ(s.Holder("e2").transform().localScale().x, 1) << "its own size at once";
    // Of the whole 0.6 s slide (six frames), the drop down onto e4 is left.
    s.t.Frames(2);
    // On the board 0.2 of 2 squares is left, a tenth of the way or 0.06 s, and coming down adds to
    // that. Two frames, 0.2 s, are enough for it, while a slide begun again from e2 would need
    // six.
    EXPECT_EQ(s.Models("e4"), Strings{"0_W"});
    EXPECT_TRUE(s.Models("e2").empty());
}

TEST(Board3DViews, AViewLeftDuringASlideReportsNoEnd) {
    Board3DTestScene s(Kind(Board3DKind::Computer));
    auto& view = static_cast<Board3DAi&>(s.view());
    int slidesEnded = 0;
    view.onSlideEnded.Add([&] { ++slidesEnded; });
    Board board = BoardFromFen(FenUtility::startFen);
    const Move move = FindMove(board, "e2e4");
    board.MakeMove(move);
    view.OnMoveMade(board, move, true);
    s.t.Frames(10);
    // The slide is stopped about 0.17 s in. From here on `view` refers to a destroyed object, so
    // the test reads only its own counter.
    platform::GameObject::DestroyImmediate(view.gameObject());
    // With the ten frames before, this makes 40 frames or about 0.67 s, past the time at which the
    // slide would have ended and reported.
    s.t.Frames(30);
    EXPECT_EQ(slidesEnded, 0);
}

// BoardPlus moves its models: what stands on each square after a move, as labels.
struct PlusCase {
    const char* name;
    const char* fen;
    const char* move;
    // Squares to look at after the move, each with the labels expected on its holder. An empty
    // list means the square must be bare; squares not listed are not checked.
    std::vector<std::pair<const char*, Strings>> after;
};

TEST(BoardPlus, MovesLeaveTheRightModels) {
    // The cases are the moves that touch more than a start and a target. Castling moves a second
    // model, en passant empties d5 although the pawn lands on d6, and a promotion leaves a queen
    // where a pawn arrived.
    const PlusCase cases[] = {
        {"king-side castling",
         "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         "e1g1",
         {{"g1", {"5_W"}}, {"f1", {"1_W"}}, {"h1", {}}, {"e1", {}}}},
        {"queen-side castling",
         "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         "e1c1",
         {{"c1", {"5_W"}}, {"d1", {"1_W"}}, {"a1", {}}, {"e1", {}}}},
        {"black's king-side castling",
         "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
         "e8g8",
         {{"g8", {"5_B"}}, {"f8", {"1_B"}}, {"h8", {}}}},
        {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "e5d6", {{"d6", {"0_W"}}, {"d5", {}}, {"e5", {}}}},
        {"capturing promotion", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8q", {{"b8", {"4_W"}}, {"a7", {}}}},
        {"promotion", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", {{"a8", {"4_W"}}, {"a7", {}}}},
        {"capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", {{"d5", {"0_W"}}, {"e4", {}}}},
    };
    for (const PlusCase& c : cases) {
        for (const bool animate : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (animate ? ", sliding" : ", at once"));
            Board3DTestScene s(Kind(Board3DKind::Plus));
            auto& view = static_cast<Chess::Game::BoardPlus&>(s.view());
            Board board = BoardFromFen(c.fen);
            view.UpdatePosition(board, true);
            const Move move = FindMove(board, c.move);
            board.MakeMove(move);
            view.OnMoveMade(board, move, animate);
            // The rook slides even when the king does not; a slide takes moveAnimDuration.
            s.t.Frames(20);
            // Twenty frames are about 0.33 s, more than twice the slide's 0.15 s, so the models
            // are at rest in both runs.
            for (const auto& [square, models] : c.after) EXPECT_EQ(s.Models(square), models) << square;
            for (const auto& [square, models] : c.after) {
                if (models.empty()) continue;
                // The label alone shows which holder a model belongs to. This view moves the
                // models themselves, so the model's own place is checked too: one left behind by a
                // slide would have the right holder and the wrong position.
                ExpectPoint(s.Holder(square).transform().GetChild(0).position(),
                            view.PositionFromCoord(Square(square), 0.5f),
                            std::string(square) + ": the model stands on its square");
            }
        }
    }
}

TEST(BoardPlus, TheRookSlidesBesideTheKing) {
    testing_support::DevLogCapture log;
    Board3DTestScene s(Kind(Board3DKind::Plus), 0.05f);
    auto& view = static_cast<Chess::Game::BoardPlus&>(s.view());
    Board board = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    view.UpdatePosition(board, true);
    const Move move = FindMove(board, "e1g1");
    board.MakeMove(move);
    view.OnMoveMade(board, move, true);
    s.t.Frames(2);  // 0.1 s of 0.15: both under way
    // Both models still hang on the holders they started from, so they are looked up under h1 and
    // e1. At two thirds of the way the rook is near 7 - 2 * 2/3 = 5.67 and the king near 4 + 2 *
    // 2/3 = 5.33; the bounds shut out both ends of each path.
    const float rookX = s.Holder("h1").transform().GetChild(0).position().x;
    const float kingX = s.Holder("e1").transform().GetChild(0).position().x;
    EXPECT_GT(rookX, 5.1f);
    EXPECT_LT(rookX, 6.9f) << "the rook on its way from h1 to f1";
    EXPECT_GT(kingX, 4.1f);
    EXPECT_LT(kingX, 5.9f) << "the king on its way from e1 to g1";
    const Strings lines = log.Lines();
    // Whole lines are compared, so the space at the end of the text counts.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "KingSide Castling! "), lines.end());
}

TEST(BoardPlus, SquaresAreTintedNotMarked) {
    Board3DTestScene s(Kind(Board3DKind::Plus));
    auto& view = static_cast<Chess::Game::BoardPlus&>(s.view());
    Board board = BoardFromFen(FenUtility::startFen);
    view.UpdatePosition(board, true);
    const BoardTheme3D& theme = *view.boardTheme;
    view.HighlightLegalMoves(board, Square("g1"));
    view.SelectSquare(Square("g1"));
    // f3 and h3 are the knight's two targets and both light, while g1 and g3 are dark. g3 is no
    // target and shows that its neighbours' tints do not spill over.
    EXPECT_EQ(s.Colour("f3"), theme.lightSquares.legal);
    EXPECT_EQ(s.Colour("h3"), theme.lightSquares.legal);
    EXPECT_EQ(s.Colour("g1"), theme.darkSquares.selected);
    EXPECT_EQ(s.Colour("g3"), theme.darkSquares.normal);
    const Move move = FindMove(board, "g1f3");
    board.MakeMove(move);
    view.OnMoveMade(board, move, false);
    // Start and target have different tints, and each comes from the colour set of its own square:
    // g1 is dark and f3 light. The target h3 that was not used goes back to normal in the same
    // call.
    EXPECT_EQ(s.Colour("g1"), theme.darkSquares.moveFromHighlight);
    EXPECT_EQ(s.Colour("f3"), theme.lightSquares.moveToHighlight);
    EXPECT_EQ(s.Colour("h3"), theme.lightSquares.normal);
    EXPECT_TRUE(s.Markers("f3").empty()) << "no marker objects on a tinting board";
}

}  // namespace
