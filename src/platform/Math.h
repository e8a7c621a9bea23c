// Vectors, rotations and colours of the world. World space is left-handed with +y up; Euler
// angles are degrees applied z, then x, then y; screen points are pixels from the bottom left.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // glm order: (w, x, y, z)
using Matrix4x4 = glm::mat4;
using Matrix3x3 = glm::mat3;  // 2D affine maps (UI)

// RGBA, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    // From 0-255 channels, as colours are often written.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// An axis-aligned rectangle; x, y is its lower-left corner (upper-left for immediate-mode GUI
// rectangles, which count from the top as such GUIs do).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// Rotation by `degrees` about `axis` (clockwise when looking along the axis, left-handed).
Quaternion AngleAxis(float degrees, Vector3 axis);
// Euler angles in degrees, applied z, then x, then y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// The inverse of Euler: x in [-90, 90], y and z in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
// The rotation whose +z points along `forward` and whose +y is as close to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// Spherical blend by t in [0, 1] along the shorter arc; a zero quaternion counts as identity.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion Identity();

}  // namespace platform
