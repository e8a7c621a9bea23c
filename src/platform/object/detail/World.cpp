// Object lifecycles. Removed objects are flagged, detached and told at once; their memory is
// freed only at the end of the frame, so pointers taken earlier in the frame stay valid.
#include "platform/object/detail/World.h"

#include "platform/Log.h"
#include "platform/object/CloneMap.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// Keeps one active scene and one persistent scene and takes their objects from creation to
// freeing. A scene's objects_ owns its objects, and each object owns its components. Creating,
// attaching, cloning and activating lead to Wake, which calls Awake at most once per component and
// then refreshes lists_, the source of the per-frame calls. DestroyNow only flags and notifies;
// EndOfFrame flushes deferred removals, changes scene and then frees. Component callbacks run
// inside Guard and may call back into the world, so state flags are set before a callback, and
// containers it could change are walked by index or from a copy.
World* gCurrent = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

// The world starts with an empty active scene of index -1, which matches no entry in the build
// list, so RequestUnload ignores it.
World::World(std::vector<SceneDefinition> buildList)
    : buildList_(std::move(buildList)), active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>(kPersistentSceneName, -1)) {
    gCurrent = this;
}

World::~World() {
    // OnDestroy runs here while gCurrent is still set, so a callback can still reach Current().
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (GameObject* root : scene->GetRootGameObjects()) DestroyNow(*root);
    routines_.StopEverything();
    // A world constructed later has taken over gCurrent; clearing it then would cut off that newer
    // world.
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::Current() {
    if (!gCurrent) throw std::logic_error("no application is running");
    return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }

// With duplicate names the first entry wins; -1 means the name is not in the build list.
int World::BuildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

void World::ReportFailure(const Component& component, const char* what, const char* message) {
    LogError(std::string(what) + " of '" + component.name() + "' failed: " + message);
}

// ---- objects ---------------------------------------------------------------------------

Scene& World::SceneForNewObject(Transform* parent) {
    // While a scene is being built it takes precedence, even over the scene of the given parent.
    if (building_) return *building_;
    if (parent) return parent->gameObject().scene();
    return *active_;
}

GameObject& World::CreateObject(const std::string& name, Transform* parent, bool asTemplate) {
    // With a parent its scene is used directly, so here, unlike in Clone, the scene being built
    // does not override it.
    Scene& scene = parent ? parent->gameObject().scene() : SceneForNewObject(nullptr);
    // Being a template is inherited: an object made below a template is one too, whatever
    // asTemplate says.
    bool isTemplate = asTemplate || (parent && parent->gameObject().isTemplate());
    std::unique_ptr<GameObject> object(new GameObject(name, scene, isTemplate));
    GameObject& ref = *object;
    scene.objects_.push_back(std::move(object));
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

// Sets the back pointer before Wake, since Awake may ask the component for its object. Components
// already on the object are skipped by their awoken_ flag, so only the new one and others still
// waiting are woken.
void World::Attach(GameObject& object, std::unique_ptr<Component> component) {
    component->gameObject_ = &object;
    object.components_.push_back(std::move(component));
    Wake(object);
}

void World::Wake(GameObject& object) {
    // Nothing is lost by returning here for an inactive object: awoken_ stays false, and
    // ActiveChanged wakes it on its first activation.
    if (object.isTemplate() || object.destroyed() || !object.activeInHierarchy()) return;
    if (&object.scene() == building_) return;  // woken when the build ends, with the values it set
    // Awake may attach more components and so reallocate components_, which would break an
    // iterator. The component itself does not move, because the vector holds only a pointer to it.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ || c.destroyed_) continue;
        // Set before the call: if Awake attaches a component, the nested Wake walks this same
        // object and must not call this Awake again.
        c.awoken_ = true;
        Guard(c, "Awake", [&c] { c.Awake(); });
        lists_.Refresh(c);
    }
}

void World::Refresh(Component& component) { lists_.Refresh(component); }

// Children switched off themselves are skipped, since their subtrees are inactive before and after
// the change.
void World::RefreshTree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) lists_.Refresh(*object.components_[i]);
    for (Transform* child : object.transform().children())
        if (child->gameObject().activeSelf()) RefreshTree(child->gameObject());
}

void World::WakeTree(GameObject& object) {
    Wake(object);
    // Walks a copy of the children, because an Awake may add, remove or reparent them.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        if (child->gameObject().activeSelf()) WakeTree(child->gameObject());
}

// Unlike WakeTree, this also descends into children that are switched off themselves.
void World::StopRoutinesInTree(GameObject& object) {
    for (const auto& c : object.components_) routines_.StopAll(*c);
    for (Transform* child : object.transform().children()) StopRoutinesInTree(child->gameObject());
}

// Expects wasActive to be activeInHierarchy() from before the change. Switching a child on below
// an inactive parent gives false both times, so nothing happens.
void World::ActiveChanged(GameObject& object, bool wasActive) {
    bool isActive = object.activeInHierarchy();
    if (isActive == wasActive) return;
    if (isActive) WakeTree(object);
    if (!isActive) StopRoutinesInTree(object);
    // If an Awake switched the object off again, that nested call has already refreshed the tree
    // for the newer state.
    if (object.activeInHierarchy() == isActive) RefreshTree(object);  // unless a call changed it again
}

// Works in four steps: copy the tree, let the copies adjust their references through the map,
// attach the root to the parent, then wake. Only the parent decides whether the result is a
// template, so cloning a template without a template parent gives a live object.
GameObject& World::Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    std::vector<Component*> copies;
    Scene& scene = SceneForNewObject(parent);
    bool asTemplate = parent && parent->gameObject().isTemplate();

    // Copies the tree without parents first, so nothing wakes before the whole tree exists.
    auto copyTree = [&](auto& self, const GameObject& from, Transform* into) -> GameObject& {
        std::unique_ptr<GameObject> object(new GameObject(from.name, scene, asTemplate));
        GameObject& to = *object;
        scene.objects_.push_back(std::move(object));
        to.tag = from.tag;
        to.layer = from.layer;
        // Written straight to the field, as are the parent links below, so that no activation or
        // parenting logic runs on a half-built tree.
        to.activeSelf_ = from.activeSelf_;
        const Transform& ft = from.transform();
        Transform& tt = to.transform();
        tt.localPosition_ = ft.localPosition_;
        tt.localRotation_ = ft.localRotation_;
        tt.localScale_ = ft.localScale_;
        if (into) {
            tt.parent_ = into;
            into->children_.push_back(&tt);
        }
        // The map pairs each original object, transform and component with its copy, so OnCloned
        // can turn a reference into the old tree into one into the new.
        map.Add(&from, &to);
        map.Add(&ft, &tt);
        for (const auto& c : from.components_) {
            if (c->destroyed_) continue;
            if (!c->cloner_) {
                LogError("a component of '" + from.name + "' cannot be copied; the copy goes without it");
                continue;
            }
            std::unique_ptr<Component> copy = c->cloner_(*c);
            // Handed on so that the copy can itself be cloned later; a component with no cloner is
            // left out above.
            copy->cloner_ = c->cloner_;
            copy->gameObject_ = &to;
            map.Add(c.get(), copy.get());
            copies.push_back(copy.get());
            to.components_.push_back(std::move(copy));
        }
        for (const Transform* child : ft.children())
            if (!child->gameObject().destroyed()) self(self, child->gameObject(), &tt);
        return to;
    };
    GameObject& root = copyTree(copyTree, original, nullptr);

    // Must wait until the whole tree is copied: a component may refer to an object further down,
    // which would not be in the map yet. It also comes before WakeTree.
    for (Component* c : copies) Guard(*c, "OnCloned", [c, &map] { c->OnCloned(map); });
    if (parent) root.transform().SetParent(parent, worldPositionStays);
    // Has no effect for templates, nor while the scene is being built; in that case Build wakes
    // the copies at its end.
    WakeTree(root);
    return root;
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    Scene& from = root.scene();
    if (&from == &scene) return;
    std::vector<GameObject*> tree;
    auto collect = [&tree](auto& self, GameObject& o) -> void {
        tree.push_back(&o);
        for (Transform* child : o.transform().children()) self(self, child->gameObject());
    };
    collect(collect, root);
    auto& objects = from.objects_;
    // Only ownership moves between the lists, so pointers to the objects stay valid. Moving A out
    // of [A, B, C], where C is A's child, leaves [B] and appends A, then C, to the other scene.
    for (auto it = objects.begin(); it != objects.end();) {
        if (std::find(tree.begin(), tree.end(), it->get()) != tree.end()) {
            (*it)->scene_ = &scene;
            // The pointer has to be moved out before the erase, which then removes only an empty
            // slot.
            scene.objects_.push_back(std::move(*it));
            it = objects.erase(it);
        } else {
            ++it;
        }
    }
}

void World::KeepAcrossLoads(GameObject& object) {
    if (object.isTemplate() || object.destroyed()) return;
    if (object.transform().parent()) {
        LogError("only a root object can be kept across scene loads: '" + object.name + "'");
        return;
    }
    object.dontDestroyOnLoad_ = true;
    // Scene changes retire only active_, so whatever sits in persistent_ outlives them.
    MoveToScene(object, *persistent_);
}

// ---- removal ---------------------------------------------------------------------------

void World::DestroyLater(GameObject& object) {
    // The same object may be queued twice before the flush; DestroyNow returns early for one
    // already destroyed.
    if (!object.destroyed()) pendingObjects_.push_back(&object);
}

void World::DestroyLater(Component& component) {
    if (!component.destroyed_) pendingComponents_.push_back(&component);
}

void World::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    // Set first, so that an OnDestroy which destroys its own component again returns at once, and
    // the refresh below sees the new state.
    component.destroyed_ = true;
    detail::ObjectSlots::Release(component.identity_);
    lists_.Refresh(component);
    somethingDestroyed_ = true;
    routines_.StopAll(component);
    // OnDestroy is paired with Awake: a component that was never woken, such as one on a template,
    // is removed without the call.
    if (component.awoken_) Guard(component, "OnDestroy", [&component] { component.OnDestroy(); });
}

// Goes from the parent down, so a parent's components get OnDestroy before those of its children.
// Children are copied first, as a callback may change the list.
void World::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    detail::ObjectSlots::Release(object.identity_);
    for (std::size_t i = 0; i < object.components_.size(); ++i) DestroyNow(*object.components_[i]);
    for (Transform* child : std::vector<Transform*>(object.transform().children())) MarkDestroyed(child->gameObject());
}

void World::DestroyNow(GameObject& object) {
    if (object.destroyed()) return;
    somethingDestroyed_ = true;
    // Detached first, so the surviving parent keeps no child pointer to an object about to be
    // freed. Links inside the removed tree stay.
    object.transform().Detach();
    MarkDestroyed(object);
}

void World::FlushDeferred() {
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Taking the lists leaves empty ones behind for removals requested by an OnDestroy; the
        // outer loop handles those in the same flush.
        auto objects = std::exchange(pendingObjects_, {});
        auto components = std::exchange(pendingComponents_, {});
        for (const Ref<Component>& c : components)
            if (c) DestroyNow(*c);
        for (const Ref<GameObject>& o : objects)
            if (o) DestroyNow(*o);
    }
}

void World::FreeDestroyed() {
    // A frame without removals costs just this test instead of a walk over all objects.
    if (!somethingDestroyed_ && retired_.empty()) return;
    somethingDestroyed_ = false;
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        auto& objects = scene->objects_;
        for (auto& object : objects) {
            // A destroyed object takes its components with it when it is erased below; only
            // survivors need single components picked out.
            if (object->destroyed()) continue;
            auto& comps = object->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyed_; }),
                        comps.end());
        }
        // Stable, so the surviving objects keep their order, which the queries follow.
        auto dead =
            std::stable_partition(objects.begin(), objects.end(), [](const auto& o) { return !o->destroyed(); });
        objects.erase(dead, objects.end());
    }
    retired_.clear();
}

// ---- queries ---------------------------------------------------------------------------

template <class F>
void World::ForEachObject(bool includeInactive, F&& visit) const {
    // The visitor must not create or move objects, because it runs while objects_ is being
    // iterated.
    for (const Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& object : scene->objects_) {
            if (object->isTemplate() || object->destroyed()) continue;
            if (!includeInactive && !object->activeInHierarchy()) continue;
            visit(*object);
        }
}

std::vector<GameObject*> World::Objects(bool includeInactive) const {
    std::vector<GameObject*> out;
    ForEachObject(includeInactive, [&out](GameObject& o) { out.push_back(&o); });
    return out;
}

std::vector<Component*> World::Components(bool includeInactive) const {
    std::vector<Component*> out;
    ForEachObject(includeInactive, [&out](GameObject& o) {
        for (const auto& c : o.components_)
            if (!c->destroyed_) out.push_back(c.get());
    });
    return out;
}

// ---- frame phases ----------------------------------------------------------------------

// Components made by a Start start in the same pass.
void World::RunPendingStarts() {
    // Each round takes the waiting list anew and ends when a round finds it empty.
    for (std::vector<Component*> due = lists_.TakePendingStarts(); !due.empty(); due = lists_.TakePendingStarts()) {
        for (Component* c : due) {
            // One that left play before its turn is listed again when it comes back.
            if (c->started_ || c->destroyed_ || !c->enabled || !c->gameObject().activeInHierarchy()) continue;
            // Set before the call, so a Start that throws is logged and not tried again.
            c->started_ = true;
            lists_.Refresh(*c);
            Guard(*c, "Start", [c] { c->Start(); });
        }
    }
}

void World::CallEach(detail::FrameCall call, const char* what) {
    // In the order of FrameCall's bits.
    static constexpr void (Component::*kMethods[])() = {&Component::FixedUpdate, &Component::Update,
                                                        &Component::LateUpdate, &Component::OnGUI};
    // The index picks both the method and the scratch list, so kMethods must match the numbering
    // of IndexOf. A component listed during the pass is not in the copy and waits for the next
    // one.
    const std::size_t index = detail::IndexOf(call);
    std::vector<Component*>& due = callScratch_[index];
    due = lists_.WithCall(call);
    for (Component* c : due)
        if (c->inCallLists_)  // else disabled, deactivated or destroyed by an earlier call
            Guard(*c, what, [c, method = kMethods[index]] { (c->*method)(); });
}

void World::BroadcastPause(bool paused) {
    for (Component* c : Components(true)) {
        // Components() has already left out the destroyed ones; testing again catches those
        // removed by an earlier callback of this broadcast. Inactive or disabled components are
        // told too, provided they were woken once.
        if (!c->awoken_ || c->destroyed_) continue;
        Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

// Freeing comes last because both earlier steps leave flagged objects behind, and their callbacks
// may still use pointers to them.
void World::EndOfFrame() {
    FlushDeferred();
    ApplySceneChange();
    FreeDestroyed();
}

// ---- scenes ----------------------------------------------------------------------------

void World::Build(Scene& scene) {
    const SceneDefinition& definition = buildList_.at(static_cast<std::size_t>(scene.buildIndex()));
    building_ = &scene;
    try {
        if (definition.build) definition.build(scene);
    } catch (const std::exception& e) {
        // Objects made before the exception stay in the scene and are woken below.
        LogError("scene '" + scene.name() + "' failed to build: " + e.what());
    }
    // Must be cleared before the waking loop, as Wake skips objects of the scene being built.
    building_ = nullptr;
    // A component may move its object out of the scene as it wakes (DontDestroyOnLoad), so
    // the objects are woken from a list taken before the first of them; none is freed before
    // the frame ends.
    std::vector<GameObject*> made;
    for (const auto& object : scene.objects_) made.push_back(object.get());
    for (GameObject* object : made) Wake(*object);
}

void World::RetireActiveScene() {
    for (GameObject* root : active_->GetRootGameObjects()) DestroyNow(*root);
    for (const auto& object : active_->objects_)
        if (object->isTemplate()) MarkDestroyed(*object);
    // Leaves active_ null, so a caller has to assign a new scene straight away. The old one lives
    // on in retired_ until FreeDestroyed.
    retired_.push_back(std::move(active_));
}

void World::LoadNow(int buildIndex) {
    // Checked before anything is retired, so a bad index leaves the current scene untouched.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
        throw std::invalid_argument("scene " + std::to_string(buildIndex) + " is not in the build list");
    RetireActiveScene();
    active_ = std::make_unique<Scene>(buildList_[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    Build(*active_);
}

void World::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        LogError("scene " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    // A later request replaces an earlier one: asking for 2 and then 3 in one frame loads only 3.
    pendingLoad_ = buildIndex;
}

void World::RequestUnload(int buildIndex) {
    if (buildIndex == active_->buildIndex() && buildIndex >= 0) pendingUnload_ = true;
}

void World::ApplySceneChange() {
    // Both requests are reset before they are acted on, so a load requested by an Awake of the new
    // scene is kept for the next end of frame.
    int load = std::exchange(pendingLoad_, -1);
    bool unload = std::exchange(pendingUnload_, false);
    // A load wins over an unload, since it retires the active scene anyway.
    if (load >= 0) {
        LoadNow(load);
    } else if (unload) {
        RetireActiveScene();
        active_ = std::make_unique<Scene>("", -1);
    }
}

}  // namespace platform
