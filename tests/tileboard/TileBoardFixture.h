// Pieces on the tile board for engine tests: a headless application with an empty scene and a
// diagram in the placement notation of FEN, the row y = 7 first ("4k3/8/.../4K3"). Upper case
// is White. A pawn away from its starting row has moved.
#pragma once

#include "platform/Application.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/TileDiagram.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tileboard::testing {

class TileBoardFixture : public ::testing::Test {
protected:
    TileBoardFixture() {
        platform::ApplicationSettings settings;
        settings.scenes = {{"Empty", nullptr}};
        settings.simulatedFrameTime = 1.0f / 60;
        app = std::make_unique<platform::Application>(platform::CreateHeadlessBackend().backend, std::move(settings));
        app->LoadFirstScene(0);
        board().Clear();
    }
    ~TileBoardFixture() override { board().Clear(); }

    static BoardManager& board() { return BoardManager::Instance(); }
    static TileData& Tile(int x, int y) {
        return board().board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

    ChessPiece& Put(PieceType kind, PlayerTeam team, int x, int y, bool hasMoved = false) {
        platform::GameObject& object = platform::GameObject::Create(BoardManager::TileName(x, y));
        ChessPiece& piece = object.AddComponent<ChessPiece>();
        piece.type = kind;
        piece.team = team;
        piece.chessPosition = {static_cast<float>(x), static_cast<float>(y)};
        piece.moveTo = piece.chessPosition;
        piece.hasMoved = hasMoved;
        Tile(x, y).currentPiece = &piece;
        return piece;
    }

    void Arrange(const std::string& diagram) {
        board().SetupBoard();  // fresh tiles
        board().Clear();
        for (const PlacedPiece& p : TileDiagram::Read(diagram)) {
            const int startRow = p.team == PlayerTeam::WHITE ? 1 : 6;
            Put(p.kind, p.team, p.x, p.y, p.kind == PieceType::PAWN && p.y != startRow);
        }
    }

    std::unique_ptr<platform::Application> app;
};

}  // namespace tileboard::testing
