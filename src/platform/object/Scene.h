// A loaded scene: its name, its place in the build list and the objects it owns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Scene;

// One entry of the build list. The build function is the scene's data: it creates the
// objects and sets their components' values.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // -1 for the scene that holds the objects kept across loads.
    int buildIndex() const { return buildIndex_; }
    // Root objects that are not templates and not destroyed, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    // Every live object, templates included, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class World;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform
