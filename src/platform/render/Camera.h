// A camera looks along its object's +z. It maps between world points, viewport points (0..1)
// and screen points (pixels from the bottom left, z = distance in front of the camera).
#pragma once

#include "platform/Bounds.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Layers.h"

namespace platform {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    using ListedAs = Camera;  // the world keeps a list of these for the cameras

    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Cameras draw by increasing depth; later ones on top.
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();
    Rect rect{0, 0, 1, 1};  // the part of the screen, in 0..1

    // The first active camera tagged "MainCamera", or none.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;  // the view; +z forward
    Matrix4x4 projectionMatrix() const;     // to OpenGL clip space

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace platform
