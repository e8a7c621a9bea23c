// Ready-made UI objects with sensible looks.
#include "platform/ui/UiBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {
// Builds UI objects by creating a game object on one shared layer, giving it a RectTransform and
// adding the component that is returned. Widgets are composed from the simpler builders: images
// and labels are created first as parent and children, then the widget component is added and its
// references are pointed at those parts. No state is kept between calls; what is built belongs to
// the object tree under the given parent.
constexpr int kUiLayer = 5;

// The common start of everything but canvases. It leaves the placement at its defaults, so callers
// either stretch the object or give it a size.
GameObject& Child(Transform& parent, const std::string& name) {
    GameObject& object = GameObject::Create(name, &parent);
    object.layer = kUiLayer;
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace

// The canvas object is created without a parent, so it does not go through Child and has to set
// the layer and add the RectTransform itself.
Canvas& UiBuilder::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject& object = GameObject::Create(name);
    object.layer = kUiLayer;
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    object.AddComponent<RectTransform>();
    return canvas;
}

GameObject& UiBuilder::CreateRect(Transform& parent, const std::string& name) {
    GameObject& object = Child(parent, name);
    PlaceOf(object).Stretch();
    return object;
}

Image& UiBuilder::CreatePanel(Transform& parent, const std::string& name, Color color) {
    GameObject& object = CreateRect(parent, name);
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

// Unlike a panel, this one does not stretch: it has its own size and the caller may move it
// afterwards.
Image& UiBuilder::CreateImage(Transform& parent, const std::string& name, Color color, Vector2 size) {
    GameObject& object = Child(parent, name);
    PlaceOf(object).sizeDelta = size;
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

// The label fills its parent, so the alignment alone decides where in the parent the text stands.
Label& UiBuilder::CreateLabel(Transform& parent, const std::string& name, const std::string& text, float fontSize,
                              TextAnchor alignment) {
    GameObject& object = CreateRect(parent, name);
    Label& label = object.AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    return label;
}

// The Button sits on the background's own object and the caption is a child of it, so a pointer
// hit on either finds the button when the event system walks up the parents.
Button& UiBuilder::CreateButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 size) {
    Image& background = CreateImage(parent, name, Color::FromBytes(235, 235, 235), size);
    // The font follows the height: the default height of 90 gives a size of 36.
    Label& label = CreateLabel(background.transform(), "Text", caption, size.y * 0.4f);
    label.color = Color::FromBytes(40, 40, 40);
    Button& button = background.gameObject().AddComponent<Button>();
    button.targetGraphic = &background;
    return button;
}

// The root object carries the Toggle but no graphic. Hits come through the box, the checkmark or
// the caption, which are all below it in the tree.
Toggle& UiBuilder::CreateToggle(Transform& parent, const std::string& name, const std::string& caption, Vector2 size) {
    GameObject& object = Child(parent, name);
    PlaceOf(object).sizeDelta = size;
    float box = size.y;
    Image& background = CreateImage(object.transform(), "Background", Color::White(), {box, box});
    // Anchored to the middle of the left edge and moved in by half its width: for a height of 60
    // the centre is 30 from the edge, so the box starts right at it.
    PlaceOf(background.gameObject()).Place({0, 0.5f}, {0, 0.5f}, {box / 2, 0}, {box, box});
    Image& check =
        CreateImage(background.transform(), "Checkmark", Color::FromBytes(50, 120, 220), {box * 0.6f, box * 0.6f});
    Label& label = CreateLabel(object.transform(), "Label", caption, box * 0.6f, TextAnchor::MiddleLeft);
    label.raycastTarget = true;  // the caption is part of what a tap may hit
    // Stretched over the parent, then narrowed and shifted to clear the box. At 400 by 60 the
    // caption is 328 wide and runs from 72 to 400, a gap of 12 after the box.
    PlaceOf(label.gameObject()).Place({0, 0}, {1, 1}, {box * 0.6f, 0}, {-box * 1.2f, 0});
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.targetGraphic = &background;
    toggle.graphic = &check;
    return toggle;
}

// Hint and text get the same inset, font size and alignment, so typed text appears just where the
// hint stood. At the default height of 80 the inset is 12, the font size 36 and the caret 40 high.
TextField& UiBuilder::CreateTextField(Transform& parent, const std::string& name, const std::string& placeholder,
                                      Vector2 size) {
    Image& background = CreateImage(parent, name, Color::White(), size);
    float inset = size.y * 0.15f;
    Label& hint =
        CreateLabel(background.transform(), "Placeholder", placeholder, size.y * 0.45f, TextAnchor::MiddleLeft);
    PlaceOf(hint.gameObject()).Stretch(inset);
    hint.color = Color::FromBytes(150, 150, 150);
    hint.richText = false;
    hint.wrap = false;
    Label& text = CreateLabel(background.transform(), "Text", "", size.y * 0.45f, TextAnchor::MiddleLeft);
    PlaceOf(text.gameObject()).Stretch(inset);
    text.color = Color::FromBytes(30, 30, 30);
    // Markup that a user types is to show as plain characters, and a single line must not wrap.
    text.richText = false;
    text.wrap = false;
    // A child of the text, so the caret shares the text's local space.
    Image& caret = CreateImage(text.transform(), "Caret", Color::FromBytes(30, 30, 30), {3, size.y * 0.5f});
    caret.raycastTarget = false;
    // Hidden until the field is being edited.
    caret.enabled = false;
    TextField& field = background.gameObject().AddComponent<TextField>();
    field.targetGraphic = &background;
    field.textComponent = &text;
    field.placeholder = &hint;
    field.caret = &caret;
    return field;
}

// The track's object carries the ScrollBar, while targetGraphic is the handle. The handle has no
// size of its own here; the bar receives its RectTransform as handleRect.
ScrollBar& UiBuilder::CreateScrollBar(Transform& parent, const std::string& name, ScrollDirection direction,
                                      Vector2 size) {
    Image& track = CreateImage(parent, name, Color::FromBytes(200, 200, 200, 160), size);
    Image& handle = CreateImage(track.transform(), "Handle", Color::FromBytes(90, 90, 90), {0, 0});
    ScrollBar& bar = track.gameObject().AddComponent<ScrollBar>();
    bar.direction = direction;
    bar.handleRect = handle.GetComponent<RectTransform>();
    bar.targetGraphic = &handle;
    return bar;
}

Slider& UiBuilder::CreateSlider(Transform& parent, const std::string& name, Vector2 size) {
    // The whole rectangle takes presses, not only the thin track.
    Image& area = CreateImage(parent, name, Color::Clear(), size);
    Image& track = CreateImage(area.transform(), "Track", Color::FromBytes(200, 200, 200), {0, 0});
    // Spans the full width at mid height; a slider 60 high gets a track 13.2 thick.
    PlaceOf(track.gameObject()).Place({0, 0.5f}, {1, 0.5f}, {0, 0}, {0, size.y * 0.22f});
    // Presses on the track or the fill pass through to the area behind them. The handle stays a
    // target, and as a child of the area it leads to the same Slider.
    track.raycastTarget = false;
    Image& fill = CreateImage(track.transform(), "Fill", Color::FromBytes(50, 120, 220), {0, 0});
    fill.raycastTarget = false;
    Image& handle = CreateImage(area.transform(), "Handle", Color::White(), {size.y * 0.6f, 0});
    Slider& slider = area.gameObject().AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    slider.targetGraphic = &handle;
    return slider;
}

}  // namespace platform
