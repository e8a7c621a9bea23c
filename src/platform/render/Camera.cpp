// Camera mappings. The camera's view space is left-handed with +z forward; OpenGL clip space
// takes it from there.
#include "platform/render/Camera.h"

#include "platform/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/detail/World.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

// Maps points between world, viewport and screen, and turns viewport or screen points into rays.
// The screen versions only rescale by pixelRect and leave the rest to the viewport versions. Going
// to the viewport uses the view and projection matrices; coming back is worked out directly from
// the field of view or orthographicSize. Nothing is cached, so changes to the fields, transform or
// screen size count at the next call.
Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    for (Camera* camera : world->Listed<Camera>())
        if (camera->enabled && camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1920 by 1080 screen, a rect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

namespace {
// The camera's placement without scale: cameras are never stretched.
Matrix4x4 CameraToWorld(const Transform& t) {
    return glm::translate(Matrix4x4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}
}  // namespace

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(CameraToWorld(transform())); }

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        float halfWidth = orthographicSize * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = projectionMatrix() * view;
    // In perspective w is the depth, which is 0 in the camera's own plane; the tiny substitute
    // avoids dividing by it.
    float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    // z is the distance along the camera's forward axis, not clip depth, so it is negative behind
    // the camera.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, depth = viewport.z;
    Vector3 view;
    if (orthographic) {
        view = {nx * orthographicSize * aspect(), ny * orthographicSize, depth};
    } else {
        float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // At depth 10 with a 60 degree view and aspect 2, viewport (1, 0.5) gives x = 10 * 0.577 *
        // 2 = 11.5 and y = 0.
        view = {nx * depth * tanHalf * aspect(), ny * depth * tanHalf, depth};
    }
    return Vector3(CameraToWorld(transform()) * Vector4(view, 1));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // At least one pixel, so an empty rect does not divide by zero.
    float w = std::max(r.width, 1.0f), h = std::max(r.height, 1.0f);
    return ViewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform().forward()};
    // Rays start on the near plane, so hit distances count from there. Perspective needs a nonzero
    // nearClipPlane, or this difference has no direction.
    return {nearPoint, glm::normalize(nearPoint - transform().position())};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Rect r = pixelRect();
    float w = std::max(r.width, 1.0f), h = std::max(r.height, 1.0f);
    return ViewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h});
}

}  // namespace platform
