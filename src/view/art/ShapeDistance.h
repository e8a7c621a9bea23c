// Signed distances to simple shapes, in pixels, negative inside: the vector shapes of the
// board's marks, its frame and the profile pictures, turned into coverage by CoverageMask.
#pragma once

#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

    // The distance to a segment (a line of no width: subtract half a stroke's width).
    static float Segment(Point p, Point a, Point b) {
        const Point ab = b - a;
        const float length = glm::dot(ab, ab);
        const float t = length > 0 ? std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
        return glm::length(p - (a + ab * t));
    }
    // A closed polygon, its corners in order (either way round); inside by the even-odd rule.
    static float Polygon(Point p, const std::vector<Point>& corners) {
        if (corners.empty()) return 1e9f;
        float nearest = glm::dot(p - corners[0], p - corners[0]);
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point edge = corners[j] - corners[i];
            const Point w = p - corners[i];
            const float along =
                glm::dot(edge, edge) > 0 ? std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f) : 0.0f;
            const Point off = w - edge * along;
            nearest = std::min(nearest, glm::dot(off, off));
            // Crossings of a ray toward +x.
            const bool up = corners[i].y <= p.y, down = corners[j].y > p.y;
            const bool right = edge.x * w.y > edge.y * w.x;
            if ((up && down && right) || (!up && !down && !right)) inside = !inside;
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    }

    static float Union(float a, float b) { return std::min(a, b); }
    static float Intersect(float a, float b) { return std::max(a, b); }
    static float Subtract(float a, float b) { return std::max(a, -b); }
};
