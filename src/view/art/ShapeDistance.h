// Signed distances to simple shapes, in pixels, negative inside: the vector shapes of the
// board's marks, its frame and the profile pictures, turned into coverage by CoverageMask.
#pragma once

#include "platform/Math.h"

#include <algorithm>
#include <cmath>

struct ShapeDistance {
    using Point = platform::Vector2;

    static float Circle(Point p, Point centre, float radius) { return glm::length(p - centre) - radius; }
    // A band `width` wide round a circle of `radius`.
    static float Ring(Point p, Point centre, float radius, float width) {
        return std::abs(glm::length(p - centre) - radius) - width / 2;
    }
    // An ellipse, near its edge (good enough for a one-pixel soft edge).
    static float Ellipse(Point p, Point centre, Point radii) {
        const Point q = (p - centre) / radii;
        return (glm::length(q) - 1) * std::min(radii.x, radii.y);
    }
    // A box with corners rounded by `corner`.
    static float RoundedBox(Point p, Point centre, Point halfSize, float corner) {
        const Point q = glm::abs(p - centre) - halfSize + Point(corner);
        return glm::length(glm::max(q, Point(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    }
    // The half-plane behind a line through `point`, facing `normal` (inside where the normal
    // points away), for cutting shapes.
    static float HalfPlane(Point p, Point point, Point normal) { return glm::dot(p - point, glm::normalize(normal)); }

    static float Union(float a, float b) { return std::min(a, b); }
    static float Intersect(float a, float b) { return std::max(a, b); }
    static float Subtract(float a, float b) { return std::max(a, -b); }
};
