// The loaded scenes and the life of their objects: creation, waking, the per-frame calls,
// copying, removal and scene changes. Owned by the Application; GameObject's and
// SceneManager's static functions reach it through Current().
#pragma once

#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/detail/ComponentLists.h"
#include "platform/object/detail/RoutineScheduler.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class Component;
class GameObject;
class Transform;

class World {
public:
    explicit World(std::vector<SceneDefinition> buildList);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running application; throws std::logic_error when there is none.
    static World& Current();
    static World* CurrentOrNull();

    const std::vector<SceneDefinition>& buildList() const { return buildList_; }
    int BuildIndexOf(const std::string& name) const;
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    RoutineScheduler& routines() { return routines_; }

    // Objects.
    GameObject& CreateObject(const std::string& name, Transform* parent, bool asTemplate);
    void Attach(GameObject& object, std::unique_ptr<Component> component);
    GameObject& Clone(const GameObject& original, Transform* parent, bool worldPositionStays);
    void ActiveChanged(GameObject& object, bool wasActive);
    void MoveToScene(GameObject& root, Scene& scene);
    void KeepAcrossLoads(GameObject& object);
    void DestroyLater(GameObject& object);
    void DestroyLater(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    // Moves a component into the frame's lists or out of them, after a change of its state.
    void Refresh(Component& component);
    // The components of kind T (a class with `using ListedAs = T;`) on active objects, enabled
    // or not, in creation order. Walk it without calling code that may add or remove components.
    template <class T>
    detail::ListedView<T> Listed() const {
        static_assert(std::is_same_v<typename T::ListedAs, T>, "T is not a listed kind (using ListedAs = T;)");
        return detail::ListedView<T>(lists_.OfKind(detail::ListKindOf<T>()));
    }

    // Live, non-template objects of the active scene, then of the kept objects.
    std::vector<GameObject*> Objects(bool includeInactive) const;
    std::vector<Component*> Components(bool includeInactive) const;

    // Frame phases.
    void RunPendingStarts();
    void CallEach(detail::FrameCall call, const char* what);
    void BroadcastPause(bool paused);
    // Deferred removals, then a requested scene change, then freeing what was removed.
    void EndOfFrame();

    // Scene changes.
    void LoadNow(int buildIndex);
    void RequestLoad(int buildIndex);
    void RequestUnload(int buildIndex);

    // Runs a component's callback; an exception is logged with where it happened, and the
    // frame goes on.
    template <class F>
    static void Guard(const Component& component, const char* what, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportFailure(component, what, e.what());
        } catch (...) {
            ReportFailure(component, what, "unknown exception");
        }
    }

private:
    static void ReportFailure(const Component& component, const char* what, const char* message);
    Scene& SceneForNewObject(Transform* parent);
    void Wake(GameObject& object);  // Awake for the object's not yet woken components
    void WakeTree(GameObject& object);
    void StopRoutinesInTree(GameObject& object);
    void RefreshTree(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void FlushDeferred();
    void ApplySceneChange();
    // Removes the active scene's objects, templates included; freed with the other removals.
    void RetireActiveScene();
    void FreeDestroyed();
    void Build(Scene& scene);
    template <class F>
    void ForEachObject(bool includeInactive, F&& visit) const;

    std::vector<SceneDefinition> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> retired_;  // unloaded, freed at the end of the frame
    Scene* building_ = nullptr;
    RoutineScheduler routines_;

    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    int pendingLoad_ = -1;
    bool pendingUnload_ = false;
    bool somethingDestroyed_ = false;

    detail::ComponentLists lists_;
    // A copy of a call's list for each frame call, kept between frames; the list itself may
    // change while its components are called.
    std::array<std::vector<Component*>, detail::kFrameCallCount> callScratch_;
};

}  // namespace platform
