// GameObject's own state and the static entry points, which go to the running World.
#include "platform/object/GameObject.h"

#include "platform/object/Scene.h"
#include "platform/object/detail/World.h"

namespace platform {

// Holds an object's own state and passes whatever concerns the loaded scenes to the World.
// Creating, cloning, attaching and destroying are forwarded to World::Current, so they need a
// running World. The activity test and the component walk work directly on the Transform tree, and
// the searches filter the lists the World returns.
GameObject::GameObject(std::string objectName, Scene& scene, bool isTemplate)
    : name(std::move(objectName)), scene_(&scene), template_(isTemplate) {}

GameObject::~GameObject() { detail::ObjectSlots::Release(identity_); }

// Walks from this object up to its root and stops at the first inactive one, so the cost grows
// with depth.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before activeSelf_ changes, because the World gets the old state to compare
    // with. Under an inactive parent the object counts as inactive both before and after.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (World* world = World::CurrentOrNull()) world->ActiveChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) { World::Current().Attach(*this, std::move(component)); }

// Visits the object's components before its children's, which gives the depth-first order
// GetComponentInChildren relies on for its first match. Returning early skips the whole subtree,
// so without includeInactive nothing below an inactive object is visited.
void GameObject::CollectInChildren(bool includeInactive, const std::function<void(Component&)>& visit) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy())) return;
    for (const auto& c : components_)
        if (!c->destroyed_) visit(*c);
    for (const Transform* child : transform_.children()) child->gameObject().CollectInChildren(includeInactive, visit);
}

std::vector<Component*> GameObject::AllComponents(bool includeInactive) {
    return World::Current().Components(includeInactive);
}

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
    return World::Current().CreateObject(name, parent, false);
}

GameObject& GameObject::CreateTemplate(const std::string& name) {
    return World::Current().CreateObject(name, nullptr, true);
}

GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return World::Current().Clone(original, parent, worldPositionStays);
}

GameObject& GameObject::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    // The pose is set after Clone returns, so code that runs during the clone does not see it yet.
    // SetPosition and SetRotation then replace whatever pose the copy had.
    GameObject& copy = World::Current().Clone(original, parent, false);
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    return copy;
}

void GameObject::Destroy(GameObject& object) { World::Current().DestroyLater(object); }
void GameObject::Destroy(Component& component) { World::Current().DestroyLater(component); }
void GameObject::DestroyImmediate(GameObject& object) { World::Current().DestroyNow(object); }
void GameObject::DestroyImmediate(Component& component) { World::Current().DestroyNow(component); }
void GameObject::DontDestroyOnLoad(GameObject& object) { World::Current().KeepAcrossLoads(object); }

// Compares names exactly, case included, over active objects only. When several share a name, the
// first in the World's list wins; each call scans that list again.
GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* o : World::Current().Objects(false))
        if (o->name == name) return o;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* o : World::Current().Objects(false))
        if (o->tag == tag) return o;
    return nullptr;
}

// Gives an empty vector, not an error, when no active object has the tag.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : World::Current().Objects(false))
        if (o->tag == tag) out.push_back(o);
    return out;
}

}  // namespace platform
