/*
 * Evaluates linear and conic pieces and searches them for nearest points. The static makers reduce
 * each curve to an origin, one or two axes and a parameter range, and the other methods work from
 * those fields alone. For nearest points, projectedParam gives the parameter on the unbounded
 * curve, closestParam fits it to the range and closestOnPieces compares the results over a list.
 * The makers do not check their input, and projection divides by squared axis lengths, so
 * degenerate pieces must be sorted out before projecting.
 */
#include "host/db/entities/CurveGeometry.h"

#include <algorithm>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/ClampedCount.h"
#include "host/ge/GeMath.h"

namespace vqdb {

namespace {

// Samples per full turn when an ellipse's closest point is searched numerically; the
// search then refines the best sample by Newton steps.
constexpr int kEllipseSamples = 64;
constexpr int kNewtonSteps = 30;

double coordinate(const AcGePoint3d& p, int k) { return k == 0 ? p.x : (k == 1 ? p.y : p.z); }
double coordinate(const AcGeVector3d& v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

}  // namespace

// An empty box has its minimum at plus infinity and its maximum at minus infinity, so the first
// point sets both corners without a special case.
void Box3d::add(const AcGePoint3d& p) {
    min.set(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max.set(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
}

void Box3d::add(const Box3d& other) {
    // The corners of an empty box are infinite; adding them would stretch this box over all space.
    if (other.isEmpty()) return;
    add(other.min);
    add(other.max);
}

// Looks for an axis on which the boxes are apart by more than the margin. The margin is applied
// once to the gap: with margin 1, boxes ending at 0 and starting at 1.5 do not overlap.
bool Box3d::overlaps(const Box3d& other, double margin) const {
    return !(min.x > other.max.x + margin || other.min.x > max.x + margin ||
             min.y > other.max.y + margin || other.min.y > max.y + margin ||
             min.z > other.max.z + margin || other.min.z > max.z + margin);
}

CurvePiece CurvePiece::segment(const AcGePoint3d& start, const AcGePoint3d& end) {
    CurvePiece piece;
    piece.origin = start;
    // The axis is the whole chord, so the parameter is a fraction of the segment and 0.5 is its
    // midpoint.
    piece.axis1 = end - start;
    piece.lower = 0.0;
    piece.upper = 1.0;
    return piece;
}

CurvePiece CurvePiece::ray(const AcGePoint3d& base, const AcGeVector3d& unitDir) {
    CurvePiece piece;
    piece.origin = base;
    piece.axis1 = unitDir;
    piece.lower = 0.0;
    piece.upper = kInfinity;
    return piece;
}

CurvePiece CurvePiece::line(const AcGePoint3d& base, const AcGeVector3d& unitDir) {
    CurvePiece piece = ray(base, unitDir);
    piece.lower = -kInfinity;
    return piece;
}

CurvePiece CurvePiece::arc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                           const AcGeVector3d& reference, double start, double sweep) {
    CurvePiece piece;
    piece.kind = Kind::kConic;
    piece.origin = centre;
    piece.axis1 = reference * radius;
    // The cross product puts the second axis a quarter turn counter-clockwise from the reference:
    // normal +Z and reference +X give +Y.
    piece.axis2 = normal.crossProduct(reference) * radius;
    piece.lower = start;
    piece.upper = start + sweep;
    return piece;
}

CurvePiece CurvePiece::ellipse(const AcGePoint3d& centre, const AcGeVector3d& majorAxis,
                               const AcGeVector3d& minorAxis, double start, double end) {
    CurvePiece piece;
    piece.kind = Kind::kConic;
    piece.origin = centre;
    piece.axis1 = majorAxis;
    piece.axis2 = minorAxis;
    piece.lower = start;
    piece.upper = end;
    return piece;
}

bool CurvePiece::isCircular() const {
    if (isLinear()) return false;
    const double a = axis1.length();
    const double b = axis2.length();
    // The tolerance is relative to the longer axis, so the answer does not depend on the size of
    // the curve.
    return std::fabs(a - b) <= 1e-12 * std::max(a, b);
}

bool CurvePiece::isDegenerate() const {
    // The shorter axis decides for a conic: an ellipse flattened to within the tolerance is
    // degenerate however long its major axis is.
    return isLinear() ? axis1.isZeroLength() : minRadius() <= AcGeContext::gTol.equalPoint();
}

AcGeVector3d CurvePiece::normal() const { return axis1.crossProduct(axis2).normal(); }

double CurvePiece::minRadius() const { return std::min(axis1.length(), axis2.length()); }

AcGePoint3d CurvePiece::pointAt(double t) const {
    if (isLinear()) return origin + axis1 * t;
    return origin + axis1 * std::cos(t) + axis2 * std::sin(t);
}

AcGeVector3d CurvePiece::derivativeAt(double t) const {
    if (isLinear()) return axis1;
    return axis2 * std::cos(t) - axis1 * std::sin(t);
}

// Dividing by each squared axis length maps an ellipse to the unit circle, so the angle found
// there is the ellipse's parameter, not the geometric angle. Both axes must be non-zero.
double CurvePiece::projectedParam(const AcGePoint3d& p) const {
    const AcGeVector3d q = p - origin;
    if (isLinear()) return q.dotProduct(axis1) / axis1.lengthSqrd();
    const double x = q.dotProduct(axis1) / axis1.lengthSqrd();
    const double y = q.dotProduct(axis2) / axis2.lengthSqrd();
    // Counts from the lower bound: on an arc starting at 3π/2, a point at angle 0 gets 2π.
    return lower + gemath::normalizedAngle(std::atan2(y, x) - lower);
}

bool CurvePiece::containsParam(double t, double tol) const {
    if (isLinear()) {
        const double length = axis1.length();
        // Turns a distance into a parameter step: tolerance 0.01 on a segment of length 10 is
        // 0.001.
        const double slack = length > 0.0 ? tol / length : 0.0;
        return t >= lower - slack && t <= upper + slack;
    }
    if (upper - lower >= gemath::kTwoPi) return true;
    const double radius = minRadius();
    const double slack = radius > 0.0 ? tol / radius : 0.0;
    // The same angle may be given a turn away from the range: on an arc from 3π/2 to 5π/2, 0
    // matches as 2π.
    for (double u : {t, t - gemath::kTwoPi, t + gemath::kTwoPi})
        if (u >= lower - slack && u <= upper + slack) return true;
    return false;
}

double CurvePiece::closestParam(const AcGePoint3d& p) const {
    if (isLinear()) return std::clamp(projectedParam(p), lower, upper);
    const double t = projectedParam(p);
    if (isCircular()) {
        // The projection is never below the lower bound, so the upper one is enough to test.
        // Beyond it the nearer end wins, the start on a tie.
        if (t <= upper) return t;
        return p.distanceTo(startPoint()) <= p.distanceTo(endPoint()) ? lower : upper;
    }
    // An ellipse: the best of evenly spaced samples, refined by Newton steps on the
    // derivative of the squared distance, kept in the range; the ends compete too.
    const double span = upper - lower;
    // The count follows the span: half a turn asks for 32 samples before ClampedCount is applied.
    const int samples = gemath::ClampedCount(kEllipseSamples * span / gemath::kTwoPi, 8);
    double best = lower;
    double bestDistance = p.distanceTo(startPoint());
    for (int i = 1; i <= samples; ++i) {
        const double s = lower + span * i / samples;
        const double d = p.distanceTo(pointAt(s));
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    double s = best;
    // Newton's method on g, half the derivative of the squared distance; the missing factor 2
    // cancels in g / dg. A conic's second derivative is the vector from the point back to the
    // centre, which gives d2.
    for (int step = 0; step < kNewtonSteps; ++step) {
        const AcGeVector3d offset = pointAt(s) - p;
        const AcGeVector3d d1 = derivativeAt(s);
        const AcGeVector3d d2 = -(pointAt(s) - origin);
        const double g = offset.dotProduct(d1);
        const double dg = d1.dotProduct(d1) + offset.dotProduct(d2);
        // Stops on a zero slope, which cannot be divided by, and on NaN.
        if (!(std::fabs(dg) > 0.0)) break;
        const double next = std::clamp(s - g / dg, lower, upper);
        if (std::fabs(next - s) < 1e-15) break;
        s = next;
    }
    // Newton steps can settle on a stationary point that is farther away, so the best sample is
    // kept unless the refined one is at least as near.
    return p.distanceTo(pointAt(s)) <= bestDistance ? s : best;
}

CurvePiece CurvePiece::extended() const {
    CurvePiece piece = *this;
    if (isLinear()) {
        piece.lower = -kInfinity;
        piece.upper = kInfinity;
    } else {
        // The lower bound stays, so parameters of the original piece mean the same points on the
        // whole conic.
        piece.upper = piece.lower + gemath::kTwoPi;
    }
    return piece;
}

Box3d CurvePiece::box() const {
    Box3d box;
    if (isLinear()) {
        // Infinite bounds give infinite coordinates, except along axes the piece does not move.
        for (int k = 0; k < 3; ++k) {
            const double o = coordinate(origin, k);
            const double d = coordinate(axis1, k);
            // Zero times an infinite bound would be NaN, hence the separate case.
            const double a = d == 0.0 ? o : o + d * lower;
            const double b = d == 0.0 ? o : o + d * upper;
            (k == 0 ? box.min.x : k == 1 ? box.min.y : box.min.z) = std::min(a, b);
            (k == 0 ? box.max.x : k == 1 ? box.max.y : box.max.z) = std::max(a, b);
        }
        return box;
    }
    box.add(startPoint());
    box.add(endPoint());
    // Each coordinate of a conic is extreme where its derivative vanishes.
    for (int k = 0; k < 3; ++k) {
        // The extremes lie at this angle and half a turn on, and count when the arc reaches them:
        // a unit arc about +Z from 0 to 3π/4 has its highest y, 1, at π/2, above both ends.
        const double extreme = std::atan2(coordinate(axis2, k), coordinate(axis1, k));
        for (double t : {extreme, extreme + gemath::kPi}) {
            const double u = lower + gemath::normalizedAngle(t - lower);
            if (u <= upper) box.add(pointAt(u));
        }
    }
    return box;
}

bool closestOnPieces(const PieceList& pieces, const AcGePoint3d& p, PieceHit& hit) {
    bool found = false;
    for (size_t i = 0; i < pieces.count; ++i) {
        const CurvePiece piece = pieces.at(i);
        // A degenerate piece is treated as its start point, which avoids the division by a zero
        // axis in the projection.
        const double t = piece.isDegenerate() ? piece.lower : piece.closestParam(p);
        const double distance = p.distanceTo(piece.pointAt(t));
        // The strict comparison keeps the earlier of equally near pieces; the first is taken
        // whatever the caller's hit held before.
        if (!found || distance < hit.distance) {
            hit = PieceHit{i, t, distance};
            found = true;
        }
    }
    return found;
}

// The bulge is the tangent of a quarter of the included angle, so bulge 1 sweeps π, a half circle.
// The radius is taken in object coordinates and not rescaled, so toWorld must preserve lengths.
CurvePiece bulgeEdge(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, double elevation,
                     const AcGeVector3d& normal, const AcGeMatrix3d& toWorld) {
    const AcGePoint3d start = toWorld * AcGePoint3d(a.x, a.y, elevation);
    const AcGePoint3d end = toWorld * AcGePoint3d(b.x, b.y, elevation);
    if (bulge == 0.0) return CurvePiece::segment(start, end);
    const AcGeCircArc2d arc(a, b, bulge);
    if (arc.isDegenerate()) return CurvePiece::segment(start, end);
    const AcGePoint3d centre = toWorld * AcGePoint3d(arc.center().x, arc.center().y, elevation);
    // Flipping the normal for a negative bulge keeps the sweep positive while the piece still runs
    // from a to b, and the reference towards the start puts a at parameter 0.
    return CurvePiece::arc(centre, bulge > 0.0 ? normal : -normal, arc.radius(),
                           (start - centre).normal(), 0.0, 4.0 * std::atan(std::fabs(bulge)));
}

bool transformPlane(const AcGeMatrix3d& m, const AcGeVector3d& unitNormal, PlaneImage& image) {
    constexpr double kRelativeTolerance = 1e-9;
    const AcGeVector3d x = unitNormal.perpVector();
    const AcGeVector3d y = unitNormal.crossProduct(x);
    const AcGeVector3d mx = m * x;
    const AcGeVector3d my = m * y;
    const double scale = mx.length();
    // Circles stay circles when two perpendicular unit vectors of the plane keep equal lengths and
    // a right angle. The negated test also refuses a NaN scale.
    if (!(scale > 0.0) || std::fabs(my.length() - scale) > kRelativeTolerance * scale ||
        std::fabs(mx.dotProduct(my)) > kRelativeTolerance * scale * scale)
        return false;
    // The new normal comes from the mapped plane, because a shear can tilt the mapped normal off
    // the perpendicular; that one merely picks the side. Mirroring x in the XY plane gives −Z here
    // but +Z for the mapped normal, so the result is +Z with reversed set.
    const AcGeVector3d planeNormal = mx.crossProduct(my).normal();
    const AcGeVector3d imageOfNormal = m * unitNormal;
    image.scale = scale;
    image.reversed = imageOfNormal.dotProduct(planeNormal) < 0.0;
    image.normal = image.reversed ? -planeNormal : planeNormal;
    return true;
}

}  // namespace vqdb
