/*
 * Assembles the flat board's scene objects and links their components by pointer. BuildBoard2D
 * makes the camera first, because the frame and the camera fit both refer to it, then the
 * backdrop, the wooden board with its ring, shadow and letters, and last the board view with its
 * theme. Sizes come from the layout in the options, which the frame and the fit each receive. Once
 * the links are set, the fit and the letter placement run once, and the pointers go back to the
 * caller in a Board2D.
 */
#include "view/Board2DBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "view/ArrowDrawer.h"
#include "view/BoardCameraFit.h"
#include "view/BoardColours.h"
#include "view/BoardFrame.h"
#include "view/BoardUI.h"
#include "view/art/BackgroundArt.h"
#include "view/art/FrameArt.h"
#include "view/art/MarkArt.h"

#include <memory>
#include <string>

using platform::Color;
using platform::GameObject;

namespace {

// The board's look, in one place (its colours are every board's, BoardColours).
constexpr int kWoodPixelsPerUnit = 48;
constexpr float kCameraDistance = 10;
// Depths are z positions, and the camera sits at z -10, so a larger value lies further back: the
// background is behind the shadow, and the shadow behind the frame.
constexpr float kBackgroundDepth = 5;
constexpr float kShadowDepth = 0.5f;
constexpr float kFrameDepth = 0.01f;
constexpr float kShadowBlur = 0.35f;

// Makes the pattern object for one kind of mark. The theme stores the returned object's address
// and does not own it, so the template has to stay alive as long as the theme is in use.
GameObject& MarkTemplate(const std::string& name, std::shared_ptr<platform::Sprite> sprite, Color colour) {
    GameObject& mark = GameObject::CreateTemplate(name);
    mark.transform().SetLocalPosition({0, 0, BoardUI::markDepth});
    auto& renderer = mark.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = colour;
    return mark;
}

// Each call builds a new theme with five new templates.
std::shared_ptr<BoardTheme> WarmBoardTheme() {
    auto theme = std::make_shared<BoardTheme>();
    theme->lightSquares = BoardColours::ColoursFor(BoardColours::lightSquare);
    theme->darkSquares = BoardColours::ColoursFor(BoardColours::darkSquare);
    theme->Squares.legal = &MarkTemplate("Legal Move", MarkArt::LegalDot(), BoardColours::legalMark);
    theme->Squares.legalCapture = &MarkTemplate("Legal Capture", MarkArt::CaptureRing(), BoardColours::captureMark);
    theme->Squares.selected = &MarkTemplate("Selected", MarkArt::SquareTint(), BoardColours::selectedMark);
    // Uses the same art as the selected square; only the colour tells the two apart.
    theme->Squares.moveFromHighlight = &MarkTemplate("Last Move", MarkArt::SquareTint(), BoardColours::lastMoveMark);
    theme->Squares.check = &MarkTemplate("Check", MarkArt::CheckGlow(), BoardColours::checkMark);
    return theme;
}

// An unlit textured mesh without a collider, so taps fall through it.
GameObject& Backdrop(const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                     std::shared_ptr<platform::Texture> texture, platform::Transform* parent) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<platform::MeshFilter>().mesh = std::move(mesh);
    // A material for each object, since the texture is set on the material: sharing one would give
    // the frame and the background the same picture.
    auto material = std::make_shared<platform::Material>("Unlit/Color");
    material->mainTexture = std::move(texture);
    object.AddComponent<platform::MeshRenderer>().SetMaterial(std::move(material));
    return object;
}

}  // namespace

Board2D BuildBoard2D(platform::Scene&, const Board2DOptions& options) {
    Board2D built;
    const Board2DLayout& layout = options.layout;

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 0, -kCameraDistance});
    built.camera = &cameraObject.AddComponent<platform::Camera>();
    built.camera->orthographic = true;
    // Wherever the backdrop quad does not reach, the camera's own colour shows, so it is taken
    // from the same art.
    built.camera->backgroundColor = BackgroundArt::EdgeColour();

    built.background = &Backdrop("Background", platform::Mesh::Quad(), BackgroundArt::Backdrop(), nullptr);
    built.background->transform().SetPosition({0, 0, kBackgroundDepth});

    // Parent of the ring, the shadow and the letters, and the object that carries both BoardFrame
    // and BoardUI.
    GameObject& wood = GameObject::Create("Wooden Board");
    built.woodenBoard = &wood;
    GameObject& ring = Backdrop("Frame", FrameArt::Ring(layout.frameWidth),
                                FrameArt::Wood(layout.frameWidth, kWoodPixelsPerUnit), &wood.transform());
    ring.transform().SetPosition({0, 0, kFrameDepth});
    GameObject& shadow = GameObject::Create("Shadow", &wood.transform());
    shadow.transform().SetPosition({0, 0, kShadowDepth});
    // The blur is added on both sides: a frame width of 0.55 gives a framed board of 9.1 units and
    // a shadow of 9.8.
    const float shadowSize = layout.FramedSize() + 2 * kShadowBlur;
    shadow.AddComponent<platform::SpriteRenderer>().sprite = BackgroundArt::Shadow(shadowSize, kShadowBlur);
    // White leaves the sprite's colours as they are; the alpha lets 55% of the shadow through.
    shadow.GetComponent<platform::SpriteRenderer>()->color = Color(1, 1, 1, 0.55f);

    built.frame = &wood.AddComponent<BoardFrame>();
    built.frame->frameWidth = layout.frameWidth;
    built.frame->letterHeight = layout.letterHeight;
    built.frame->cam = built.camera;
    built.frame->shadow = &shadow;
    // One pass makes a file letter and a rank number: i = 0 gives "File a" and "Rank 1", i = 7
    // gives "File h" and "Rank 8". The renderers get no position here; that is left to
    // PlaceLetters.
    for (int i = 0; i < 8; ++i) {
        GameObject& file = GameObject::Create(std::string("File ") + static_cast<char>('a' + i), &wood.transform());
        built.frame->fileLetters[i] = &file.AddComponent<platform::SpriteRenderer>();
        GameObject& rank = GameObject::Create(std::string("Rank ") + static_cast<char>('1' + i), &wood.transform());
        built.frame->rankLetters[i] = &rank.AddComponent<platform::SpriteRenderer>();
    }

    // The view lives on the wooden board, so its tiles are the board's direct children: a
    // controller that shows black at the bottom by turning the camera half a circle turns each
    // of them about itself, and the pieces on them stand upright again.
    built.boardUI = &wood.AddComponent<BoardUI>();
    built.boardUI->showLegalMoves = options.showLegalMoves;
    built.boardUI->boardTheme = WarmBoardTheme();
    // Set only now because the view is added after the frame.
    built.frame->boardUI = built.boardUI;

    // The fit lives on the camera's object but works on the board, so it needs the camera, view,
    // frame and background pointers before Fit is called below.
    built.fit = &cameraObject.AddComponent<BoardCameraFit>();
    built.fit->layout = layout;
    built.fit->cam = built.camera;
    built.fit->boardUI = built.boardUI;
    built.fit->frame = built.frame;
    built.fit->SetPieceSet(options.pieces);
    built.fit->background = built.background;
    // The arrows get an object of their own outside the wooden board, so they do not join its
    // direct children. Without the option the pointer stays null, and callers must check it.
    if (options.arrows) built.arrows = &GameObject::Create("Arrows").AddComponent<ArrowDrawer>();

    // The first frame already shows the board at its size.
    built.fit->Fit();
    // Comes after Fit, so the letters are placed with the camera already framed.
    built.frame->PlaceLetters();
    return built;
}
