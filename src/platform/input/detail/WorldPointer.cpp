// Pointer callbacks on collider objects, from the mouse as the world sees it.
#include "platform/input/detail/WorldPointer.h"

#include "platform/input/InputState.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/detail/UiEventSystem.h"

namespace platform {

namespace {
// Turns the pointer position and the primary button into enter, over, exit, down, drag, up and
// click callbacks on the object a camera ray hits. Process remembers two objects between frames,
// the hovered one and the one that took the press, and sends callbacks through Notify, which
// checks again that the object is alive because an earlier callback may have destroyed it. Hover
// is settled before the button, so a press goes to the object under the pointer this frame.
void Notify(GameObject* object, World& world, void (Component::*callback)(), const char* what) {
    if (!world.IsAlive(object)) return;
    for (Component* c : object->GetComponents<Component>())
        if (c->isActiveAndEnabled()) World::Guard(*c, what, [c, callback] { (c->*callback)(); });
}
}  // namespace

void WorldPointer::Process(const InputState& input, const UiEventSystem& ui, World& world) {
    if (!world.IsAlive(hovered_)) hovered_ = nullptr;
    if (!world.IsAlive(pressed_)) pressed_ = nullptr;

    // Stays null without a camera, without a hit or while the UI has the pointer, so moving onto
    // the UI also sends the exit to the hovered object.
    GameObject* over = nullptr;
    Camera* camera = Camera::main();
    if (camera && !ui.PointerOverUi() && !ui.MouseCaptured(0)) {
        RaycastHit hit;
        if (Physics::Raycast(camera->ScreenPointToRay(input.pointerPosition()), hit)) over = &hit.gameObject();
    }

    if (over != hovered_) {
        Notify(hovered_, world, &Component::OnPointerExit, "OnPointerExit");
        hovered_ = over;
        Notify(hovered_, world, &Component::OnPointerEnter, "OnPointerEnter");
    }
    Notify(hovered_, world, &Component::OnPointerOver, "OnPointerOver");

    const ButtonState& primary = input.button(0);
    if (primary.pressed && !ui.MouseCaptured(0) && hovered_) {
        pressed_ = hovered_;
        Notify(pressed_, world, &Component::OnPointerDown, "OnPointerDown");
    }
    if (pressed_ && primary.held) Notify(pressed_, world, &Component::OnPointerDrag, "OnPointerDrag");
    if (pressed_ && primary.released) {
        // The local copy outlives the reset of pressed_ and decides the click: a press on one
        // object released over another sends the first an up but no click.
        GameObject* released = pressed_;
        pressed_ = nullptr;
        Notify(released, world, &Component::OnPointerUp, "OnPointerUp");
        if (released == hovered_) Notify(released, world, &Component::OnPointerClick, "OnPointerClick");
    }
}

}  // namespace platform
