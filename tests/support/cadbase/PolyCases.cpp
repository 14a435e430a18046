/*
 * Builds test outlines, derives equivalent ones from them and compares points and edges with
 * readable failure messages. The transformations return new outlines and leave their argument
 * alone; RingVariants combines them into the named set that other tests loop over. They rest on
 * one rule: a bulge is stored with the vertex its edge starts from, so reordering vertices must
 * move the bulges accordingly.
 */
#include "PolyCases.h"

#include <cmath>
#include <sstream>

namespace cadbase_test {

cadbase::PolyVertices MakePoly(std::initializer_list<Vertex> vertices, bool closed) {
    cadbase::PolyVertices poly;
    poly.closed = closed;
    for (const Vertex& v : vertices) {
        poly.points.append(AcGePoint2d(v.x, v.y));
        poly.bulges.append(v.bulge);
    }
    return poly;
}

cadbase::PolyVertices Reversed(const cadbase::PolyVertices& poly) {
    const int n = poly.VertexCount();
    cadbase::PolyVertices result;
    result.closed = poly.closed;
    for (int k = 0; k < n; ++k) {
        result.points.append(poly.points[n - 1 - k]);
        // New edge k runs back along old edge n - 2 - k.
        const int old = n - 2 - k;
        // In an open outline the last new vertex starts no edge and gets bulge 0. In a closed one
        // it starts the old closing edge: with three vertices and k = 2, old is -1, which wraps to
        // edge 2.
        const bool hasEdge = poly.closed || old >= 0;
        // The sign turns because an arc run backwards turns the other way.
        result.bulges.append(hasEdge ? -poly.bulges[(old + n) % n] : 0.0);
    }
    return result;
}

cadbase::PolyVertices StartedAt(const cadbase::PolyVertices& poly, int start) {
    const int n = poly.VertexCount();
    cadbase::PolyVertices result;
    result.closed = poly.closed;
    for (int k = 0; k < n; ++k) {
        // The index wraps past the last vertex: four vertices started at 2 come out as 2, 3, 0, 1.
        // An open outline must not be passed with a start other than 0, since the wrap would
        // bridge its ends.
        result.points.append(poly.points[(start + k) % n]);
        result.bulges.append(poly.bulges[(start + k) % n]);
    }
    return result;
}

cadbase::PolyVertices Translated(const cadbase::PolyVertices& poly, double dx, double dy) {
    // Only the points move; a bulge describes an arc relative to its chord and does not depend on
    // position.
    cadbase::PolyVertices result = poly;
    for (AcGePoint2d& p : result.points) p += AcGeVector2d(dx, dy);
    return result;
}

cadbase::PolyVertices Scaled(const cadbase::PolyVertices& poly, double factor) {
    cadbase::PolyVertices result = poly;
    for (AcGePoint2d& p : result.points) p.set(p.x * factor, p.y * factor);
    return result;
}

std::vector<Variant> RingVariants(const cadbase::PolyVertices& poly) {
    std::vector<Variant> variants;
    const cadbase::PolyVertices reversed = Reversed(poly);
    // Two variants per vertex and three more below, so a square gives eleven. "start 0" equals the
    // input and comes first; tests look it up by that name.
    for (int start = 0; start < poly.VertexCount(); ++start) {
        variants.push_back({"start " + std::to_string(start), StartedAt(poly, start)});
        // The start index counts in the reversed outline, so "reversed, start 0" begins at the
        // last vertex of the input.
        variants.push_back(
            {"reversed, start " + std::to_string(start), StartedAt(reversed, start), true});
    }
    // Far from the origin, where a drawing's coordinates reach 10^6.
    variants.push_back({"translated", Translated(poly, 987654.25, -543210.5)});
    // The factor is stored in the variant as well, so that a test can scale its tolerances or skip
    // absolute limits.
    variants.push_back({"scaled up", Scaled(poly, 1000.0), false, 1000.0});
    // A power of two scales binary floating point numbers without rounding, so this variant keeps
    // the exact shape.
    variants.push_back({"scaled down", Scaled(poly, 0.125), false, 0.125});
    return variants;
}

CArray<CGeBorder> BordersOf(const cadbase::PolyVertices& poly) {
    CArray<CGeBorder> borders;
    for (int i = 0; i < poly.EdgeCount(); ++i) {
        const AcGePoint2d a = poly.points[i];
        const AcGePoint2d b = poly.points[poly.EdgeEnd(i)];
        // Each edge takes the bulge of its start vertex, which keeps the list in step with the
        // outline's edge numbers.
        borders.Add(CGeBorder(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0), poly.bulges[i]));
    }
    return borders;
}

::testing::AssertionResult SamePoint(const AcGePoint2d& actual, const AcGePoint2d& expected,
                                     double tol) {
    // The limit is inclusive, so a tolerance of 0.0 asks for equal coordinates. A NaN coordinate
    // fails, because no comparison with NaN is true.
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

::testing::AssertionResult SamePoint(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                     double tol) {
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameBorder(const CGeBorder& actual, const CGeBorder& expected,
                                      double tol) {
    // Both ends are compared before deciding, so that one message can report every mismatch; an
    // end that agrees contributes an empty text.
    const auto begin = SamePoint(actual.GetPointBegin(), expected.GetPointBegin(), tol);
    const auto end = SamePoint(actual.GetPointEnd(), expected.GetPointEnd(), tol);
    // The same tolerance serves for the bulge, although that is a ratio and not a length.
    const bool bulge = std::fabs(actual.GetBulge() - expected.GetBulge()) <= tol;
    if (begin && end && bulge) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "begin " << begin.message() << "; end " << end.message() << "; bulge "
           << actual.GetBulge() << " vs " << expected.GetBulge();
}

std::string Describe(const cadbase::PolyVertices& poly) {
    std::ostringstream text;
    // Seventeen significant digits tell any two different doubles apart, so a vertex off by its
    // last bit shows in the message.
    text.precision(17);
    text << (poly.closed ? "closed" : "open");
    for (int i = 0; i < poly.VertexCount(); ++i)
        text << " (" << poly.points[i].x << ", " << poly.points[i].y << " | " << poly.bulges[i]
             << ")";
    return text.str();
}

}  // namespace cadbase_test
