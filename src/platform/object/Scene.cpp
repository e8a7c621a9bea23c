// A scene's objects; freed in reverse creation order so children go before their parents.
#include "platform/object/Scene.h"

#include "platform/object/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    while (!objects_.empty()) objects_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform().parent() && !object->isTemplate() && !object->destroyed())
            roots.push_back(object.get());
    return roots;
}

}  // namespace platform
