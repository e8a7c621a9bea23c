// Pointer callbacks on collider objects, from the mouse as the world sees it.
#include "platform/detail/WorldPointer.h"

#include "platform/input/InputState.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <utility>

namespace platform {

namespace {
// Within the frame, a component an earlier call removed is still in memory, and flagged.
void Notify(const Ref<GameObject>& object, void (Component::*callback)(), const char* what) {
    // An earlier callback in the same frame may have destroyed the object, so the reference is
    // tested on each call.
    if (!object) return;
    for (Component* c : object->GetComponents<Component>())
        if (c->isActiveAndEnabled()) World::Guard(*c, what, [c, callback] { (c->*callback)(); });
}
}  // namespace

// Sends hover changes first, then press, drag and release, so an object hears OnPointerEnter
// before OnPointerDown.
void WorldPointer::Process(const InputState& input) {
    const PointerCapture& ui = input.uiCapture();
    GameObject* over = nullptr;
    Camera* camera = Camera::main();
    if (camera && !ui.overUi && !ui.MouseCaptured(0)) {
        RaycastHit hit;
        if (Physics::Raycast(camera->ScreenPointToRay(input.pointerPosition()), hit)) over = &hit.gameObject();
    }

    // When the UI has the pointer or the ray hits nothing, over is null, and the object hovered
    // until now still gets its exit.
    if (hovered_ != over) {
        Notify(hovered_, &Component::OnPointerExit, "OnPointerExit");
        hovered_ = over;
        Notify(hovered_, &Component::OnPointerEnter, "OnPointerEnter");
    }
    Notify(hovered_, &Component::OnPointerOver, "OnPointerOver");

    const ButtonState& primary = input.button(0);
    if (primary.pressed && !ui.MouseCaptured(0) && hovered_) {
        pressed_ = hovered_;
        Notify(pressed_, &Component::OnPointerDown, "OnPointerDown");
    }
    // Drag and release go to the object that was pressed, even when the pointer has since moved
    // off it.
    if (pressed_ && primary.held) Notify(pressed_, &Component::OnPointerDrag, "OnPointerDrag");
    if (pressed_ && primary.released) {
        // Empties pressed_ before the callbacks run, so the press is already over for them.
        Ref<GameObject> released = std::exchange(pressed_, {});
        Notify(released, &Component::OnPointerUp, "OnPointerUp");
        // A click needs press and release on the same object: pressed on A and released over B, A
        // gets OnPointerUp but no click. The reference is tested again because OnPointerUp may
        // have destroyed the object.
        if (released && released == hovered_) Notify(released, &Component::OnPointerClick, "OnPointerClick");
    }
}

}  // namespace platform
