#pragma once
// Comparisons of points and vectors for the geometry tests, with the tolerance they are
// checked to and the value seen in the failure message.

#include <gtest/gtest.h>

#include "host/ge/AcGePoint3d.h"

namespace vqtest {

// Results computed from exact inputs of unit size agree with the expected values far below
// this; it still tells apart every two points the cases mean to be different.
constexpr double kGeometryTol = 1e-9;

inline ::testing::AssertionResult Near(const AcGePoint2d& actual, const AcGePoint2d& expected,
                                       double tol = kGeometryTol) {
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

inline ::testing::AssertionResult Near(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                       double tol = kGeometryTol) {
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const AcGeVector3d& actual, const AcGeVector3d& expected,
                                       double tol = kGeometryTol) {
    return Near(AcGePoint3d::kOrigin + actual, AcGePoint3d::kOrigin + expected, tol);
}

inline ::testing::AssertionResult Near(const AcGeVector2d& actual, const AcGeVector2d& expected,
                                       double tol = kGeometryTol) {
    return Near(AcGePoint2d::kOrigin + actual, AcGePoint2d::kOrigin + expected, tol);
}

}  // namespace vqtest
