// Scene data of the tile board. World: tile (x, y) at (x, y, 0), the camera on the negative z
// side looking along +z. Sprites draw by sorting order (shadow, tiles, frame letters, fills,
// rings, pieces, dots); colliders are thin. HUD sizes are in 1920x1080 canvas units.
#include "tileboard/TileBoardScene.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "tileboard/BoardManager.h"
#include "tileboard/ChessPiece.h"
#include "tileboard/GameManagerNew.h"
#include "tileboard/OverlayCheck.h"
#include "tileboard/SwapBox.h"
#include "tileboard/TileBoardLayout.h"
#include "tileboard/TileBoardPictures.h"
#include "tileboard/TileDiagram.h"
#include "tileboard/UIManager.h"
#include "view/BoardColours.h"
#include "view/art/BackgroundArt.h"
#include "view/art/FrameArt.h"
#include "view/art/MarkArt.h"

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

// The board looks like the flat board (its colours, frame, marks and pieces); the HUD has one
// accent on a dark ground.
constexpr Color kAccent = Color::FromBytes(236, 178, 72);
constexpr Color kText = Color::FromBytes(238, 232, 222);
constexpr Color kDimText = Color::FromBytes(168, 162, 154);
constexpr Color kButton = Color::FromBytes(236, 229, 216);
constexpr Color kButtonText = Color::FromBytes(43, 38, 34);
constexpr Color kShadowTint{1, 1, 1, 0.55f};

// World units.
constexpr float kFrameWidth = 0.55f;
// Centred in the 0.55 frame, a letter of 0.3 leaves 0.125 of wood on either side. MakeBoard hands
// the value to the pictures component, which draws the letters.
constexpr float kLetterHeight = 0.3f;
// Added on both sides of the frame when the shadow's size is worked out, so the soft edge falls
// outside the wood.
constexpr float kShadowBlur = 0.35f;
// How far the shadow's centre sits below the board's: y = 3.38 instead of 3.5.
constexpr float kShadowDrop = 0.12f;
constexpr int kWoodPixelsPerUnit = 48;

// Depths: nearer the camera is smaller z. Letters lie just in front of the frame; the markers
// stand nearer than the pieces, so a tap on a capture marker reaches the marker.
constexpr float kBackdropZ = 5;
// Behind the frame and the tiles but well in front of the backdrop at z = 5.
constexpr float kShadowZ = 0.5f;
// A hair behind the tiles, which lie at z = 0.
constexpr float kFrameZ = 0.01f;
constexpr float kLetterZ = -0.01f;
constexpr float kPieceZ = -0.1f;
// With the camera at z = -10, a marker is 9.7 away and a piece 9.9, which is what puts the marker
// first under a tap.
constexpr float kMarkerZ = -0.3f;
constexpr Vector3 kThinBox{1, 1, 0.02f};

// Sorting orders.
constexpr int kShadowOrder = -1;
constexpr int kTileOrder = 0;
constexpr int kLetterOrder = 1;
constexpr int kFillOrder = 2;
// Below kPieceOrder, so a capture ring is painted behind the piece it surrounds even though its
// collider is in front of that piece's.
constexpr int kRingOrder = 3;
constexpr int kPieceOrder = 5;
constexpr int kDotOrder = 6;

// `sprite` may be null: the frame letters and the pieces start that way and get their pictures
// from TileBoardPictures once the tile's size on the screen is known. The renderer is returned so
// that the caller can keep hold of it.
SpriteRenderer& Picture(GameObject& object, std::shared_ptr<platform::Sprite> sprite, int order,
                        Color color = Color::White()) {
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    renderer.color = color;
    return renderer;
}

// The position is set after the parent, and the parents used here stay at the origin, so `at`
// reads as a world position.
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
    // Tile centres run from 0 to 7, so 3.5 is the middle of the board on both axes.
    object.transform().SetPosition({3.5f, 3.5f, -10});
    platform::Camera& camera = object.AddComponent<platform::Camera>();
    camera.orthographic = true;
    // An orthographic size is measured from the middle of the view to its top edge, hence half the
    // board's units.
    camera.orthographicSize = TileBoardLayout::kBoardUnits / 2;
    camera.backgroundColor = BackgroundArt::EdgeColour();
    return camera;
}

// An unlit mesh with a picture and no collider, so taps fall through it.
GameObject& TexturedMesh(const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                         std::shared_ptr<platform::Texture> picture, Vector3 at, Transform* parent) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetPosition(at);
    object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
    auto material = std::make_shared<platform::Material>("Unlit/Color");
    material->mainTexture = std::move(picture);
    object.AddComponent<platform::MeshRenderer>().SetMaterial(std::move(material));
    return object;
}

// The board object tagged "ChessBoard": the wooden frame with its shadow and coordinates, and
// the tiles.
OverlayCheck& MakeBoard(TileBoardPictures& pictures) {
    GameObject& board = GameObject::Create("Board");
    board.tag = OverlayCheck::kTag;
    Transform& root = board.transform();
    TexturedMesh("Frame", FrameArt::Ring(kFrameWidth), FrameArt::Wood(kFrameWidth, kWoodPixelsPerUnit),
                 {3.5f, 3.5f, kFrameZ}, &root);
    // 8 tiles + 1.1 of frame + 0.7 of blur = 9.8 units across.
    const float shadowSize = 8 + 2 * kFrameWidth + 2 * kShadowBlur;
    Sprite("Shadow", &root, {3.5f, 3.5f - kShadowDrop, kShadowZ}, {1, 1, 1},
           BackgroundArt::Shadow(shadowSize, kShadowBlur), kShadowOrder, kShadowTint);
    // One sprite serves all 64 tiles; the light or dark colour comes from each tile's renderer.
    const auto tint = MarkArt::SquareTint();
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // Tile (0, 0) has sum 0 and is dark, (1, 0) has sum 1 and is light.
            const bool light = (x + y) % 2 == 1;  // a1 is dark
            Sprite("Tile " + std::to_string(x) + " " + std::to_string(y), &root,
                   {static_cast<float>(x), static_cast<float>(y), 0}, {1, 1, 1}, tint, kTileOrder,
                   light ? BoardColours::lightSquare : BoardColours::darkSquare);
        }
    }
    // Files along the bottom edge, ranks along the left; drawn by the pictures at the tile's size.
    const float edge = -0.5f - kFrameWidth / 2;
    pictures.letterHeight = kLetterHeight;
    for (int i = 0; i < 8; ++i) {
        const auto at = static_cast<float>(i);
        const auto slot = static_cast<std::size_t>(i);
        // The component keeps a reference to the renderer, not to a picture, so it can replace the
        // sprite after a resize without searching the scene.
        pictures.fileLetters[slot] = &Picture(
            GameObject::Create(std::string("File ") + static_cast<char>('a' + i), &root), nullptr, kLetterOrder);
        // `edge` is -0.5 - 0.275 = -0.775: the outer tiles end at -0.5 and the letter sits in the
        // middle of the frame's strip. The ranks use the same value for x.
        pictures.fileLetters[slot]->transform().SetPosition({at, edge, kLetterZ});
        pictures.rankLetters[slot] = &Picture(
            GameObject::Create(std::string("Rank ") + static_cast<char>('1' + i), &root), nullptr, kLetterOrder);
        pictures.rankLetters[slot]->transform().SetPosition({edge, at, kLetterZ});
    }
    // Added to the tagged board object itself and returned, because its marker templates are still
    // to be filled in by MakeMarkers.
    return board.AddComponent<OverlayCheck>();
}

// A marker that takes a press (a move target) has a collider and a SwapBox.
GameObject& MarkerTemplate(const std::string& name, const char* tag, std::shared_ptr<platform::Sprite> sprite,
                           int order, Color color, bool takesPresses) {
    // A template is there to be copied, so whatever is set here, the tag, depth, picture and
    // collider, is the starting state of the markers made from it.
    GameObject& marker = GameObject::CreateTemplate(name);
    marker.tag = tag;
    marker.transform().SetPosition({0, 0, kMarkerZ});
    Picture(marker, std::move(sprite), order, color);
    // The tints for the selection and the last move get no collider, so a tap on such a tile goes
    // on to whatever lies behind the tint.
    if (takesPresses) {
        marker.AddComponent<platform::BoxCollider>().size = kThinBox;
        marker.AddComponent<SwapBox>();
    }
    return marker;
}

// Fills the overlay's four templates. The move, capture and selection markers share one tag and
// the last move has its own, so code that looks markers up by tag can handle the two groups apart.
void MakeMarkers(OverlayCheck& overlay) {
    overlay.moveHighlight = &MarkerTemplate("Move Marker", OverlayCheck::kHighlightTag, MarkArt::LegalDot(), kDotOrder,
                                            BoardColours::legalMark, true);
    overlay.killHighlight = &MarkerTemplate("Capture Marker", OverlayCheck::kHighlightTag, MarkArt::CaptureRing(),
                                            kRingOrder, BoardColours::captureMark, true);
    overlay.selectHighlight = &MarkerTemplate("Selection Marker", OverlayCheck::kHighlightTag, MarkArt::SquareTint(),
                                              kFillOrder, BoardColours::selectedMark, false);
    overlay.lastHighlight = &MarkerTemplate("Last Move Marker", OverlayCheck::kLastMoveTag, MarkArt::SquareTint(),
                                            kFillOrder, BoardColours::lastMoveMark, false);
}

GameManagerNew& MakeController() {
    GameObject& object = GameObject::Create("Game Controller");
    object.tag = GameManagerNew::kTag;
    return object.AddComponent<GameManagerNew>();
}

// The 32 pieces of the start position, each on an object named after its tile; the pictures
// are drawn when the scene starts.
void MakePieces() {
    // TileDiagram::Read throws on a malformed diagram, so kStart must stay eight full rows or the
    // scene can't be built.
    for (const PlacedPiece& placed : TileDiagram::Read(TileDiagram::kStart)) {
        GameObject& object = GameObject::Create(BoardManager::TileName(placed.x, placed.y));
        const Vector2 tile{static_cast<float>(placed.x), static_cast<float>(placed.y)};
        object.transform().SetPosition({tile.x, tile.y, kPieceZ});
        // No sprite yet, only the renderer and its sorting order.
        Picture(object, nullptr, kPieceOrder);
        object.AddComponent<platform::BoxCollider>().size = kThinBox;
        ChessPiece& piece = object.AddComponent<ChessPiece>();
        piece.type = placed.kind;
        piece.team = placed.team;
        // Must agree with the object's name and position: TrialBoard::Load reads a piece's square
        // weight at chessPosition. moveTo starts at the same tile.
        piece.chessPosition = tile;
        piece.moveTo = tile;
    }
}

// HUD helpers: children of a group, placed from its top edge and stretched across it.

void Across(platform::Component& widget, float fromTop, float height, float left = 0, float right = 1) {
    // The anchors span left to right along the group's top edge, so the width is an amount added
    // to that span: 0 fills it, and -16 takes 8 units off each end, leaving 16 between two
    // half-width buttons. The pivot at the top middle makes `fromTop` the distance to the widget's
    // upper edge.
    platform::PlaceOf(widget).Place({left, 1}, {right, 1}, {0, -fromTop}, {left == 0 && right == 1 ? 0 : -16, height},
                                    {0.5f, 1});
}

Label& Text(Transform& group, const std::string& name, const std::string& text, float size, Color color,
            float fromTop) {
    Label& label = UiBuilder::CreateLabel(group, name, text, size, TextAnchor::UpperLeft);
    label.color = color;
    // The line's height follows the font size, and the offsets in MakeHud rely on it: the turn
    // text of size 72 at 60 is 97.2 high and ends at 157.2, just above the turn count at 164.
    // Enlarging a font means checking the offset of the next line.
    Across(label, fromTop, size * 1.35f);
    return label;
}

platform::Button& HudButton(Transform& group, const std::string& caption, float fromTop, bool left) {
    // The caption serves as both object name and text. The size passed here is only a start, since
    // Across sets the final one below.
    platform::Button& button = UiBuilder::CreateButton(group, caption, caption, {300, 104});
    if (auto* background = button.GetComponent<platform::Image>()) background->color = kButton;
    if (auto* label = button.gameObject().GetComponentInChildren<Label>()) {
        label->color = kButtonText;
        label->fontSize = 40;
    }
    Across(button, fromTop, 104, left ? 0 : 0.5f, left ? 0.5f : 1);
    return button;
}

// Only creates the rectangle; MakeHud hands it to the layout, and children are placed relative to
// its top edge.
RectTransform& Group(Transform& root, const std::string& name) {
    return *UiBuilder::CreateRect(root, name).GetComponent<RectTransform>();
}

void MakeHud(TileBoardLayout& layout) {
    platform::Canvas& canvas = UiBuilder::CreateCanvas("HUD");
    Transform& root = canvas.transform();
    UIManager& hud = canvas.gameObject().AddComponent<UIManager>();
    platform::OrientedCanvas& oriented = canvas.gameObject().AddComponent<platform::OrientedCanvas>();
    // Two reference sizes, one for each screen orientation.
    oriented.SetReferences(TileBoardLayout::kLandscapeReference, TileBoardLayout::kPortraitReference);
    layout.canvas = &oriented;

    RectTransform& status = Group(root, "Status");
    layout.status = &status;
    Transform& top = status.transform();
    Text(top, "Title", "Tile board: take Black's king", 36, kDimText, 0);
    // UIManager writes to the labels stored from here on. The texts given are placeholders until
    // its first Refresh; the winner and reason stay blank until the game is over.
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
    // UIManager::DepthNumber casts the value to int, so whole steps keep the handle and the depth
    // in agreement.
    slider.wholeNumbers = true;
    // Set after the range, so the value is judged against 1 to 6. No listener hears of it;
    // UIManager::Start calls ChangeDepth itself to pass the first depth on.
    slider.SetValueWithoutNotify(MiniMax::kDefaultDepth);
    // Covers both a slider without a fill rectangle and a fill without an image.
    if (auto* fill = slider.fillRect ? slider.fillRect->GetComponent<platform::Image>() : nullptr)
        fill->color = kAccent;
    hud.DifficultySlider = &slider;
    // The first row ends at 200 + 104 = 304 and the second starts at 320, the same gap of 16 as
    // between the buttons side by side.
    hud.UndoButton = &HudButton(bottom, "Undo", 200, true);
    hud.EndTurnButton = &HudButton(bottom, "End turn", 200, false);
    hud.RestartButton = &HudButton(bottom, "Restart", 320, true);
    hud.ExitButton = &HudButton(bottom, "Exit", 320, false);
}

}  // namespace

// Builds the objects in the order their references need. The camera comes first because it carries
// the layout and the pictures component, which the later steps fill in; the HUD comes last and
// hands its canvas and groups to that layout.
void BuildTileBoardScene(platform::Scene& /*scene*/) {
    platform::Camera& camera = MakeCamera();
    TileBoardLayout& layout = camera.gameObject().AddComponent<TileBoardLayout>();
    layout.cam = &camera;
    // Has no parent, so it is independent of the board object, though centred on the same point.
    layout.background = &TexturedMesh("Background", platform::Mesh::Quad(), BackgroundArt::Backdrop(),
                                      {3.5f, 3.5f, kBackdropZ}, nullptr);
    TileBoardPictures& pictures = camera.gameObject().AddComponent<TileBoardPictures>();
    pictures.layout = &layout;
    // MakeBoard runs first: it fills the letter slots of `pictures` and returns the overlay that
    // receives the markers.
    MakeMarkers(MakeBoard(pictures));
    pictures.controller = &MakeController();
    MakePieces();
    MakeHud(layout);
}

}  // namespace tileboard
