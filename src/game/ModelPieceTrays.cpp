/*
 * Shows captured pieces as model copies parented to the slot objects; PieceTrays::Lay empties an
 * occupied slot before filling it again.
 */
#include "game/ModelPieceTrays.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "view/PieceTheme3D.h"

namespace {

void SetLayer(platform::GameObject& object, int layer) {
    object.layer = layer;
    for (platform::Transform* child : object.transform().children()) SetLayer(child->gameObject(), layer);
}

}  // namespace

void ModelPieceTrays::SpawnPieceOnTabel(int slot, int index, bool black) {
    platform::GameObject* object = Slot(black, slot);
    if (!object || !pieceTheme) return;
    // The index is the one read from the tag: "4_B" takes blackPieces[4].
    const platform::Ref<platform::GameObject>& prefab =
        (black ? pieceTheme->blackPieces : pieceTheme->whitePieces)[index];
    if (!prefab) return;
    platform::GameObject& model = platform::GameObject::Instantiate(*prefab, &object->transform(), false);
    model.transform().SetLocalPosition({0, 0, 0});
    SetLayer(model, object->layer);
    // Left in place, the copy's colliders could be hit by the ray that AimAlongRay casts.
    for (platform::Collider* collider : model.GetComponentsInChildren<platform::Collider>(true)) {
        platform::GameObject::DestroyImmediate(*collider);
    }
}

void ModelPieceTrays::EmptySlot(bool black, int slot) {
    platform::GameObject* object = Slot(black, slot);
    if (!object) return;
    // The loop ends because DestroyImmediate removes the child at once; a deferred destroy would
    // leave childCount unchanged.
    platform::Transform& t = object->transform();
    while (t.childCount() > 0) platform::GameObject::DestroyImmediate(t.GetChild(t.childCount() - 1).gameObject());
}
