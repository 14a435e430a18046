#pragma once
// Checks shared by the drawing-primitive tests: points within a tolerance and where a
// recorded arc starts and ends.

#include <gtest/gtest.h>

#include <vector>

#include "host/gi/GiRecorder.h"

namespace drawchecks {

// Coordinates of these tests are at most a few thousand units.
constexpr double kTol = 1e-9;

inline ::testing::AssertionResult Near(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                       double tol = kTol) {
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline AcGePoint3d ArcStart(const vqgi::Primitive& arc) {
    return arc.centre + arc.startVector.normal() * arc.radius;
}

inline AcGePoint3d ArcEnd(const vqgi::Primitive& arc) {
    AcGeVector3d end = arc.startVector.normal();
    end.rotateBy(arc.sweep, *arc.normal);
    return arc.centre + end * arc.radius;
}

// The primitives of one kind, in drawing order.
inline std::vector<vqgi::Primitive> OfKind(const std::vector<vqgi::Primitive>& drawn,
                                           vqgi::PrimitiveKind kind) {
    std::vector<vqgi::Primitive> found;
    for (const vqgi::Primitive& p : drawn)
        if (p.kind == kind) found.push_back(p);
    return found;
}

}  // namespace drawchecks
