// Scene data of the tile board. World: tile (x, y) at (x, y, 0), the camera on the negative z
// side looking along +z. Sprites draw by sorting order (tiles, frame letters, fills, rings,
// pieces, dots); colliders are thin, and the markers stand nearer the camera than the pieces,
// so a tap on a capture marker reaches the marker, not the piece under it. HUD sizes are in
// 1920x1080 canvas units.
#include "tileboard/TileBoardScene.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/GameManagerNew.h"
#include "tileboard/OverlayCheck.h"
#include "tileboard/SwapBox.h"
#include "tileboard/TileBoardArt.h"
#include "tileboard/TileBoardLayout.h"
#include "tileboard/TileDiagram.h"
#include "tileboard/UIManager.h"

#include <array>
#include <memory>
#include <string>

namespace tileboard {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Label;
using platform::RectTransform;
using platform::SpriteRenderer;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vector2;
using platform::Vector3;

// Colours: a calm warm board in a dark wooden frame on a dark slate, and one accent for the HUD.
constexpr Color kBackground = Color::FromBytes(34, 36, 41);
constexpr Color kLightTile = Color::FromBytes(238, 217, 182);
constexpr Color kDarkTile = Color::FromBytes(182, 136, 96);
constexpr Color kFrame = Color::FromBytes(94, 62, 40);
constexpr Color kFrameLetters = Color::FromBytes(236, 214, 180);
constexpr Color kAccent = Color::FromBytes(236, 178, 72);
constexpr Color kText = Color::FromBytes(238, 232, 222);
constexpr Color kDimText = Color::FromBytes(168, 162, 154);
constexpr Color kButton = Color::FromBytes(236, 229, 216);
constexpr Color kButtonText = Color::FromBytes(43, 38, 34);
constexpr Color kMoveDot = Color(0.12f, 0.10f, 0.08f, 0.30f);
constexpr Color kCaptureRing = Color::FromBytes(196, 64, 46, 215);
constexpr Color kSelected = kAccent.WithAlpha(0.50f);
constexpr Color kLastMove = Color::FromBytes(214, 206, 92, 120);

constexpr float kFrameWidth = 0.55f;
constexpr float kLetterHeight = 0.3f;
// Letters and pieces are drawn for a square this many pixels wide (a 1080-pixel-high screen).
constexpr int kPixelsPerSquare = 112;
constexpr int kPiecePixels = 160;

// Depths: nearer the camera is smaller z.
constexpr float kPieceZ = -0.1f;
constexpr float kMarkerZ = -0.3f;
constexpr Vector3 kThinBox{1, 1, 0.02f};

// Sorting orders.
constexpr int kTileOrder = 0;
constexpr int kLetterOrder = 1;
constexpr int kFillOrder = 2;
constexpr int kRingOrder = 3;
constexpr int kPieceOrder = 5;
constexpr int kDotOrder = 6;

SpriteRenderer& Picture(GameObject& object, std::shared_ptr<platform::Sprite> sprite, int order,
                        Color color = Color::White()) {
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    renderer.color = color;
    return renderer;
}

GameObject& Sprite(const std::string& name, Transform* parent, Vector3 at, Vector3 scale,
                   std::shared_ptr<platform::Sprite> sprite, int order, Color color = Color::White()) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetPosition(at);
    object.transform().SetLocalScale(scale);
    Picture(object, std::move(sprite), order, color);
    return object;
}

platform::Camera& MakeCamera() {
    GameObject& object = GameObject::Create("Main Camera");
    object.tag = "MainCamera";
    object.transform().SetPosition({3.5f, 3.5f, -10});
    platform::Camera& camera = object.AddComponent<platform::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = TileBoardLayout::kBoardUnits / 2;
    camera.backgroundColor = kBackground;
    return camera;
}

// The board object tagged "ChessBoard": the tiles, the frame and its coordinates.
OverlayCheck& MakeBoard() {
    GameObject& board = GameObject::Create("Board");
    board.tag = OverlayCheck::kTag;
    Transform& root = board.transform();
    const auto square = TileBoardArt::Square();
    const float frameSize = 8 + 2 * kFrameWidth;
    Sprite("Frame", &root, {3.5f, 3.5f, 0.05f}, {frameSize, frameSize, 1}, square, kTileOrder - 1, kFrame);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const bool light = (x + y) % 2 == 1;  // a1 is dark
            Sprite("Tile " + std::to_string(x) + " " + std::to_string(y), &root,
                   {static_cast<float>(x), static_cast<float>(y), 0}, {1, 1, 1}, square, kTileOrder,
                   light ? kLightTile : kDarkTile);
        }
    }
    const float edge = -0.5f - kFrameWidth / 2;
    for (int i = 0; i < 8; ++i) {
        const auto at = static_cast<float>(i);
        Sprite(std::string("File ") + static_cast<char>('a' + i), &root, {at, edge, 0}, {1, 1, 1},
               TileBoardArt::Letter(static_cast<char32_t>('a' + i), kLetterHeight, kFrameLetters, kPixelsPerSquare),
               kLetterOrder);
        Sprite(std::string("Rank ") + static_cast<char>('1' + i), &root, {edge, at, 0}, {1, 1, 1},
               TileBoardArt::Letter(static_cast<char32_t>('1' + i), kLetterHeight, kFrameLetters, kPixelsPerSquare),
               kLetterOrder);
    }
    return board.AddComponent<OverlayCheck>();
}

// A marker that takes a press (a move target) has a collider and a SwapBox.
GameObject& MarkerTemplate(const std::string& name, const char* tag, std::shared_ptr<platform::Sprite> sprite,
                           int order, Color color, bool takesPresses) {
    GameObject& marker = GameObject::CreateTemplate(name);
    marker.tag = tag;
    marker.transform().SetPosition({0, 0, kMarkerZ});
    Picture(marker, std::move(sprite), order, color);
    if (takesPresses) {
        marker.AddComponent<platform::BoxCollider>().size = kThinBox;
        marker.AddComponent<SwapBox>();
    }
    return marker;
}

void MakeMarkers(OverlayCheck& overlay) {
    overlay.moveHighlight = MarkerTemplate("Move Marker", OverlayCheck::kHighlightTag,
                                           TileBoardArt::Disc(0.17f, kMoveDot), kDotOrder, Color::White(), true);
    overlay.killHighlight = MarkerTemplate("Capture Marker", OverlayCheck::kHighlightTag,
                                           TileBoardArt::Ring(0.41f, 0.49f, kCaptureRing), kRingOrder, Color::White(),
                                           true);
    overlay.selectHighlight = MarkerTemplate("Selection Marker", OverlayCheck::kHighlightTag, TileBoardArt::Square(),
                                             kFillOrder, kSelected, false);
    overlay.lastHighlight = MarkerTemplate("Last Move Marker", OverlayCheck::kLastMoveTag, TileBoardArt::Square(),
                                           kFillOrder, kLastMove, false);
}

std::shared_ptr<platform::Sprite> PieceSprite(PieceType kind, PlayerTeam team) {
    return TileBoardArt::Piece(kind, team, kPiecePixels);
}

GameManagerNew& MakeController() {
    GameObject& object = GameObject::Create("Game Controller");
    object.tag = GameManagerNew::kTag;
    GameManagerNew& controller = object.AddComponent<GameManagerNew>();
    controller.queen_White = PieceSprite(PieceType::QUEEN, PlayerTeam::WHITE);
    controller.queen_Black = PieceSprite(PieceType::QUEEN, PlayerTeam::BLACK);
    controller.pawn_White = PieceSprite(PieceType::PAWN, PlayerTeam::WHITE);
    controller.pawn_Black = PieceSprite(PieceType::PAWN, PlayerTeam::BLACK);
    return controller;
}

// The 32 pieces of the start position, each on an object named after its tile.
void MakePieces() {
    for (const PlacedPiece& placed : TileDiagram::Read(TileDiagram::kStart)) {
        GameObject& object = GameObject::Create(BoardManager::TileName(placed.x, placed.y));
        const Vector2 tile{static_cast<float>(placed.x), static_cast<float>(placed.y)};
        object.transform().SetPosition({tile.x, tile.y, kPieceZ});
        Picture(object, PieceSprite(placed.kind, placed.team), kPieceOrder);
        object.AddComponent<platform::BoxCollider>().size = kThinBox;
        ChessPiece& piece = object.AddComponent<ChessPiece>();
        piece.type = placed.kind;
        piece.team = placed.team;
        piece.chessPosition = tile;
        piece.moveTo = tile;
    }
}

// HUD helpers: children of a group, placed from its top edge and stretched across it.
RectTransform& PlaceOf(platform::Component& component) { return *component.GetComponent<RectTransform>(); }

void Across(platform::Component& widget, float fromTop, float height, float left = 0, float right = 1) {
    PlaceOf(widget).Place({left, 1}, {right, 1}, {0, -fromTop}, {left == 0 && right == 1 ? 0 : -16, height},
                          {0.5f, 1});
}

Label& Text(Transform& group, const std::string& name, const std::string& text, float size, Color color,
            float fromTop) {
    Label& label = UiBuilder::CreateLabel(group, name, text, size, TextAnchor::UpperLeft);
    label.color = color;
    Across(label, fromTop, size * 1.35f);
    return label;
}

platform::Button& HudButton(Transform& group, const std::string& caption, float fromTop, bool left) {
    platform::Button& button = UiBuilder::CreateButton(group, caption, caption, {300, 104});
    if (auto* background = button.GetComponent<platform::Image>()) background->color = kButton;
    if (auto* label = button.gameObject().GetComponentInChildren<Label>()) {
        label->color = kButtonText;
        label->fontSize = 40;
    }
    Across(button, fromTop, 104, left ? 0 : 0.5f, left ? 0.5f : 1);
    return button;
}

RectTransform& Group(Transform& root, const std::string& name) {
    return *UiBuilder::CreateRect(root, name).GetComponent<RectTransform>();
}

void MakeHud(TileBoardLayout& layout) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas("HUD");
    Transform& root = canvas.transform();
    UIManager& hud = canvas.gameObject().AddComponent<UIManager>();
    layout.canvas = &canvas;

    RectTransform& status = Group(root, "Status");
    layout.status = &status;
    Transform& top = status.transform();
    Text(top, "Title", "Tile board: take Black's king", 36, kDimText, 0);
    hud.TurnText = &Text(top, "Turn", "White Turn", 72, kAccent, 60);
    hud.TurnCountText = &Text(top, "Turn Count", "Turn Count: 0", 40, kText, 164);
    hud.WinnerText = &Text(top, "Winner", "", 64, kAccent, 240);
    hud.ReasonText = &Text(top, "Reason", "", 36, kText, 332);

    RectTransform& controls = Group(root, "Controls");
    layout.controls = &controls;
    Transform& bottom = controls.transform();
    hud.DifficultyText = &Text(bottom, "Difficulty", "Difficulty: 3", 40, kText, 0);
    platform::Slider& slider = UiBuilder::CreateSlider(bottom, "Difficulty Slider", {600, 96});
    Across(slider, 64, 96);
    slider.minValue = 1;  // the depths whose search stays well under a quarter of a second
    slider.maxValue = 6;
    slider.wholeNumbers = true;
    slider.SetValueWithoutNotify(MiniMax::kDefaultDepth);
    if (auto* fill = slider.fillRect ? slider.fillRect->GetComponent<platform::Image>() : nullptr) fill->color = kAccent;
    if (auto* handle = slider.handleRect ? slider.handleRect->GetComponent<platform::Image>() : nullptr) {
        handle->sprite = TileBoardArt::Disc(0.5f, Color::White());
        handle->preserveAspect = true;
    }
    hud.DifficultySlider = &slider;
    hud.UndoButton = &HudButton(bottom, "Undo", 200, true);
    hud.EndTurnButton = &HudButton(bottom, "End turn", 200, false);
    hud.RestartButton = &HudButton(bottom, "Restart", 320, true);
    hud.ExitButton = &HudButton(bottom, "Exit", 320, false);
}

}  // namespace

void BuildTileBoardScene(platform::Scene& /*scene*/) {
    platform::Camera& camera = MakeCamera();
    TileBoardLayout& layout = camera.gameObject().AddComponent<TileBoardLayout>();
    layout.cam = &camera;
    MakeMarkers(MakeBoard());
    MakeController();
    MakePieces();
    MakeHud(layout);
}

}  // namespace tileboard
