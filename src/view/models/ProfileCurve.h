// A smooth curve in the plane through a list of knots (a centripetal Catmull-Rom spline, which
// never loops or overshoots between close knots), with sharp knots where the curve turns a
// corner. The turned pieces use it open, as the profile from the foot's centre round to the
// top; the knight's head closed, as its outline.
#pragma once

#include "platform/Math.h"

#include <vector>

class ProfileCurve {
public:
    struct Knot {
        platform::Vector2 point;
        bool sharp = false;
    };

    ProfileCurve() = default;
    explicit ProfileCurve(std::vector<Knot> knots) : knots_(std::move(knots)) {}

    void Add(platform::Vector2 point, bool sharp = false) { knots_.push_back({point, sharp}); }
    const std::vector<Knot>& knots() const { return knots_; }

    // The open curve as smooth runs, each ending at a sharp knot (or the curve's end) where
    // the next begins, sampled about every `step` units.
    std::vector<std::vector<platform::Vector2>> SampleRuns(float step) const;
    // The closed curve as one polygon (its last point joins its first), sampled about every
    // `step` units; a sharp knot is a corner.
    std::vector<platform::Vector2> SampleClosed(float step) const;

private:
    std::vector<Knot> knots_;
};
