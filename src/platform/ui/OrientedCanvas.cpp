// The canvas is arranged when it is made (so a scene builds on the right reference), again at
// its start (when the scene's handlers of onArranged are in), and then only when the screen's
// size changes: a frame where nothing turns costs two comparisons.
#include "platform/ui/OrientedCanvas.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

bool OrientedCanvas::ScreenUpright() { return Upright(Screen::width(), Screen::height()); }

OrientedCanvas& OrientedCanvas::Of(Component& component) {
    for (Transform* t = &component.transform(); t != nullptr; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<OrientedCanvas>()) return *canvas;
    throw std::logic_error(component.gameObject().name + " stands on no oriented canvas");
}

void OrientedCanvas::Place(Component& component, const OrientedPlacement& placement) {
    RectTransform* rect = component.GetComponent<RectTransform>();
    if (!rect) throw std::logic_error(component.gameObject().name + " has no rectangle to place");
    auto entry =
        std::find_if(entries_.begin(), entries_.end(), [rect](const Entry& e) { return e.rect.get() == rect; });
    if (entry == entries_.end()) entry = entries_.insert(entries_.end(), Entry{rect, placement});
    entry->placement = placement;
    Apply(*entry);
}

void OrientedCanvas::SetReferences(Vector2 landscape, Vector2 portrait) {
    landscapeReference_ = landscape;
    portraitReference_ = portrait;
    Arrange(ScreenUpright());
}

void OrientedCanvas::Arrange(bool upright) {
    upright_ = upright;
    arrangedWidth_ = Screen::width();
    arrangedHeight_ = Screen::height();
    if (auto* canvas = GetComponent<Canvas>())
        canvas->referenceResolution = upright ? portraitReference_ : landscapeReference_;
    for (const Entry& entry : entries_) Apply(entry);
    onArranged.Invoke(upright);
}

void OrientedCanvas::Apply(const Entry& entry) const {
    if (!entry.rect) return;
    RectPlacement p = entry.placement.For(upright_);
    const auto* canvas = GetComponent<Canvas>();
    if (upright_ && portraitColumn && canvas && p.anchorMin == p.anchorMax) {
        // How far the middle column's sides stand in from the canvas's.
        const float inset = std::max(0.0f, (canvas->size().x - portraitColumnWidth) / 2);
        p.position.x += inset * (1 - 2 * p.anchorMin.x);
    }
    p.ApplyTo(*entry.rect);
}

void OrientedCanvas::Awake() { Arrange(ScreenUpright()); }
void OrientedCanvas::Start() { Arrange(ScreenUpright()); }

void OrientedCanvas::Update() {
    if (Screen::width() != arrangedWidth_ || Screen::height() != arrangedHeight_) Arrange(ScreenUpright());
}

}  // namespace platform
