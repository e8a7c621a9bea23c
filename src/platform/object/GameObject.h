// A scene object: name, tag, layer, active flag, a Transform and its components. The static
// functions create, find, copy and remove objects in the loaded scenes.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Transform.h"
#include "platform/object/detail/ComponentLists.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Scene;

class GameObject {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // A number no other object or component of this run has had, kept after destruction.
    std::uint64_t instanceId() const { return identity_.serial; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents; only such objects are updated, drawn and hit.
    bool activeInHierarchy() const;
    // Activating an object for the first time wakes its components (Awake), deactivating it
    // stops their routines.
    void SetActive(bool active);
    // A template is a model for Instantiate: never updated, drawn, hit or found.
    bool isTemplate() const { return template_; }
    bool destroyed() const { return destroyed_; }

    // Adds a component; outside scene building it is woken (Awake) at once when the object is
    // active. During scene building all components wake when the build function returns, so
    // Awake sees the values the scene set.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        component->frameCalls_ = detail::FrameCallsOf<T, Component>();
        if constexpr (requires { typename T::ListedAs; })
            component->listKind_ = detail::ListKindOf<typename T::ListedAs>();
        if constexpr (std::is_copy_constructible_v<T>) {
            component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(includeInactive, [&out](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
        });
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Creation, in the scene being built, else in `parent`'s scene, else in the active scene.
    static GameObject& Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // A template object (see isTemplate); children made under it are templates too.
    static GameObject& CreateTemplate(const std::string& name);

    // Copies `original` and its whole tree, components included (each through its copy
    // constructor, then OnCloned), into the active scene; the copy is woken at once.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Removal at the end of this frame (OnDestroy then); the object and its children.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Removal now: detached from its parent, OnDestroy called, no longer found or updated.
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);
    // Keeps a root object (and its tree) when another scene is loaded.
    static void DontDestroyOnLoad(GameObject& object);

    // Active objects of the loaded scenes, in creation order.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Component* c : AllComponents(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : AllComponents(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

private:
    friend class World;
    friend class Transform;
    template <class>
    friend class Ref;
    GameObject(std::string name, Scene& scene, bool isTemplate);

    void Attach(std::unique_ptr<Component> component);
    void CollectInChildren(bool includeInactive, const std::function<void(Component&)>& visit) const;
    static std::vector<Component*> AllComponents(bool includeInactive);

    detail::ObjectIdentity identity_ = detail::ObjectSlots::Acquire();
    Transform transform_{*this};
    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool template_ = false;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace platform
