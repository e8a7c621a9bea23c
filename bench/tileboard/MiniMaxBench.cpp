// The frame a player waits for when the tile board's engine answers: one GetMove on the
// scene's board, by depth. Each search is repeated until at least a third of a second has
// passed (three times at least) and the average is printed, with the positions visited.
//
//   minimax_bench [MAX_DEPTH]   (6 when not given: the deepest the difficulty slider offers)
#include "core/Stopwatch.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/MiniMax.h"
#include "tileboard/TileDiagram.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tileboard;

struct Position {
    const char* name;
    const char* diagram;
};

const Position kPositions[] = {
    {"start", TileDiagram::kStart},
    {"middle game", "r1bq1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R1BQ1RK1"},
    // Open lines and pieces en prise: many captures to look at.
    {"open tactics", "r2qr1k1/pp3ppp/2n2n2/2bpp3/4P1b1/2NP1N2/PPP1BPPP/R1BQ1RK1"},
    {"queen ending", "6k1/5ppp/8/3q4/8/2Q5/5PPP/6K1"},
};

// Piece objects on the board's tiles, as the scene has them; a pawn off its first row has moved.
void Arrange(const char* diagram) {
    BoardManager& board = BoardManager::Instance();
    board.SetupBoard();
    board.Clear();
    for (const PlacedPiece& p : TileDiagram::Read(diagram)) {
        platform::GameObject& object = platform::GameObject::Create(BoardManager::TileName(p.x, p.y));
        ChessPiece& piece = object.AddComponent<ChessPiece>();
        piece.type = p.kind;
        piece.team = p.team;
        piece.chessPosition = {static_cast<float>(p.x), static_cast<float>(p.y)};
        piece.hasMoved = p.kind == PieceType::PAWN && p.y != (p.team == PlayerTeam::WHITE ? 1 : 6);
        board.board[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)].currentPiece = &piece;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int maxDepth = argc > 1 ? std::atoi(argv[1]) : 6;
    platform::ApplicationSettings settings;
    settings.scenes = {{"Bench", nullptr}};
    platform::Application app(platform::CreateHeadlessBackend().backend, std::move(settings));
    // The search's log lines (a trial capture of Black's king) are counted, not printed.
    long kingLines = 0;
    platform::SetLogSink([&kingLines](platform::LogKind, const std::string&) { ++kingLines; });

    std::printf("%-13s %5s %10s %12s %12s %10s\n", "position", "depth", "ms/move", "positions", "positions/s",
                "log lines");
    for (const Position& position : kPositions) {
        app.LoadFirstScene(0);
        Arrange(position.diagram);
        for (int depth = 2; depth <= maxDepth; ++depth) {
            MiniMax engine;
            engine.SetMaxDepth(depth);
            Stopwatch watch;
            int runs = 0;
            kingLines = 0;
            while (runs < 3 || watch.ElapsedMilliseconds() < 333) {
                watch.Start();
                engine.GetMove();
                watch.Stop();
                ++runs;
            }
            const double ms = static_cast<double>(watch.ElapsedMilliseconds()) / runs;
            const double nodes = static_cast<double>(engine.lastNodeCount());
            std::printf("%-13s %5d %10.2f %12.0f %12.0f %10ld\n", position.name, depth, ms, nodes,
                        ms > 0 ? nodes / ms * 1000 : 0.0, kingLines / runs);
        }
    }
    BoardManager::Instance().Clear();
    return 0;
}
