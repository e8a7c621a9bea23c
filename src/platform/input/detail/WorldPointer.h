// Pointer callbacks for objects with colliders: a ray from the main camera through the mouse,
// each frame the UI did not take the pointer.
#pragma once

namespace platform {

class GameObject;
class InputState;
class UiEventSystem;
class World;

class WorldPointer {
public:
    void Process(const InputState& input, const UiEventSystem& ui, World& world);

private:
    GameObject* hovered_ = nullptr;
    GameObject* pressed_ = nullptr;
};

}  // namespace platform
