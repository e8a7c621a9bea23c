// The flat board view: its geometry in both perspectives, square colours, picking, marks,
// piece pictures and the slide of a move, on the headless backend.
#include "BoardUITestScene.h"
#include "ChessHelpers.h"
#include "ExpectPoint.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::Vector3;
using testing_support::BoardFromFen;
using testing_support::FindMove;
using view_testing::BoardScene;
using view_testing::ExpectPoint;
using Strings = std::vector<std::string>;

// Turns a name into file and rank counted from 0: "e2" gives (4, 1). Nothing is checked, so the
// name must be a small letter a to h followed by a digit 1 to 8.
Coord Square(const char* name) { return Coord(name[0] - 'a', name[1] - '1'); }

TEST(BoardUI, SquareCentresInBothPerspectives) {
    BoardScene s;
    struct Case {
        bool whiteIsBottom;
        const char* square;
        Vector3 centre;
    };
    // The board is centred on the origin with squares one unit wide, so a centre is (file - 3.5,
    // rank - 3.5). For e2 that is (0.5, -2.5). With black at the bottom file and rank are taken
    // from 7 first: (3 - 3.5, 6 - 3.5) = (-0.5, 2.5).
    const Case cases[] = {
        {true, "a1", {-3.5f, -3.5f, 0}}, {true, "h8", {3.5f, 3.5f, 0}},    {true, "e2", {0.5f, -2.5f, 0}},
        {false, "a1", {3.5f, 3.5f, 0}},  {false, "h8", {-3.5f, -3.5f, 0}}, {false, "e2", {-0.5f, 2.5f, 0}},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.square) + (c.whiteIsBottom ? " white at the bottom" : " black at the bottom");
        // One scene serves all the cases, so the call also has to move a board that was already
        // laid out the other way.
        s.view->SetPerspective(c.whiteIsBottom);
        ExpectPoint(s.view->PositionFromCoord(Square(c.square), 0), c.centre, what);
        ExpectPoint(s.Tile(c.square).position(), c.centre, what + ": tile");
        // Turning the board changes x and y only; the holder keeps its depth relative to the tile
        // in both perspectives.
        ExpectPoint(s.Holder(c.square).transform().position(), c.centre + Vector3(0, 0, BoardUI::pieceDepth),
                    what + ": piece holder");
    }
}

TEST(BoardUI, TilesAreNamedQuadsWithAPieceHolderFirst) {
    BoardScene s;
    for (int square = 0; square < 64; ++square) {
        const std::string name = BoardRepresentation::SquareNameFromIndex(square);
        const platform::Transform& tile = s.Tile(name);
        // A fresh tile has its holder and nothing else. The check ends the test when it fails,
        // since the lines below read child 0.
        ASSERT_EQ(tile.childCount(), 1u) << name;
        EXPECT_EQ(tile.GetChild(0).gameObject().name, "Piece") << name;
        EXPECT_NEAR(tile.GetChild(0).localScale().x, 0.3f, 1e-6f) << name;
        const Coord c = BoardRepresentation::CoordFromIndex(square);
        // The table is indexed by file and then rank, while the square index runs along the ranks.
        // Swapping the two would colour a1 and h8 correctly and still mix up the squares off that
        // diagonal.
        EXPECT_EQ(s.view->squareRenderers[c.fileIndex][c.rankIndex].get(),
                  tile.gameObject().GetComponent<platform::MeshRenderer>());
    }
}

TEST(BoardUI, CornerSquaresTakeTheirColours) {
    BoardScene s;
    const platform::Color light = s.view->boardTheme->lightSquares.normal;
    const platform::Color dark = s.view->boardTheme->darkSquares.normal;
    // A square is dark when file plus rank, counted from 0, is even: a1 gives 0, d4 gives 6 and h8
    // gives 14. h1, a8 and e4 each give 7 and are light.
    const std::pair<const char*, platform::Color> cases[] = {{"a1", dark},  {"h8", dark},  {"a8", light},
                                                             {"h1", light}, {"e4", light}, {"d4", dark}};
    for (const auto& [square, colour] : cases) {
        const Coord c = Square(square);
        EXPECT_EQ(s.view->squareRenderers[c.fileIndex][c.rankIndex]->material().color, colour) << square;
    }
}

TEST(BoardUI, PointsMapToSquaresOnlyOverTheBoard) {
    BoardScene s;
    struct Case {
        bool whiteIsBottom;
        Vector3 point;
        bool onBoard;
        Coord square;
    };
    // Adding 4 and rounding down names the square: (0.2, -1.7) gives 4.2 and 2.3, so (4, 2), e3;
    // turned round it is (7 - 4, 7 - 2) = (3, 5), d6. Rounding towards zero would not do, as -4.5
    // gives -0.5 and would count as the a-file. The left and lower edges belong to the board, the
    // right and upper ones, where 4 + 4 = 8, do not.
    const Case cases[] = {
        {true, {-3.5f, -3.5f, 0}, true, Square("a1")},
        {false, {-3.5f, -3.5f, 0}, true, Square("h8")},
        {true, {3.99f, 3.99f, -5}, true, Square("h8")},  // depth does not matter
        {true, {-4.0f, -4.0f, 0}, true, Square("a1")},   // the lower-left corner is on a1
        {true, {0.2f, -1.7f, 0}, true, Square("e3")},
        {false, {0.2f, -1.7f, 0}, true, Square("d6")},
        // Beyond any edge is off the board: left and below as well as right and above.
        {true, {-4.5f, 0, 0}, false, Coord(-1, 4)},
        {true, {0, -4.01f, 0}, false, Coord(4, -1)},
        {true, {4.0f, 0, 0}, false, Coord(8, 4)},
        {true, {0, 4.0f, 0}, false, Coord(4, 8)},
        {false, {-4.5f, 0, 0}, false, Coord(8, 3)},
        {false, {4.0f, 0, 0}, false, Coord(-1, 3)},
    };
    for (const Case& c : cases) {
        // The field is set without SetPerspective, so the tiles stay where they are. The answer
        // depends on the flag and the point alone.
        s.view->whiteIsBottom = c.whiteIsBottom;
        // The start value lies far from any expected square, which shows that the call writes the
        // coordinate even when it returns false.
        Coord square(99, 99);
        EXPECT_EQ(s.view->TryGetSquareUnderMouse(c.point, square), c.onBoard) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(square, c.square) << c.point.x << ", " << c.point.y;
    }
}

TEST(BoardUI, ARayFromTheCameraHitsTheTileWhosePositionNamesTheSquare) {
    BoardScene s;
    platform::GameObject& cameraObject = platform::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 0, -10});
    platform::Camera& camera = cameraObject.AddComponent<platform::Camera>();
    // Without perspective the rays run parallel to the view direction, so the point on screen
    // alone decides which tile is hit.
    camera.orthographic = true;
    camera.orthographicSize = 5;
    for (const bool whiteIsBottom : {true, false}) {
        s.view->SetPerspective(whiteIsBottom);
        for (const char* name : {"a1", "e4", "h8", "b7"}) {
            // The aim is 0.3 off the centre in both directions, still inside a tile that reaches
            // 0.5 each way. The tile is therefore found by its surface, not just at its middle.
            const Vector3 screen =
                camera.WorldToScreenPoint(s.view->PositionFromCoord(Square(name), 0) + Vector3(0.3f, -0.3f, 0));
            platform::RaycastHit hit;
            ASSERT_TRUE(platform::Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y}), hit)) << name;
            EXPECT_EQ(hit.gameObject().name, name);
            Coord square;
            // The square is read from the position of the object hit, not from the point of the
            // hit. That works only while tiles stand exactly on their squares' centres.
            EXPECT_TRUE(s.view->TryGetSquareUnderMouse(hit.gameObject().transform().position(), square));
            EXPECT_EQ(square, Square(name)) << name << (whiteIsBottom ? "" : " from black's side");
        }
    }
}

TEST(BoardUI, PicturesFollowTheBoardAndNameTheirPieces) {
    BoardScene s;
    Board board = BoardFromFen(FenUtility::startFen);
    s.view->UpdatePosition(board);
    // The digit is the kind and the letter the side: 0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen,
    // 5 king. Queen and king are checked for both sides because they are easily swapped.
    const std::pair<const char*, const char*> cases[] = {
        {"a1", "1_W"}, {"b1", "2_W"}, {"c1", "3_W"}, {"d1", "4_W"}, {"e1", "5_W"},
        {"e2", "0_W"}, {"d8", "4_B"}, {"e8", "5_B"}, {"g7", "0_B"}, {"e4", ""},
    };
    for (const auto& [square, tag] : cases) {
        // The picture shown and the tag the view reports are compared with the same text, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(s.PieceOn(square), tag) << square;
        EXPECT_EQ(s.view->PieceNameTagAt(BoardRepresentation::IndexFromCoord(Square(square))), tag) << square;
    }
}

TEST(BoardUI, ANewPieceSetKeepsEverySquaresPiece) {
    BoardScene s;
    Board board = BoardFromFen("4k3/8/8/3q4/8/8/4P3/4K3 w - - 0 1");
    s.view->UpdatePosition(board);
    // No position is passed with the new set, so the view has to find out by itself which piece
    // stands on each square. The suffix in the names tells the new pictures from the old ones.
    s.view->SetPieceTheme(view_testing::TaggedPieceTheme(" at 64 px"));
    EXPECT_EQ(s.PieceOn("d5"), "4_B at 64 px");
    EXPECT_EQ(s.PieceOn("e2"), "0_W at 64 px");
    EXPECT_EQ(s.PieceOn("d4"), "");
}

TEST(BoardUI, ThemeIndexingAndUnknownPieceCodes) {
    const auto theme = view_testing::TaggedPieceTheme();
    const char* order[] = {"0_W", "1_W", "2_W", "3_W", "4_W", "5_W"};
    for (int i = 0; i < PieceSprites::count; ++i) EXPECT_EQ(theme->whitePieces[i]->name, order[i]);
    // The index is checked at both ends: 6 is one past the last of the six pictures, and -1 in the
    // next line lies before the first.
    EXPECT_THROW(theme->whitePieces[6], std::out_of_range);
    EXPECT_THROW(theme->blackPieces[-1], std::out_of_range);

    // The capture begins after the index checks, so the texts compared below come from
    // GetPieceSprite.
    platform::LogCapture log;
    EXPECT_EQ(theme->GetPieceSprite(Piece::Knight)->name, "2_B") << "no colour bits: the black set";
    EXPECT_EQ(theme->GetPieceSprite(Piece::None), nullptr);
    EXPECT_EQ(theme->GetPieceSprite(4 | Piece::White), nullptr);
    // A colour without a kind is not an empty square: its code is 16, so it is logged, as 8 + 4 =
    // 12 was before it. Both give no sprite.
    EXPECT_EQ(theme->GetPieceSprite(Piece::Black), nullptr);
    EXPECT_EQ(log.Texts(), (Strings{"12", "16"})) << "codes of no kind are logged, an empty square is not";
}

TEST(BoardUI, TheLastMoveIsMarkedOnItsTwoSquares) {
    BoardScene s;
    s.view->ResetSquareColours(true);
    EXPECT_TRUE(s.AllMarks().empty()) << "no move yet, no marks";

    Board board = BoardFromFen(FenUtility::startFen);
    const Move move = FindMove(board, "e2e4");
    board.MakeMove(move);
    // Without a slide the work is done inside the call: no frame runs before the marks and the
    // picture on e4 are checked. The position was not shown before either, so the call draws the
    // pieces from the board it is given.
    s.view->OnMoveMade(board, move, false);
    EXPECT_EQ(s.view->lastMadeMove, move);
    EXPECT_EQ(s.AllMarks(), (Strings{"e2:LastMove", "e4:LastMove"}));
    EXPECT_EQ(s.PieceOn("e4"), "0_W");
    // A reset puts the marks in place of the old ones. If it only added, each square would be
    // marked twice here.
    s.view->ResetSquareColours(true);
    EXPECT_EQ(s.AllMarks(), (Strings{"e2:LastMove", "e4:LastMove"}));
    s.view->ResetSquareColours(false);
    EXPECT_TRUE(s.AllMarks().empty());
}

TEST(BoardUI, AKingInCheckIsMarkedThroughEveryResetUntilThePositionHasNone) {
    BoardScene s;
    Board board = BoardFromFen("4k3/8/8/8/8/8/4q3/4K3 w - - 0 1");
    s.view->UpdatePosition(board);
    // The argument decides about the last move only. The check is marked although it is false.
    s.view->ResetSquareColours(false);
    EXPECT_EQ(s.AllMarks(), Strings{"e1:Check"}) << "the white king, in check";
    // The black queen on e2 has no protector, so the king may take it, and that removes the one
    // piece giving check.
    const Move move = FindMove(board, "e1e2");
    board.MakeMove(move);
    s.view->OnMoveMade(board, move, false);
    EXPECT_EQ(s.AllMarks(), (Strings{"e1:LastMove", "e2:LastMove"})) << "the queen taken: no check";
    // The view still remembers e1e2 as the last move, and here a rook on h1 attacks the king along
    // the first rank. So e1 earns two marks, the last move's first.
    s.view->UpdatePosition(BoardFromFen("4k3/8/8/8/8/8/8/4K2r w - - 0 1"));
    s.view->DeselectSquare(Square("e1"));
    EXPECT_EQ(s.Marks("e1"), (Strings{"LastMove", "Check"})) << "the last move's square, now a king in check";
    // The rook still attacks the white king, but with the black king gone the position is not
    // tested for check at all. Passing false below drops the last move's marks too, which leaves
    // the board bare.
    s.view->UpdatePosition(BoardFromFen("8/8/8/8/8/8/8/4K2r w - - 0 1"));
    s.view->ResetSquareColours(false);
    EXPECT_TRUE(s.AllMarks().empty()) << "a position without both kings has no check";
}

TEST(BoardUI, SelectionAndLegalTargets) {
    // White: knight b1, pawn e5 beside black's d5 pawn (en passant), pawn g7 before h8's rook.
    const char* fen = "4k2r/6P1/8/3pP3/8/8/8/1N2K3 w - d6 0 2";
    struct Case {
        const char* from;
        bool showLegalMoves;
        Strings marks;
    };
    // The table lists all marks on the board. Each row has b1:Selected because the test selects b1
    // whatever square the moves are shown for, so the two calls are seen to work independently.
    const Case cases[] = {
        {"b1", true, {"a3:Legal", "c3:Legal", "d2:Legal", "b1:Selected"}},
        {"e5", true, {"e6:Legal", "d6:Capture", "b1:LastMove", "b1:Selected"}},
        // Four promotions by a push and four by capture: one mark each.
        {"g7", true, {"g8:Legal", "h8:Capture", "b1:Selected"}},
        {"e5", false, {"b1:Selected"}},
        {"e4", true, {"b1:Selected"}},  // an empty square has no moves
    };
    for (const Case& c : cases) {
        // Each case gets a fresh scene, or marks from the case before could be counted in.
        BoardScene s;
        Board board = BoardFromFen(fen);
        // The switch silences the targets only; the selected square is marked either way.
        s.view->showLegalMoves = c.showLegalMoves;
        s.view->HighlightLegalMoves(board, Square(c.from));
        s.view->SelectSquare(Square("b1"));
        Strings marks = s.AllMarks();
        Strings expected = c.marks;
        // Both lists are sorted because the order of the marks is not what is tested here.
        std::sort(marks.begin(), marks.end());
        std::erase(expected, "b1:LastMove");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(marks, expected) << c.from;
    }
}

TEST(BoardUI, DeselectingKeepsOnlyTheLastMove) {
    BoardScene s;
    Board board = BoardFromFen(FenUtility::startFen);
    const Move move = FindMove(board, "g1f3");
    board.MakeMove(move);
    s.view->OnMoveMade(board, move, false);
    s.view->HighlightLegalMoves(board, Square("b8"));
    s.view->SelectSquare(Square("b8"));
    // Two marks for g1 and f3, two for the knight's targets a6 and c6, and one for the selected b8
    // make five. The move was made first, so it is black's turn and b8 has moves to show.
    EXPECT_EQ(s.AllMarks().size(), 5u);
    s.view->DeselectSquare(Square("h5"));  // the square does not matter
    EXPECT_EQ(s.AllMarks(), (Strings{"g1:LastMove", "f3:LastMove"}));
}

TEST(BoardUI, TurningTheBoardMovesEverythingAndMarksTheLastMoveOnce) {
    BoardScene s;
    Board board = BoardFromFen(FenUtility::startFen);
    const Move move = FindMove(board, "d2d4");
    board.MakeMove(move);
    s.view->OnMoveMade(board, move, false);
    s.view->SetPerspective(false);
    EXPECT_FALSE(s.view->whiteIsBottom);
    EXPECT_EQ(s.AllMarks(), (Strings{"d2:LastMove", "d4:LastMove"}));
    // d4 is (3, 3), which turned round lies at x = 4 - 3.5 = 0.5 and y = 4 - 3.5 = 0.5.
    ExpectPoint(s.Holder("d4").transform().position(), {-(3 - 3.5f), (7 - 3) - 3.5f, BoardUI::pieceDepth}, "d4");
    // The field alone moves nothing; ResetSquarePositions then lays the tiles out for it. The
    // marks have to come through this second route once each as well.
    s.view->whiteIsBottom = true;
    s.view->ResetSquarePositions();
    ExpectPoint(s.Tile("d4").position(), {3 - 3.5f, 3 - 3.5f, 0}, "d4 back");
    EXPECT_EQ(s.AllMarks(), (Strings{"d2:LastMove", "d4:LastMove"}));
}

TEST(BoardUI, DraggingLiftsAPieceLargerUnderAFingerAndResettingPutsItBack) {
    BoardScene s;
    const float size = BoardUI::pieceHolderScale;
    s.view->DragPiece(Square("g1"), {1.2f, -0.4f, 7}, false);
    // The depth of the given point, 7, is not used: a carried piece is placed at pieceDragDepth
    // whatever depth it comes with.
    ExpectPoint(s.Holder("g1").transform().position(), {1.2f, -0.4f, BoardUI::pieceDragDepth}, "dragged");
    EXPECT_FLOAT_EQ(s.Holder("g1").transform().localScale().x, size) << "its own size under the mouse";
    s.view->DragPiece(Square("g1"), {1.5f, -0.4f, 7}, true);
    // The factor applies to the resting size. If it were applied to the present size instead, a
    // drag of many frames would make the piece grow without end.
    EXPECT_FLOAT_EQ(s.Holder("g1").transform().localScale().x, size * BoardUI::fingerDragScale) << "under a finger";
    // Both things a drag changes have to be undone: g1 is (6, 0), so the holder returns to (2.5,
    // -3.5), and its size goes back with it.
    s.view->ResetPiecePosition(Square("g1"));
    ExpectPoint(s.Holder("g1").transform().position(), {2.5f, -3.5f, BoardUI::pieceDepth}, "put back");
    EXPECT_FLOAT_EQ(s.Holder("g1").transform().localScale().x, size);

    // A ray from the camera's side meets the board's plane where the carried piece is drawn.
    platform::Vector3 point;
    // From z = -10 straight along z the ray meets the plane z = 0 after ten units with x and y
    // unchanged. A ray along the plane has no such point, and one pointing away has it behind its
    // start; both give false.
    ASSERT_TRUE(s.view->CarryPoint({{0.5f, 1.5f, -10}, {0, 0, 1}}, point));
    ExpectPoint(point, {0.5f, 1.5f, 0}, "on the plane");
    EXPECT_FALSE(s.view->CarryPoint({{0.5f, 1.5f, -10}, {1, 0, 0}}, point)) << "a ray along the plane";
    EXPECT_FALSE(s.view->CarryPoint({{0.5f, 1.5f, -10}, {0, 0, -1}}, point)) << "a ray away from it";
}

TEST(BoardUI, APieceLetGoOnTheWaySlidesTheRestOfTheWayAtTheSameSpeed) {
    BoardScene s;  // 0.02 s frames
    Board board = BoardFromFen(FenUtility::startFen);
    s.view->UpdatePosition(board);
    const Move move = FindMove(board, "e2e4");
    // Let go a quarter of a square short of e4 (e2 to e4 is two squares), and a little larger
    // under a finger.
    s.view->DragPiece(Square("e2"), {0.5f, -0.75f, 0}, true);
    board.MakeMove(move);
    // The rest of the way is measured from the holder's present place, so the drag has to be left
    // as it is until this call; a reset in between would bring back the whole slide.
    s.view->OnMoveMade(board, move, true);
    EXPECT_FLOAT_EQ(s.Holder("e2").transform().localScale().x, BoardUI::pieceHolderScale) << "its size at once";
    // An eighth of the slide is left: 0.15 / 8 s, done within the first frame.
    s.t.Frames(1);
    // One frame of 0.02 s is just more than the 0.01875 s left. A slide timed for the whole way
    // would still have the pawn under e2 here.
    EXPECT_EQ(s.PieceOn("e4"), "0_W");
    EXPECT_EQ(s.PieceOn("e2"), "");
}

TEST(BoardUI, AMoveSlidesForAFewFramesThenTheBoardIsRedrawn) {
    BoardScene s;  // 0.02 s frames
    Board board = BoardFromFen("4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1");
    s.view->UpdatePosition(board);
    const Move move = FindMove(board, "d1d5");
    board.MakeMove(move);
    s.view->OnMoveMade(board, move, true);
    EXPECT_EQ(s.view->lastMadeMove, move);
    // The target d5 gets its mark only with the landing, when the whole board is drawn again.
    EXPECT_EQ(s.AllMarks(), (Strings{"d1:LastMove"})) << "the start square is marked at once";

    s.t.Frames(4);  // t = 0.08 / 0.15
    const float t = 0.08f / 0.15f;
    // Four squares at 0.08 / 0.15 = 0.533 of the time put the queen at y = -3.5 + 2.13 = -1.37.
    // The pace is even, so the exact point can be checked.
    ExpectPoint(s.Holder("d1").transform().position(), {-0.5f, -3.5f + 4 * t, BoardUI::pieceDragDepth},
                "in flight, in front of the resting pieces");
    EXPECT_EQ(s.PieceOn("d5"), "0_B") << "the piece taken stays until the slide ends";
    EXPECT_EQ(s.PieceOn("d1"), "4_W");

    // Seven frames make 0.14 s, just short of 0.15; the eighth makes 0.16 and ends the slide.
    s.t.Frames(3);  // t = 0.933: still on its way
    EXPECT_EQ(s.PieceOn("d5"), "0_B");
    s.t.Frames(1);  // t passes 1
    EXPECT_EQ(s.PieceOn("d5"), "4_W");
    EXPECT_EQ(s.PieceOn("d1"), "");
    ExpectPoint(s.Holder("d1").transform().position(), {-0.5f, -3.5f, BoardUI::pieceDepth}, "back at rest");
    EXPECT_EQ(s.AllMarks(), (Strings{"d1:LastMove", "d5:LastMove"}));
}

TEST(BoardUI, OneLongFrameEndsTheSlide) {
    // A frame of 0.2 s is longer than the slide, so t jumps straight to 1.33. The piece must land
    // on e4 at y = -0.5 and not be carried on to about 0.17.
    BoardScene s(0.2f);
    Board board = BoardFromFen(FenUtility::startFen);
    s.view->UpdatePosition(board);
    const Move move = FindMove(board, "e2e4");
    board.MakeMove(move);
    // The slide is started directly here, without OnMoveMade, so the last move has to be stored
    // first: the marks at the end are drawn from it.
    s.view->lastMadeMove = move;
    s.view->StartRoutine(s.view->AnimateMove(move, board));
    s.t.Frames(1);
    EXPECT_EQ(s.PieceOn("e4"), "0_W");
    EXPECT_EQ(s.PieceOn("e2"), "");
    EXPECT_EQ(s.AllMarks(), (Strings{"e2:LastMove", "e4:LastMove"}));
}

TEST(BoardUI, ASlideFromTheLastMovesTargetMarksThatSquareOnce) {
    BoardScene s;
    Board board = BoardFromFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    // Square indices grow by 8 from rank to rank, so e1 + 8 is e2 and e1 + 24 is e4. The moves are
    // built by hand and not made on the board, since only the marks matter here.
    s.view->OnMoveMade(board, Move(BoardRepresentation::e1 + 8, BoardRepresentation::e1 + 24), false);  // e2e4
    s.view->OnMoveMade(board, Move(BoardRepresentation::e1 + 24, BoardRepresentation::e1 + 32), true);  // e4e5
    // e4 was marked as the target of the first move, and the slide marks it again as its start. No
    // frame has run yet, so this is the state at the very beginning of the slide.
    EXPECT_EQ(s.Marks("e4"), (Strings{"LastMove"}));
}

}  // namespace
