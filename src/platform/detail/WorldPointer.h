// Pointer callbacks for objects with colliders: a ray from the main camera through the mouse,
// each frame the UI did not take the pointer.
#pragma once

#include "platform/object/Ref.h"

namespace platform {

class GameObject;
class InputState;

class WorldPointer {
public:
    // After the UI has seen the frame's pointers (the snapshot's uiCapture).
    void Process(const InputState& input);

private:
    // Kept across frames: an object destroyed in between is gone, never another in its place.
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
};

}  // namespace platform
