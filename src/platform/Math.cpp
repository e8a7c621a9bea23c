// Rotations in the world's conventions (left-handed, Euler z then x then y, degrees).
#include "platform/Math.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {
constexpr float kEpsilon = 1e-6f;

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Just under a full turn counts as 0, so rounding noise such as -0.00001 does not read as 360.
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}
}  // namespace

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion AngleAxis(float degrees, Vector3 axis) {
    float length = glm::length(axis);
    if (length < kEpsilon) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion Euler(float x, float y, float z) {
    // Quaternion products apply right to left, so z turns first and y last.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the matrix is Ry * Rx * Rz.
    auto at = [&m](int row, int col) { return m[col][row]; };
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    float sinX = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // looking straight up or down: the turn about z folds into y
        // Here cos x is near 0 and only a combination of y and z can be recovered: Euler(90, 30,
        // 10) comes back as (90, 20, 0).
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    float xd = glm::degrees(x);
    // A negative x is returned a full turn higher, so -30 reads as 330.
    return {xd < 0 ? xd + 360.0f : Wrap360(xd), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    float length = glm::length(forward);
    if (length < kEpsilon) return Identity();
    Vector3 z = forward / length;
    Vector3 x = glm::cross(up, z);
    // With `up` along `forward` the cross product vanishes, so another axis not parallel to z
    // stands in.
    if (glm::length(x) < kEpsilon) x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kRight, z);
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    auto normalized = [](Quaternion q) {
        float length = glm::length(q);
        return length < kEpsilon ? Identity() : q / length;
    };
    Quaternion a = normalized(from);
    Quaternion b = normalized(to);
    // q and -q are the same rotation; a negative dot means the other sign lies nearer.
    if (glm::dot(a, b) < 0) b = -b;  // the shorter arc
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace platform
