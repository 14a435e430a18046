#pragma once
// Test outlines for the CAD base library and their metamorphic variants: reversed, started at
// every vertex, translated and scaled. Geometry invariants are compared within kInvariantTol.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/mfc/CArray.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/PolyVertices.h"

namespace cadbase_test {

// Outlines in these tests are millimetre drawings with coordinates up to 10^6; areas and
// lengths computed along different vertex orders agree to well below this.
constexpr double kInvariantTol = 1e-6;
// Exact points: values computed by one formula in two ways differ by rounding only.
constexpr double kPointTol = 1e-9;

struct Vertex {
    double x;
    double y;
    double bulge;
};

cadbase::PolyVertices MakePoly(std::initializer_list<Vertex> vertices, bool closed);

// The same outline run the other way round.
cadbase::PolyVertices Reversed(const cadbase::PolyVertices& poly);
// A closed outline started at vertex `start`.
cadbase::PolyVertices StartedAt(const cadbase::PolyVertices& poly, int start);
cadbase::PolyVertices Translated(const cadbase::PolyVertices& poly, double dx, double dy);
// Scaled about the origin; bulges stay.
cadbase::PolyVertices Scaled(const cadbase::PolyVertices& poly, double factor);

// Every variant of a closed outline with a name: each start vertex, reversed or not, and
// translated and scaled copies of the outline as given.
struct Variant {
    std::string name;
    cadbase::PolyVertices poly;
    bool reversed = false;
    double scale = 1.0;
};
std::vector<Variant> RingVariants(const cadbase::PolyVertices& poly);

// One edge per segment of the outline, at height 0.
CArray<CGeBorder> BordersOf(const cadbase::PolyVertices& poly);

::testing::AssertionResult SamePoint(const AcGePoint2d& actual, const AcGePoint2d& expected,
                                     double tol = kPointTol);
::testing::AssertionResult SamePoint(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                     double tol = kPointTol);
::testing::AssertionResult SameBorder(const CGeBorder& actual, const CGeBorder& expected,
                                      double tol = kPointTol);

std::string Describe(const cadbase::PolyVertices& poly);

}  // namespace cadbase_test
