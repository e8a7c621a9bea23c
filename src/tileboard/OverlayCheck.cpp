#include "tileboard/OverlayCheck.h"

#include "platform/object/GameObject.h"
#include "platform/input/Input.h"

namespace tileboard {

void OverlayCheck::Update() {
    if (platform::Input::GetMouseButtonDown(1)) RemoveObject(kHighlightTag);
}

void OverlayCheck::RemoveObject(const std::string& tag) {
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(tag))
        platform::GameObject::Destroy(*object);
}

platform::GameObject& OverlayCheck::Place(const platform::GameObject& model, platform::Vector2 tile,
                                          platform::Transform* parent) {
    const platform::Vector3 at{tile.x, tile.y, model.transform().position().z};
    return platform::GameObject::Instantiate(model, at, platform::Identity(), parent);
}

}  // namespace tileboard
