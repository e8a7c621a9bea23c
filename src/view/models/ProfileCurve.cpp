/*
 * Turns a list of knots into sampled points along smooth curves that pass through every knot and
 * break at the sharp ones. Open sampling returns each smooth run separately, with the sharp point
 * in both runs it joins; closed sampling returns one loop in which no joint is repeated. Both
 * build on the same span sampler, which leaves out its end point so that spans can be chained.
 */
#include "view/models/ProfileCurve.h"

#include <algorithm>
#include <cmath>

using platform::Vector2;

namespace {

// A point of the span p1-p2 of a centripetal Catmull-Rom spline through p0, p1, p2, p3.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float u) {
    // Parameter gaps are the square root of the distance between points. The floor keeps them
    // above zero when points coincide, since the gaps are divisors below.
    auto knot = [](float t, Vector2 a, Vector2 b) { return t + std::max(std::sqrt(glm::length(b - a)), 1e-4f); };
    const float t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    const float t = t1 + (t2 - t1) * u;
    const Vector2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    const Vector2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vector2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vector2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    const Vector2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    // At u = 0 this gives p1 and at u = 1 it gives p2, so neighbouring spans meet exactly.
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

// The span from p1 to p2 (p1 included, p2 left to the next span), its neighbours p0 and p3.
void SampleSpan(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float step, std::vector<Vector2>& out) {
    // A span 0.12 long with step 0.07 gets 2 steps; one shorter than the step still gets 1, and
    // long spans stop at 8. The step must be above zero.
    const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(p2 - p1) / step)), 1, 8);
    for (int i = 0; i < steps; ++i) out.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(i) / steps));
}

// A smooth run through the knots' points; its ends continue straight on.
std::vector<Vector2> SampleOpen(const std::vector<Vector2>& points, float step) {
    std::vector<Vector2> out;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The missing neighbour is the second point mirrored through the first, so a run of two
        // points stays a straight line.
        const Vector2 p0 = i == 0 ? points[0] * 2.0f - points[1] : points[i - 1];
        const Vector2 p3 = i + 2 < n ? points[i + 2] : points[n - 1] * 2.0f - points[n - 2];
        SampleSpan(p0, points[i], points[i + 1], p3, step, out);
    }
    out.push_back(points.back());
    return out;
}

}  // namespace

std::vector<std::vector<Vector2>> ProfileCurve::SampleRuns(float step) const {
    std::vector<std::vector<Vector2>> runs;
    std::vector<Vector2> run;
    for (std::size_t i = 0; i < knots_.size(); ++i) {
        run.push_back(knots_[i].point);
        const bool last = i + 1 == knots_.size();
        // A sharp first knot closes nothing, as its run has only one point. Knots sharp, sharp,
        // smooth, sharp give the runs 0-1 and 1-2-3.
        if ((knots_[i].sharp && run.size() > 1) || last) {
            if (run.size() > 1) runs.push_back(SampleOpen(run, step));
            run = {knots_[i].point};
        }
    }
    return runs;
}

std::vector<Vector2> ProfileCurve::SampleClosed(float step) const {
    // Smooth runs between corners, joined end to end; without corners, one loop.
    const std::size_t n = knots_.size();
    const auto firstSharp = std::find_if(knots_.begin(), knots_.end(), [](const Knot& k) { return k.sharp; });
    std::vector<Vector2> out;
    if (firstSharp == knots_.end()) {
        for (std::size_t i = 0; i < n; ++i) {
            SampleSpan(knots_[(i + n - 1) % n].point, knots_[i].point, knots_[(i + 1) % n].point,
                       knots_[(i + 2) % n].point, step, out);
        }
        return out;
    }
    // Starting at a corner means no smooth run is cut where the list wraps round; the walk ends
    // back on this knot.
    const std::size_t start = static_cast<std::size_t>(firstSharp - knots_.begin());
    std::vector<Vector2> run{knots_[start].point};
    for (std::size_t k = 1; k <= n; ++k) {
        const Knot& knot = knots_[(start + k) % n];
        run.push_back(knot.point);
        if (knot.sharp || k == n) {
            std::vector<Vector2> sampled = SampleOpen(run, step);
            // The last point is dropped because the next run starts with it, and the final run
            // ends on the loop's first point.
            out.insert(out.end(), sampled.begin(), sampled.end() - 1);
            run = {knot.point};
        }
    }
    return out;
}
