/*
 * Answers questions about an entity's curve by translating between the entity's parameter and the
 * parameters of its pieces. CurvePath::pieceOf goes from the entity to a piece, entityParam goes
 * back, and the path functions evaluate, measure or search the pieces in between. Pieces are
 * fetched through the list's function when needed and not kept. On failure a status is returned
 * before the output argument is written, so the caller's value stays as it was.
 */
#include "host/db/entities/CurveEntityGeometry.h"

#include <algorithm>

#include "host/ge/AcGeContext.h"

namespace vqdb {

namespace {

// How far (as a fraction of a segment) an indexed parameter may lie outside the path and
// still count as its end: the rounding of a parameter computed from a point.
constexpr double kIndexSlack = 1e-9;

// The length of a linear or circular piece between two of its parameters; false for an
// ellipse.
bool pieceLength(const CurvePiece& piece, double from, double to, double& length) {
    if (piece.isLinear()) {
        // A segment's axis is its whole chord and a ray's is a unit vector, so the same product
        // serves both: a segment 10 long from 0 to 0.25 gives 2.5.
        length = piece.axis1.length() * (to - from);
        return true;
    }
    if (!piece.isCircular()) return false;
    // The parameter is an angle in radians and the axis length is the radius: radius 2 over a
    // quarter turn gives π.
    length = piece.axis1.length() * (to - from);
    return true;
}

}  // namespace

double pointTolerance() { return AcGeContext::gTol.equalPoint(); }

CurvePath CurvePath::single(const CurvePiece& piece) {
    CurvePath path;
    // The piece is captured by value, so the path stays valid after the argument is gone.
    path.pieces = PieceList{1, [piece](size_t) { return piece; }};
    return path;
}

CurvePath CurvePath::indexedPieces(PieceList pieces) {
    CurvePath path;
    path.pieces = std::move(pieces);
    path.indexed = true;
    return path;
}

// Turns the piece's parameter into a fraction of its range and adds the index: halfway along piece
// 2, whether segment or arc, is 2.5. A piece with an empty range counts as its start.
double CurvePath::entityParam(size_t index, double pieceParam) const {
    if (!indexed) return pieceParam;
    const CurvePiece piece = pieces.at(index);
    const double span = piece.upper - piece.lower;
    const double fraction = span > 0.0 ? (pieceParam - piece.lower) / span : 0.0;
    // The clamp keeps a rounding error at a piece's end from spilling into the neighbouring
    // piece's numbers.
    return static_cast<double>(index) + std::clamp(fraction, 0.0, 1.0);
}

bool CurvePath::pieceOf(double entityParam, size_t& index, double& pieceParam) const {
    // Refuses NaN and infinity here, before the conversion to size_t below, which is undefined for
    // them.
    if (pieces.count == 0 || !std::isfinite(entityParam)) return false;
    if (!indexed) {
        const CurvePiece piece = pieces.at(0);
        if (!piece.containsParam(entityParam, pointTolerance())) return false;
        index = 0;
        pieceParam = entityParam;
        return true;
    }
    const double last = static_cast<double>(pieces.count);
    // The slack admits rounding and the clamp then removes it: with three pieces 3.0000000005 is
    // treated as 3, while 3.1 is refused.
    if (entityParam < -kIndexSlack || entityParam > last + kIndexSlack) return false;
    const double clamped = std::clamp(entityParam, 0.0, last);
    // A whole number belongs to the piece that starts there, except at the very end: with three
    // pieces 3.0 would give index 3, so it becomes piece 2 with fraction 1, its upper bound.
    index = std::min(static_cast<size_t>(clamped), pieces.count - 1);
    const CurvePiece piece = pieces.at(index);
    pieceParam = piece.lower + (clamped - static_cast<double>(index)) * (piece.upper - piece.lower);
    return true;
}

Acad::ErrorStatus pathStartParam(const CurvePath& path, double& param) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    // An unbounded single piece reports an infinite parameter with eOk; it is the point functions
    // that refuse a missing end.
    param = path.indexed ? 0.0 : path.pieces.at(0).lower;
    return Acad::eOk;
}

Acad::ErrorStatus pathEndParam(const CurvePath& path, double& param) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    param = path.indexed ? static_cast<double>(path.pieces.count) : path.pieces.at(0).upper;
    return Acad::eOk;
}

Acad::ErrorStatus pathStartPoint(const CurvePath& path, AcGePoint3d& point) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    const CurvePiece first = path.pieces.at(0);
    // Checked before evaluating, because an infinite parameter times a zero axis component would
    // give NaN.
    if (!std::isfinite(first.lower)) return Acad::eNotApplicable;
    point = first.startPoint();
    return Acad::eOk;
}

Acad::ErrorStatus pathEndPoint(const CurvePath& path, AcGePoint3d& point) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    const CurvePiece last = path.pieces.at(path.pieces.count - 1);
    if (!std::isfinite(last.upper)) return Acad::eNotApplicable;
    point = last.endPoint();
    return Acad::eOk;
}

Acad::ErrorStatus pathPointAtParam(const CurvePath& path, double param, AcGePoint3d& point) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    size_t index = 0;
    double t = 0.0;
    if (!path.pieceOf(param, index, t)) return Acad::eInvalidInput;
    point = path.pieces.at(index).pointAt(t);
    return Acad::eOk;
}

// Where pieces meet, the derivative is that of the later piece, as pieceOf chooses. For an indexed
// path its length is the length per whole segment: an arc of radius 2 over a quarter turn gives π.
Acad::ErrorStatus pathFirstDeriv(const CurvePath& path, double param, AcGeVector3d& derivative) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    size_t index = 0;
    double t = 0.0;
    if (!path.pieceOf(param, index, t)) return Acad::eInvalidInput;
    const CurvePiece piece = path.pieces.at(index);
    derivative = piece.derivativeAt(t);
    // d(point)/d(entity parameter) = d(point)/dt · dt/d(entity parameter).
    if (path.indexed) derivative *= piece.upper - piece.lower;
    return Acad::eOk;
}

Acad::ErrorStatus pathParamAtPoint(const CurvePath& path, const AcGePoint3d& point, double& param) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    PieceHit hit;
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (!closestOnPieces(path.pieces, point, hit) || !(hit.distance <= pointTolerance()))
        return Acad::eInvalidInput;
    param = path.entityParam(hit.index, hit.param);
    return Acad::eOk;
}

Acad::ErrorStatus pathClosestPoint(const CurvePath& path, const AcGePoint3d& point,
                                   AcGePoint3d& closest) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    PieceHit hit;
    // The result needs no check: the list is not empty, so a hit is found.
    closestOnPieces(path.pieces, point, hit);
    closest = path.pieces.at(hit.index).pointAt(hit.param);
    return Acad::eOk;
}

Acad::ErrorStatus pathExtents(const CurvePath& path, AcDbExtents& extents) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    Box3d box;
    for (size_t i = 0; i < path.pieces.count; ++i) {
        const CurvePiece piece = path.pieces.at(i);
        if (!piece.isBounded()) return Acad::eInvalidExtents;
        box.add(piece.box());
    }
    extents = AcDbExtents(box.min, box.max);
    return Acad::eOk;
}

// Adds the full lengths of the pieces before the one holding the parameter, then the part of that
// piece up to it. Segments of length 3 and 4 at parameter 1.5 give 3 + 2 = 5.
Acad::ErrorStatus pathDistAtParam(const CurvePath& path, double param, double& dist) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    size_t index = 0;
    double t = 0.0;
    if (!path.pieceOf(param, index, t)) return Acad::eInvalidInput;
    double total = 0.0;
    for (size_t i = 0; i <= index; ++i) {
        const CurvePiece piece = path.pieces.at(i);
        const double to = i == index ? t : piece.upper;
        double length = 0.0;
        // Tests the stretch being measured, not the whole piece: a ray can be measured from its
        // base, a line without a start cannot.
        if (!std::isfinite(piece.lower) || !std::isfinite(to) ||
            !pieceLength(piece, piece.lower, to, length))
            return Acad::eNotApplicable;
        total += length;
    }
    dist = total;
    return Acad::eOk;
}

// Walks the pieces until the distance falls inside one, the inverse of pathDistAtParam: for
// segments of length 3 and 4, distance 5 leaves 2 of 4 on the second, so the parameter is 1.5.
Acad::ErrorStatus pathParamAtDist(const CurvePath& path, double dist, double& param) {
    if (path.pieces.count == 0) return Acad::eDegenerateGeometry;
    if (!std::isfinite(dist) || dist < -pointTolerance()) return Acad::eInvalidInput;
    double walked = 0.0;
    for (size_t i = 0; i < path.pieces.count; ++i) {
        const CurvePiece piece = path.pieces.at(i);
        double length = 0.0;
        if (!piece.isBounded() || !pieceLength(piece, piece.lower, piece.upper, length))
            return Acad::eNotApplicable;
        const bool last = i + 1 == path.pieces.count;
        // The last piece is taken even when the distance runs past it, so that an overshoot within
        // the tolerance becomes the end and a larger one is refused.
        if (dist <= walked + length || last) {
            if (dist > walked + length + pointTolerance()) return Acad::eInvalidInput;
            const double fraction =
                length > 0.0 ? std::clamp((dist - walked) / length, 0.0, 1.0) : 0.0;
            // Length grows evenly with the parameter on lines and circles, so the fraction of the
            // length is also the fraction of the range.
            param = path.entityParam(i, piece.lower + fraction * (piece.upper - piece.lower));
            return Acad::eOk;
        }
        walked += length;
    }
    return Acad::eInvalidInput;
}

}  // namespace vqdb
