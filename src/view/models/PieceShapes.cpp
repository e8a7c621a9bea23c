// The profiles are in square units, from the foot's centre outwards and up; details are at
// least a fiftieth of a square, so they still show on a phone.
#include "view/models/PieceShapes.h"

#include "view/models/Extrusion.h"
#include "view/models/Lathe.h"
#include "view/models/ProfileCurve.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <stdexcept>
#include <string>

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The foot every piece stands on, `radius` wide: a rounded rim and a bead above it.
ProfileCurve Foot(float radius) {
    ProfileCurve p;
    p.Add({0, 0}, true);
    p.Add({radius, 0}, true);
    p.Add({radius + 0.008f, 0.035f});
    p.Add({radius - 0.01f, 0.07f}, true);
    p.Add({radius - 0.06f, 0.08f}, true);
    p.Add({radius - 0.04f, 0.105f});
    p.Add({radius - 0.07f, 0.13f}, true);
    return p;
}

// Points of a ball's outline, centre `centre` on the axis, from `fromDegrees` (measured from
// the top) to the top.
void Ball(ProfileCurve& p, float centre, float radius, std::initializer_list<float> degrees) {
    for (const float d : degrees) {
        const float a = d * kPi / 180;
        p.Add({radius * std::sin(a), centre + radius * std::cos(a)}, d == 0);
    }
}

MeshBuilder Turned(const ProfileCurve& profile) {
    return Lathe::Turn(profile, PieceShapes::segments, PieceShapes::profileStep);
}

MeshBuilder Sphere(float radius, int segments) {
    ProfileCurve p;
    p.Add({0, -radius}, true);
    for (int d = 150; d >= 30; d -= 30) {
        const float a = static_cast<float>(d) * kPi / 180;
        p.Add({radius * std::sin(a), radius * std::cos(a)});
    }
    p.Add({0, radius}, true);
    return Lathe::Turn(p, segments, radius);
}

platform::Matrix4x4 At(Vector3 position, Vector3 scale = Vector3(1)) {
    return glm::scale(glm::translate(platform::Matrix4x4(1.0f), position), scale);
}

// Six merlons round the rook's top, between two radii, from `bottom` to `top`: each a block
// with a flat top and sides and curved inner and outer walls.
MeshBuilder Battlements(float inner, float outer, float bottom, float top) {
    MeshBuilder mesh;
    constexpr int kMerlons = 6;
    constexpr int kSteps = 4;
    constexpr float kGap = 0.34f;  // of each merlon's share of the circle
    for (int m = 0; m < kMerlons; ++m) {
        const float share = 2 * kPi / kMerlons;
        const float from = m * share + share * kGap / 2, to = (m + 1) * share - share * kGap / 2;
        auto point = [](float radius, float angle, float y) {
            return Vector3(radius * std::cos(angle), y, radius * std::sin(angle));
        };
        for (int s = 0; s < kSteps; ++s) {
            const float a0 = from + (to - from) * s / kSteps, a1 = from + (to - from) * (s + 1) / kSteps;
            // Outer wall (normals outward), inner wall (inward), top.
            const std::uint32_t o = mesh.VertexCount();
            for (const float a : {a0, a1}) {
                const Vector3 out(std::cos(a), 0, std::sin(a));
                mesh.AddVertex(point(outer, a, bottom), out);
                mesh.AddVertex(point(outer, a, top), out);
            }
            mesh.AddQuad(o, o + 1, o + 3, o + 2);
            const std::uint32_t i = mesh.VertexCount();
            for (const float a : {a0, a1}) {
                const Vector3 in(-std::cos(a), 0, -std::sin(a));
                mesh.AddVertex(point(inner, a, bottom), in);
                mesh.AddVertex(point(inner, a, top), in);
            }
            mesh.AddQuad(i, i + 2, i + 3, i + 1);
            mesh.AddFlatQuad(point(inner, a0, top), point(inner, a1, top), point(outer, a1, top),
                             point(outer, a0, top));
        }
        // The two cut faces of the merlon.
        mesh.AddFlatQuad(point(inner, from, bottom), point(inner, from, top), point(outer, from, top),
                         point(outer, from, bottom));
        mesh.AddFlatQuad(point(outer, to, bottom), point(outer, to, top), point(inner, to, top),
                         point(inner, to, bottom));
    }
    return mesh;
}

// The horse's head in profile, looking along +x, from the bottom of the neck round the chest,
// the jaw, the muzzle, the face and the poll, and down the back of the neck.
ProfileCurve HeadOutline() {
    return ProfileCurve({{{-0.20f, 0.17f}},  {{0.19f, 0.17f}},         {{0.215f, 0.26f}},   {{0.205f, 0.36f}},
                         {{0.165f, 0.45f}},  {{0.135f, 0.51f}},        {{0.17f, 0.555f}},   {{0.26f, 0.575f}},
                         {{0.335f, 0.595f}}, {{0.375f, 0.625f}, true}, {{0.39f, 0.67f}},    {{0.375f, 0.715f}, true},
                         {{0.33f, 0.745f}},  {{0.24f, 0.795f}},        {{0.15f, 0.855f}},   {{0.075f, 0.895f}},
                         {{0.0f, 0.91f}},    {{-0.07f, 0.885f}},       {{-0.135f, 0.825f}}, {{-0.195f, 0.725f}},
                         {{-0.235f, 0.60f}}, {{-0.255f, 0.46f}},       {{-0.25f, 0.33f}},   {{-0.23f, 0.235f}}});
}

// The mane: a ridge down the back of the neck, standing out of the outline in locks.
ProfileCurve ManeOutline() {
    return ProfileCurve(
        {{{-0.02f, 0.925f}, true}, {{-0.09f, 0.915f}},      {{-0.135f, 0.875f}},     {{-0.16f, 0.855f}},
         {{-0.19f, 0.80f}},        {{-0.215f, 0.775f}},     {{-0.235f, 0.72f}},      {{-0.255f, 0.69f}},
         {{-0.27f, 0.62f}},        {{-0.285f, 0.585f}},     {{-0.29f, 0.51f}},       {{-0.30f, 0.47f}},
         {{-0.295f, 0.39f}},       {{-0.29f, 0.30f}, true}, {{-0.22f, 0.30f}, true}, {{-0.225f, 0.46f}},
         {{-0.205f, 0.60f}},       {{-0.165f, 0.73f}},      {{-0.10f, 0.83f}},       {{-0.03f, 0.87f}, true}});
}

// One ear, pricked and leaning a little back.
ProfileCurve EarOutline() {
    return ProfileCurve({{{-0.035f, 0.86f}, true},
                         {{0.065f, 0.87f}, true},
                         {{0.045f, 0.94f}},
                         {{0.005f, 1.005f}, true},
                         {{-0.03f, 0.95f}}});
}

// How thick the head is at a point of its profile, as a share of the neck's thickness: the
// muzzle narrows toward the nose. With its slope along x, for the normals.
constexpr float kTaperFrom = 0.12f, kTaperTo = 0.39f, kTaper = 0.34f;
float HeadThickness(float x) {
    const float t = std::clamp((x - kTaperFrom) / (kTaperTo - kTaperFrom), 0.0f, 1.0f);
    return 1 - kTaper * t * t * (3 - 2 * t);
}
float HeadThicknessSlope(float x) {
    const float t = std::clamp((x - kTaperFrom) / (kTaperTo - kTaperFrom), 0.0f, 1.0f);
    return -kTaper * 6 * t * (1 - t) / (kTaperTo - kTaperFrom);
}

// The head squeezed toward the nose: z scaled by the thickness there. Normals follow the
// squeeze exactly (the inverse transpose of its Jacobian), so the light runs smoothly over the
// flanks however the faces were cut into triangles.
void Taper(MeshBuilder& head) {
    for (std::size_t i = 0; i < head.positions.size(); ++i) {
        Vector3& p = head.positions[i];
        const float t = HeadThickness(p.x), slope = HeadThicknessSlope(p.x);
        const Vector3 n = head.normals[i];
        head.normals[i] = glm::normalize(Vector3(n.x - p.z * slope / t * n.z, n.y, n.z / t));
        p.z *= t;
    }
}

}  // namespace

MeshBuilder PieceShapes::Pawn() {
    ProfileCurve p = Foot(0.30f);
    p.Add({0.20f, 0.15f});
    p.Add({0.155f, 0.22f});
    p.Add({0.115f, 0.31f});
    p.Add({0.10f, 0.345f}, true);
    p.Add({0.165f, 0.36f});
    p.Add({0.175f, 0.38f});
    p.Add({0.155f, 0.40f}, true);
    p.Add({0.080f, 0.409f}, true);
    Ball(p, 0.505f, 0.125f, {110, 75, 40, 0});
    return Turned(p);
}

MeshBuilder PieceShapes::Rook() {
    ProfileCurve p = Foot(0.33f);
    p.Add({0.245f, 0.15f});
    p.Add({0.215f, 0.22f});
    p.Add({0.20f, 0.33f});
    p.Add({0.205f, 0.44f});
    p.Add({0.215f, 0.48f}, true);
    p.Add({0.25f, 0.495f});
    p.Add({0.265f, 0.52f}, true);
    p.Add({0.265f, 0.64f}, true);
    p.Add({0.19f, 0.64f}, true);
    p.Add({0.19f, 0.60f}, true);
    p.Add({0, 0.60f}, true);
    MeshBuilder mesh = Turned(p);
    mesh.Append(Battlements(0.19f, 0.265f, 0.64f, 0.72f));
    return mesh;
}

MeshBuilder PieceShapes::Knight() {
    ProfileCurve foot = Foot(0.33f);
    foot.Add({0.24f, 0.15f});
    foot.Add({0.225f, 0.19f}, true);
    foot.Add({0.2f, 0.215f}, true);
    foot.Add({0, 0.215f}, true);
    MeshBuilder mesh = Turned(foot);

    constexpr float kHalfThickness = 0.135f;
    MeshBuilder head = Extrusion::Bevelled(HeadOutline().SampleClosed(0.045f), kHalfThickness, 0.035f, 3);
    Taper(head);
    head.Append(Extrusion::Bevelled(ManeOutline().SampleClosed(0.04f), 0.05f, 0.018f, 2));
    const MeshBuilder ear = Extrusion::Bevelled(EarOutline().SampleClosed(0.025f), 0.022f, 0.01f, 2);
    head.Append(ear, At({0, 0, 0.06f}));
    head.Append(ear, At({0, 0, -0.06f}));
    // The eyes: small domes on either cheek.
    const MeshBuilder eye = Sphere(0.028f, 8);
    const float cheek = kHalfThickness * HeadThickness(0.2f);
    head.Append(eye, At({0.2f, 0.775f, cheek - 0.01f}, {1, 1, 0.6f}));
    head.Append(eye, At({0.2f, 0.775f, -cheek + 0.01f}, {1, 1, 0.6f}));
    // Drawn a little tall; set down on the foot so the knight stays under the bishop.
    constexpr float kFootTop = 0.2f, kHeadHeight = 0.88f;
    const platform::Matrix4x4 setDown =
        At({0, kFootTop, 0}) * At({0, 0, 0}, {1, kHeadHeight, 1}) * At({0, -kFootTop, 0});
    mesh.Append(head, setDown);
    return mesh;
}

MeshBuilder PieceShapes::Bishop() {
    ProfileCurve p = Foot(0.32f);
    p.Add({0.235f, 0.15f});
    p.Add({0.185f, 0.22f});
    p.Add({0.135f, 0.35f});
    p.Add({0.105f, 0.47f}, true);
    p.Add({0.165f, 0.485f});
    p.Add({0.175f, 0.505f});
    p.Add({0.155f, 0.525f}, true);
    p.Add({0.12f, 0.53f}, true);
    p.Add({0.13f, 0.54f});
    p.Add({0.115f, 0.555f}, true);
    p.Add({0.085f, 0.565f}, true);
    p.Add({0.115f, 0.60f});
    p.Add({0.14f, 0.66f});
    p.Add({0.135f, 0.72f});
    p.Add({0.105f, 0.79f});
    p.Add({0.055f, 0.84f});
    p.Add({0.028f, 0.855f}, true);
    p.Add({0.022f, 0.862f}, true);
    Ball(p, 0.90f, 0.045f, {135, 90, 45, 0});
    return Turned(p);
}

MeshBuilder PieceShapes::Queen() {
    ProfileCurve p = Foot(0.35f);
    p.Add({0.255f, 0.15f});
    p.Add({0.205f, 0.23f});
    p.Add({0.145f, 0.40f});
    p.Add({0.115f, 0.56f}, true);
    p.Add({0.185f, 0.575f});
    p.Add({0.195f, 0.60f});
    p.Add({0.175f, 0.62f}, true);
    p.Add({0.14f, 0.628f}, true);
    p.Add({0.15f, 0.64f});
    p.Add({0.135f, 0.655f}, true);
    p.Add({0.11f, 0.665f}, true);
    p.Add({0.125f, 0.72f});
    p.Add({0.165f, 0.81f});
    p.Add({0.205f, 0.885f}, true);
    p.Add({0.20f, 0.905f}, true);
    p.Add({0.15f, 0.905f}, true);
    p.Add({0.12f, 0.935f});
    p.Add({0.07f, 0.962f});
    p.Add({0.035f, 0.975f}, true);
    Ball(p, 1.02f, 0.05f, {135, 90, 45, 0});
    MeshBuilder mesh = Turned(p);
    // The coronet: a ball on every point of the crown's rim.
    constexpr int kPoints = 9;
    const MeshBuilder ball = Sphere(0.032f, 8);
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2 * kPi * i / kPoints;
        mesh.Append(ball, At({0.185f * std::cos(a), 0.918f, 0.185f * std::sin(a)}));
    }
    return mesh;
}

MeshBuilder PieceShapes::King() {
    ProfileCurve p = Foot(0.37f);
    p.Add({0.27f, 0.15f});
    p.Add({0.22f, 0.24f});
    p.Add({0.155f, 0.42f});
    p.Add({0.125f, 0.60f}, true);
    p.Add({0.195f, 0.615f});
    p.Add({0.205f, 0.64f});
    p.Add({0.185f, 0.66f}, true);
    p.Add({0.15f, 0.668f}, true);
    p.Add({0.16f, 0.68f});
    p.Add({0.145f, 0.695f}, true);
    p.Add({0.12f, 0.705f}, true);
    p.Add({0.135f, 0.76f});
    p.Add({0.165f, 0.85f});
    p.Add({0.19f, 0.92f}, true);
    p.Add({0.185f, 0.94f}, true);
    p.Add({0.13f, 0.94f}, true);
    p.Add({0.10f, 0.972f});
    p.Add({0.05f, 0.995f}, true);
    p.Add({0, 0.998f}, true);
    MeshBuilder mesh = Turned(p);
    // The cross, its broad face toward the players.
    const std::vector<Vector2> cross = {{-0.04f, 0.985f}, {0.04f, 0.985f},  {0.04f, 1.13f},   {0.105f, 1.13f},
                                        {0.105f, 1.20f},  {0.04f, 1.20f},   {0.04f, 1.275f},  {-0.04f, 1.275f},
                                        {-0.04f, 1.20f},  {-0.105f, 1.20f}, {-0.105f, 1.13f}, {-0.04f, 1.13f}};
    mesh.Append(Extrusion::Bevelled(cross, 0.036f, 0.014f, 2));
    return mesh;
}

MeshBuilder PieceShapes::ByIndex(int index) {
    switch (index) {
        case 0: return Pawn();
        case 1: return Rook();
        case 2: return Knight();
        case 3: return Bishop();
        case 4: return Queen();
        case 5: return King();
        default: throw std::out_of_range("no piece has index " + std::to_string(index));
    }
}
