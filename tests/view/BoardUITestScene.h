// A headless scene holding one flat board with a plain theme: pictures named by their piece
// name tags and marks named by their kind, so tests read what the view placed.
#pragma once

#include "TestApp.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "view/BoardUI.h"

#include <memory>
#include <string>
#include <vector>

namespace view_testing {

// All the sprites share one white texture, so the name is what tells them apart when PieceOn reads
// a square.
inline std::shared_ptr<platform::Sprite> NamedSprite(const std::string& name) {
    auto sprite = platform::Sprite::Create(platform::Texture::White(), 1);
    sprite->name = name;
    return sprite;
}

// Tags are the theme index, then the colour, then the suffix: index 4 gives "4_W" and "4_B", or
// "4_Wx" with the suffix "x". A suffix lets a test tell a second theme's pictures from the
// first's.
inline std::shared_ptr<PieceTheme> TaggedPieceTheme(const std::string& suffix = "") {
    auto theme = std::make_shared<PieceTheme>();
    for (int i = 0; i < PieceSprites::count; ++i) {
        theme->whitePieces[i] = NamedSprite(std::to_string(i) + "_W" + suffix);
        theme->blackPieces[i] = NamedSprite(std::to_string(i) + "_B" + suffix);
    }
    return theme;
}

// The name goes on both the object and its sprite; Marks reads the object's.
inline platform::GameObject& MarkTemplate(const std::string& name) {
    platform::GameObject& mark = platform::GameObject::CreateTemplate(name);
    mark.transform().SetLocalPosition({0, 0, BoardUI::markDepth});
    mark.AddComponent<platform::SpriteRenderer>().sprite = NamedSprite(name);
    return mark;
}

// The theme holds the templates by address. The names need not match the fields: moveFromHighlight
// shows up in tests as "LastMove".
inline std::shared_ptr<BoardTheme> PlainBoardTheme() {
    auto theme = std::make_shared<BoardTheme>();
    theme->lightSquares.normal = platform::Color(0.9f, 0.8f, 0.7f);
    theme->darkSquares.normal = platform::Color(0.5f, 0.3f, 0.2f);
    theme->Squares.legal = &MarkTemplate("Legal");
    theme->Squares.legalCapture = &MarkTemplate("Capture");
    theme->Squares.selected = &MarkTemplate("Selected");
    theme->Squares.moveFromHighlight = &MarkTemplate("LastMove");
    theme->Squares.check = &MarkTemplate("Check");
    return theme;
}

struct BoardScene {
    platform::testing::TestApp t;
    BoardUI* view = nullptr;

    // The scene builder captures this, so a BoardScene has to stay at the address where it was
    // built.
    explicit BoardScene(float frameTime = 0.02f)
        : t({{"Board", [this](platform::Scene&) { Build(); }}}, frameTime, 1280, 720) {
        // Loading waits for the constructor body because view is declared after t: its nullptr
        // initialiser has run by now and cannot wipe the pointer that Build sets.
        t.app->LoadFirstScene(0);
    }

    void Build() {
        platform::GameObject& object = platform::GameObject::Create("Board");
        view = &object.AddComponent<BoardUI>();
        view->pieceTheme = TaggedPieceTheme();
        view->boardTheme = PlainBoardTheme();
    }

    // The square must name an existing tile, such as "e4", since the result of Find is
    // dereferenced directly.
    platform::Transform& Tile(const std::string& square) const { return *view->transform().Find(square); }
    // The names of the marks on a square's tile, in placement order.
    std::vector<std::string> Marks(const std::string& square) const {
        std::vector<std::string> names;
        const platform::Transform& tile = Tile(square);
        // Child 0 is the piece holder, so marks start at 1: a tile with three children yields two
        // names.
        for (std::size_t i = 1; i < tile.childCount(); ++i) names.push_back(tile.GetChild(i).gameObject().name);
        return names;
    }
    // Every mark on the board as "square:name", squares from a1 to h8.
    std::vector<std::string> AllMarks() const {
        std::vector<std::string> all;
        for (int rank = 0; rank < 8; ++rank)
            for (int file = 0; file < 8; ++file) {
                // File 4 and rank 3 give "e4". Files run fastest, so b1 follows a1 and a2 comes
                // after h1.
                const std::string square{char('a' + file), char('1' + rank)};
                for (const std::string& mark : Marks(square)) all.push_back(square + ":" + mark);
            }
        return all;
    }
    // Relies on the holder being the tile's first child, the same layout that Marks skips over.
    platform::SpriteRenderer& Holder(const std::string& square) const {
        return *Tile(square).GetChild(0).gameObject().GetComponent<platform::SpriteRenderer>();
    }
    std::string PieceOn(const std::string& square) const {
        const auto& sprite = Holder(square).sprite;
        // A holder without a sprite is an empty square and reads as "".
        return sprite ? sprite->name : "";
    }
};

}  // namespace view_testing
