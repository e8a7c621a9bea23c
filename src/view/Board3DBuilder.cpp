/*
 * Assembles a 3D board in one call: BuildBoard3D creates the camera, light, board view and stand,
 * links them, and returns plain pointers to them. The tile and marker meshes and the tile, floor
 * and frame textures are built on first use and kept, while marker templates and themes are made
 * anew for each board. Measures are in squares, with square centres at 0 to 7 and the board's
 * centre at 3.5; only BoardPlus multiplies them by a scale. The camera fit needs its target,
 * layout and box first, so it runs near the end.
 */
#include "view/Board3DBuilder.h"

#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "view/Board3D.h"
#include "view/Board3DAi.h"
#include "view/Board3DCameraFit.h"
#include "view/Board3DFrame.h"
#include "view/BoardColours.h"
#include "view/BoardPlus.h"
#include "view/CameraMovement.h"
#include "view/KeyLightFollow.h"
#include "view/PieceModels.h"
#include "view/PinchScrollDetection.h"
#include "view/art/Board3DArt.h"
#include "view/art/MarkArt.h"
#include "view/models/BoardShapes.h"

#include <memory>
#include <string>

using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

constexpr float kLightIntensity = 0.9f;
// Marks lie just above the tiles, contact shadows below them.
constexpr float kMarkLift = 0.004f;
constexpr float kBoardShadowBlur = 0.5f;
constexpr float kPinchSpeed = 0.04f;
// The camera fit searches distances up to 200, and this leaves room beyond that for the board.
constexpr float kFarClip = 300;
constexpr float kNearClip = 0.1f;

// Made once per run: they are the same in every scene.
const std::shared_ptr<platform::Mesh>& TileMesh() {
    // A local static is built on the first call and lasts for the run, so the returned reference
    // stays valid. Tiles share this mesh, so changing it in place would change them all.
    static const auto mesh = BoardShapes::Tile(Board3DArt::tileBevel, 0.02f, Board3DLook::tileDepth).ToMesh("tile");
    return mesh;
}
const std::shared_ptr<platform::Mesh>& FlatSquareMesh() {
    static const auto mesh = BoardShapes::FlatSquare().ToMesh("flat square");
    return mesh;
}
const std::shared_ptr<platform::Texture>& TileTexture() {
    static const auto texture = Board3DArt::Tile();
    return texture;
}
const std::shared_ptr<platform::Texture>& FloorTexture() {
    // The second argument is half the framed board's side: four squares and a 0.62 frame make
    // 4.62, against a floor radius of 16.
    static const auto texture =
        Board3DArt::Floor(Board3DLook::floorRadius, 4 + Board3DLook::frameWidth, kBoardShadowBlur);
    return texture;
}
}  // namespace

// The bare one is made the first time it is asked for.
const std::shared_ptr<platform::Texture>& Board3DFrameTop(bool coordinates) {
    // Initialised on the first call whatever the argument, so a first request for the bare top
    // draws both pictures.
    static const auto inlaid =
        Board3DArt::FrameTop(Board3DLook::frameWidth, Board3DLook::letterHeight, Board3DLook::framePixelsPerUnit);
    if (coordinates) return inlaid;
    static const auto bare = Board3DArt::FrameTop(Board3DLook::frameWidth, Board3DLook::letterHeight,
                                                  Board3DLook::framePixelsPerUnit, false);
    return bare;
}

namespace {

GameObject& MeshObject(const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                       std::shared_ptr<platform::Material> material, platform::Transform* parent) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
    object.AddComponent<platform::MeshRenderer>().SetMaterial(std::move(material));
    return object;
}

// Each call gives a new material, so its colour can change without touching others that use the
// same texture.
std::shared_ptr<platform::Material> TexturedMaterial(const std::string& shader,
                                                     std::shared_ptr<platform::Texture> texture,
                                                     Color colour = Color::White()) {
    auto material = std::make_shared<platform::Material>(shader);
    material->mainTexture = std::move(texture);
    material->color = colour;
    return material;
}

GameObject& MarkerTemplate(const std::string& name, const std::shared_ptr<platform::Sprite>& picture, Color colour) {
    GameObject& marker = GameObject::CreateTemplate(name);
    marker.transform().SetLocalPosition({0, kMarkLift, 0});
    marker.AddComponent<platform::MeshFilter>().mesh = FlatSquareMesh();
    marker.AddComponent<platform::MeshRenderer>().SetMaterial(
        TexturedMaterial("Unlit/Transparent", picture->texture(), colour));
    return marker;
}

// The board's colours; a textured tile's face is drawn a little darker than its colour.
std::shared_ptr<BoardTheme3D> WarmTheme(bool texturedTiles) {
    // The lift cancels the darkening of the tile's picture. Were the brightness 0.8, k would be
    // 1.25, and a channel of 0.6 would be raised to 0.75 and drawn as 0.75 * 0.8 = 0.6 again.
    const float k = texturedTiles ? 1 / Board3DArt::tileFaceBrightness : 1;
    auto lift = [k](Color c) { return Color(c.r * k, c.g * k, c.b * k, 1); };
    // Each board needs a theme of its own, because SetSquareColours writes into it and would
    // otherwise recolour other boards.
    auto theme = std::make_shared<BoardTheme3D>();
    theme->lightSquares = BoardColours::ColoursFor(lift(BoardColours::lightSquare));
    theme->darkSquares = BoardColours::ColoursFor(lift(BoardColours::darkSquare));
    theme->Squares.legal = &MarkerTemplate("Legal Move", MarkArt::LegalDot(), BoardColours::legalMark);
    theme->Squares.legalCapture = &MarkerTemplate("Legal Capture", MarkArt::CaptureRing(), BoardColours::captureMark);
    theme->Squares.selected = &MarkerTemplate("Selected", MarkArt::SquareTint(), BoardColours::selectedMark);
    theme->Squares.moveFromHighlight = &MarkerTemplate("Last Move", MarkArt::SquareTint(), BoardColours::lastMoveMark);
    theme->Squares.check = &MarkerTemplate("Check", MarkArt::CheckGlow(), BoardColours::checkMark);
    return theme;
}

// Board3D::MakeTile copies this for each square. It must have no children: CreateBoard puts the
// holder first, and ResetSquareColours would take anything after it for a marker and destroy it.
GameObject& TileTemplate() {
    GameObject& tile = GameObject::CreateTemplate("Tile");
    tile.AddComponent<platform::MeshFilter>().mesh = TileMesh();
    tile.AddComponent<platform::MeshRenderer>().SetMaterial(TexturedMaterial("Unlit/Color", TileTexture()));
    tile.AddComponent<platform::BoxCollider>().useMeshBounds = true;
    return tile;
}

// The frame, the floor and the board's shadow on it, in square units below the board's top.
GameObject& BuildStand(float top, float scale, Board3DView& view, platform::MeshRenderer*& frameRenderer) {
    GameObject& stand = GameObject::Create("Board Stand");
    stand.transform().SetPosition({0, top, 0});
    // The children are placed in squares and this scale brings them to world size: with a scale of
    // 2 and the top at 1, the floor at -0.32 ends up at 1 - 0.64 = 0.36.
    stand.transform().SetLocalScale(Vector3(scale));

    auto wood = TexturedMaterial("Standard", Board3DFrameTop(true));
    wood->specular = Color(0.16f, 0.15f, 0.14f);
    wood->shininess = 40;
    // The frame runs from 0.03 above the board's top down to -0.32, the floor's own height, so the
    // two meet without a gap.
    GameObject& frame = MeshObject(
        "Frame",
        BoardShapes::Frame(Board3DLook::frameWidth, Board3DLook::frameHeight, -Board3DLook::standDepth).ToMesh("frame"),
        wood, &stand.transform());
    frame.AddComponent<Board3DFrame>().view = &view;
    frameRenderer = frame.GetComponent<platform::MeshRenderer>();

    // The board's shadow is in the floor's picture: one draw, no blending.
    GameObject& floor = MeshObject("Floor", BoardShapes::Disc(Board3DLook::floorRadius, 64).ToMesh("floor"),
                                   TexturedMaterial("Unlit/Color", FloorTexture()), &stand.transform());
    // The disc's middle goes under the board's middle, so that the shadow in its picture falls
    // round the frame.
    floor.transform().SetLocalPosition({3.5f, -Board3DLook::standDepth, 3.5f});
    return stand;
}

Board3DView& AddView(GameObject& object, const Board3DOptions& options) {
    if (options.kind == Board3DKind::Plus) {
        auto& view = object.AddComponent<Chess::Game::BoardPlus>();
        view.scaleFactor = options.scaleFactor;
        // The cubes' tops, in squares.
        view.pieceDepth = 0.5f;
        // This comes to 0.5 + 0.25 = 0.75 squares, which DragPiece multiplies by the view's scale.
        view.pieceDragDepth = 0.5f + Board3DLook::pieceDragLift;
        view.boardTheme = WarmTheme(false);
        return view;
    }
    Board3D& view =
        options.kind == Board3DKind::Computer ? object.AddComponent<Board3DAi>() : object.AddComponent<Board3D>();
    // Board3D::Awake copies the cube, places the holders and colours the tiles, so the template,
    // the depths and the theme have to be set before it runs.
    view.cube = &TileTemplate();
    view.pieceDepth = 0;
    view.pieceDragDepth = Board3DLook::pieceDragLift;
    view.boardTheme = WarmTheme(true);
    return view;
}

}  // namespace

Board3DScene BuildBoard3D(platform::Scene&, const Board3DOptions& options) {
    Board3DScene built;
    const bool plus = options.kind == Board3DKind::Plus;
    const float scale = plus ? static_cast<float>(options.scaleFactor) : 1;
    // A cube reaches half its side above its centre: a scale factor of 2 gives a top of 1 and a
    // board centre at (7, 1, 7).
    const float top = plus ? 0.5f * scale : 0;

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    built.camera = &cameraObject.AddComponent<platform::Camera>();
    built.camera->fieldOfView = Board3DLook::fieldOfView;
    built.camera->nearClipPlane = kNearClip;
    built.camera->farClipPlane = kFarClip;
    built.camera->backgroundColor = Board3DArt::RoomColour();

    GameObject& lightObject = GameObject::Create("Key Light");
    built.light = &lightObject.AddComponent<platform::Light>();
    built.light->color = Board3DLook::keyLight;
    built.light->intensity = kLightIntensity;
    built.light->ambient = Board3DLook::skyLight;
    built.light->groundAmbient = Board3DLook::groundLight;

    GameObject& centre = GameObject::Create("Board Centre");
    centre.transform().SetPosition({3.5f * scale, top, 3.5f * scale});

    GameObject& boardObject = GameObject::Create("Board");
    Board3DView& view = AddView(boardObject, options);
    built.view = &view;
    view.showLegalMoves = options.showLegalMoves;
    view.pieceTheme = PieceModels::MakeTheme();
    // Needs the view made above, which the frame watches for its perspective, and fills
    // built.frame through the reference parameter.
    built.stand = &BuildStand(top, scale, view, built.frame);

    KeyLightFollow& follow = lightObject.AddComponent<KeyLightFollow>();
    follow.cam = built.camera;

    built.cameraMovement = &cameraObject.AddComponent<CameraMovement>();
    built.cameraMovement->target = &centre;
    built.cameraMovement->mainCamera = built.camera;
    built.cameraMovement->rotateMethod = platform::Input::touchSupported() ? RotateMethod::Touch : RotateMethod::Mouse;

    built.zoom = &cameraObject.AddComponent<PinchScrollDetection>();
    built.zoom->speed = kPinchSpeed;
    built.zoom->test = std::make_shared<platform::InputAction>("Pinch", platform::InputActionType::Value,
                                                               "<Touchscreen>/touch1/position");

    built.fit = &cameraObject.AddComponent<Board3DCameraFit>();
    built.fit->layout = options.layout;
    built.fit->cam = built.camera;
    built.fit->cameraMovement = built.cameraMovement;
    // The framed board with its pieces standing, and the trays' rows before and behind it.
    const float side = 0.5f + Board3DLook::frameWidth, ends = side + options.trayDepth;
    // At scale 1 and the default tray depth, side is 0.5 + 0.62 = 1.12 and ends is 1.12 + 1.3 =
    // 2.42, so the box runs from -1.12 to 8.12 in x and from -2.42 to 9.42 in z. The 0.5 reaches
    // from the outer squares' centres to their edges, and a height of one square leaves room for
    // the pieces.
    built.fit->keepInViewMin = Vector3(-side * scale, top, -ends * scale);
    built.fit->keepInViewMax = Vector3((7 + side) * scale, top + scale, (7 + ends) * scale);
    built.fit->Fit();
    // Fit has just placed the camera, so the light that was given this camera comes after it.
    follow.Follow();
    return built;
}
