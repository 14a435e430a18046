/*
 * Gives the entity tests comparisons that return a gtest AssertionResult, so a failed EXPECT_TRUE
 * prints the points involved. The 2D comparison goes through the 3D one, while the set comparison
 * measures distances itself with the same default tolerance. The functions are inline because
 * several test files include the header.
 */
#pragma once
// Helpers of the entity tests: point comparisons within a tolerance and unordered point
// sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

namespace enttest {

constexpr double kPi = 3.14159265358979323846;
// Results of closed-form geometry on coordinates of a few units.
constexpr double kTol = 1e-9;

// Streams print six significant digits by default, so two points that differ by little more than
// kTol can look the same in a message.
inline std::string text(const AcGePoint3d& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

inline ::testing::AssertionResult Near(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                       double tol = kTol) {
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
}

inline ::testing::AssertionResult Near(const AcGePoint2d& actual, const AcGePoint2d& expected,
                                       double tol = kTol) {
    return Near(AcGePoint3d(actual.x, actual.y, 0.0), AcGePoint3d(expected.x, expected.y, 0.0),
                tol);
}

// The same points in any order, each matched once.
inline ::testing::AssertionResult SamePoints(const AcGePoint3dArray& actual,
                                             const std::vector<AcGePoint3d>& expected,
                                             double tol = kTol) {
    std::ostringstream got;
    for (int i = 0; i < actual.length(); ++i) got << text(actual[i]) << " ";
    // With equal lengths, and each actual point using up an expected one, no expected point can be
    // left over, so one pass is enough.
    if (actual.length() != static_cast<int>(expected.size()))
        return ::testing::AssertionFailure() << "got " << actual.length() << " points " << got.str()
                                             << "instead of " << expected.size();
    std::vector<bool> used(expected.size(), false);
    for (int i = 0; i < actual.length(); ++i) {
        bool matched = false;
        for (size_t j = 0; j < expected.size() && !matched; ++j) {
            // The first free match is taken, so expected points should lie more than twice `tol`
            // apart for the pairing to be clear.
            if (!used[j] && actual[i].distanceTo(expected[j]) <= tol) used[j] = matched = true;
        }
        if (!matched)
            return ::testing::AssertionFailure()
                   << text(actual[i]) << " is not expected; got " << got.str();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace enttest
