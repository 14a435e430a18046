#pragma once
// The geometry shared by the curve entities: every line, ray, xline, arc, circle, ellipse
// and polyline segment is described as a CurvePiece, a linear or conic piece in space with
// a parameter range. Evaluation, closest points, extents and what a transformation does
// to the plane of a planar entity live here; intersections are in IntersectCurves.h.

#include <cmath>
#include <functional>
#include <limits>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

namespace vqdb {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An axis-aligned box; empty until a point is added.
struct Box3d {
    AcGePoint3d min{kInfinity, kInfinity, kInfinity};
    AcGePoint3d max{-kInfinity, -kInfinity, -kInfinity};

    bool isEmpty() const { return min.x > max.x; }
    void add(const AcGePoint3d& p);
    void add(const Box3d& other);
    // True when the boxes, each enlarged by `margin`, overlap.
    bool overlaps(const Box3d& other, double margin) const;
};

// A linear piece is origin + t·axis1 for t in [lower, upper] (either bound may be
// infinite). A conic piece is centre + cos t·axis1 + sin t·axis2 for t in [lower, upper]
// with axis1 ⟂ axis2 and upper − lower ≤ 2π; it is a circular arc when both axes have the
// same length. The parameter runs the way the curve runs.
struct CurvePiece {
    enum class Kind { kLinear, kConic };

    Kind kind = Kind::kLinear;
    AcGePoint3d origin;
    AcGeVector3d axis1;
    AcGeVector3d axis2;
    double lower = 0.0;
    double upper = 1.0;

    static CurvePiece segment(const AcGePoint3d& start, const AcGePoint3d& end);
    // Parameter = distance along the unit direction from `base`.
    static CurvePiece ray(const AcGePoint3d& base, const AcGeVector3d& unitDir);
    static CurvePiece line(const AcGePoint3d& base, const AcGeVector3d& unitDir);
    // An arc from `start` to `start + sweep` (sweep > 0), counter-clockwise about `normal`
    // from the direction `reference` (unit, perpendicular to the normal).
    static CurvePiece arc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                          const AcGeVector3d& reference, double start, double sweep);
    static CurvePiece ellipse(const AcGePoint3d& centre, const AcGeVector3d& majorAxis,
                              const AcGeVector3d& minorAxis, double start, double end);

    bool isLinear() const { return kind == Kind::kLinear; }
    // A linear piece of no length or a conic of no size.
    bool isDegenerate() const;
    bool isCircular() const;
    bool isBounded() const { return std::isfinite(lower) && std::isfinite(upper); }
    // The unit normal of a conic's plane.
    AcGeVector3d normal() const;
    double minRadius() const;

    AcGePoint3d pointAt(double t) const;
    AcGeVector3d derivativeAt(double t) const;
    AcGePoint3d startPoint() const { return pointAt(lower); }
    AcGePoint3d endPoint() const { return pointAt(upper); }
    // The parameter of the point's projection: along a line, or its angle on a conic,
    // brought into [lower, lower + 2π).
    double projectedParam(const AcGePoint3d& p) const;
    // True when t lies in the range, widened by `tol` measured along the curve.
    bool containsParam(double t, double tol) const;
    // The parameter, clamped into the range, of the point of the piece nearest to p.
    double closestParam(const AcGePoint3d& p) const;
    AcGePoint3d closestPoint(const AcGePoint3d& p) const { return pointAt(closestParam(p)); }
    // The unbounded line of a linear piece, the whole conic of a conic piece.
    CurvePiece extended() const;
    Box3d box() const;
};

// A list of pieces made on demand, so that a curve of a million segments is never held as
// pieces all at once.
struct PieceList {
    size_t count = 0;
    std::function<CurvePiece(size_t)> at;
};

// The piece of the list nearest to p, the parameter of the nearest point on it and its
// distance; false for a list without pieces. The first of equally near pieces wins.
struct PieceHit {
    size_t index = 0;
    double param = 0.0;
    double distance = kInfinity;
};
bool closestOnPieces(const PieceList& pieces, const AcGePoint3d& p, PieceHit& hit);

// The edge from a to b with this bulge, in the plane of `normal` at `elevation` (object
// coordinates mapped by `toWorld`, the plane's frame): a segment with parameter 0 to 1, or
// an arc about the normal (the opposite normal when clockwise) from 0 to its included
// angle.
CurvePiece bulgeEdge(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, double elevation,
                     const AcGeVector3d& normal, const AcGeMatrix3d& toWorld);

// What a matrix does to a plane with this unit normal: the image of the normal (made
// unit), the factor by which lengths in the plane scale, and whether curves of the plane
// change their sense seen from the new normal (a mirror does that). A matrix that scales
// the plane unevenly, or flattens it, has no such image.
struct PlaneImage {
    AcGeVector3d normal;
    double scale = 1.0;
    bool reversed = false;
};
bool transformPlane(const AcGeMatrix3d& m, const AcGeVector3d& unitNormal, PlaneImage& image);

}  // namespace vqdb
