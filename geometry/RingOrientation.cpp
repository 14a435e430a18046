// Signed area and orientation of vertex rings and polylines.

#include <cmath>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/VqPoly.h"

namespace {

// The clean-up of the copy: collinear runs merged and tiny edges dropped.
constexpr int kCleanUpMode = 3;
// A two-vertex ring turns the way of its first bulge that is not below this: on a metre-long
// edge of a millimetre drawing a bulge of 1e-6 rises half a micrometre off its chord.
constexpr double kLeastTurningBulge = 1e-6;
// Edges with a bulge above this (0.05 mm off the chord of a metre-long edge) add their middle
// point to the ring whose area decides.
constexpr double kLeastSampledBulge = 1e-4;

// Half the sum over the ring of y_i · (x_(i−1) − x_(i+1)), indices taken round the ring.
template <class Point>
double ShoelaceArea(const AcArray<Point>& points) {
    const int n = points.length();
    if (n < 3) return 0.0;
    const Point* p = points.asArrayPtr();
    // The first and last vertices' terms wrap round; the others go to two sums in turn, so
    // that an addition need not wait for the one before.
    double first = p[0].y * (p[n - 1].x - p[1].x) + p[n - 1].y * (p[n - 2].x - p[0].x);
    double second = 0.0;
    int i = 1;
    for (; i + 2 < n; i += 2) {
        first += p[i].y * (p[i - 1].x - p[i + 1].x);
        second += p[i + 1].y * (p[i].x - p[i + 2].x);
    }
    if (i < n - 1) first += p[i].y * (p[i - 1].x - p[i + 1].x);
    return (first + second) / 2.0;
}

// The vertices of a ring of three or more, each arc's middle point after its start.
AcGePoint3dArray RingWithArcMiddles(const AcDbPolyline& ring) {
    AcGePoint3dArray points;
    for (unsigned int j = 0; j < ring.numVerts(); ++j) {
        AcGePoint3d vertex;
        ring.getPointAt(j, vertex);
        points.append(vertex);
        double bulge = 0.0;
        ring.getBulgeAt(j, bulge);
        AcGePoint3d middle;
        if (std::abs(bulge) > kLeastSampledBulge &&
            ring.getPointAtParam(j + 0.5, middle) == Acad::eOk) {
            points.append(middle);
        }
    }
    return points;
}

bool TwoVertexRingTurnsLeft(const AcDbPolyline& ring) {
    for (unsigned int j = 0; j < 2; ++j) {
        double bulge = 0.0;
        ring.getBulgeAt(j, bulge);
        if (std::abs(bulge) >= kLeastTurningBulge) return bulge > 0.0;
    }
    return true;
}

}  // namespace

double CVQGeoOpr::AreaOfPolygon(const AcGePoint2dArray& points) { return ShoelaceArea(points); }

double CVQGeoOpr::AreaOfPolygon(const AcGePoint3dArray& points) { return ShoelaceArea(points); }

bool CVQGeoOpr::IsConterClock(const AcGePoint2dArray& points) {
    return AreaOfPolygon(points) > 0.0;
}

bool CVQGeoOpr::IsConterClock(const AcGePoint3dArray& points) {
    return AreaOfPolygon(points) > 0.0;
}

bool CVQGeoOpr::IsConterClock(const AcDbPolyline* polyline) {
    if (polyline == nullptr || !polyline->isClosed()) return false;
    AcDbPolyline ring;
    VqPoly::AssignPoly(*polyline, ring);
    VqPoly::RemoveVertexNotNeed(ring, kCleanUpMode);
    if (ring.numVerts() < 2) return true;
    if (ring.numVerts() == 2) return TwoVertexRingTurnsLeft(ring);
    return IsConterClock(RingWithArcMiddles(ring));
}

bool CVQGeoOpr::IsClockWise(const AcGePoint2dArray& points) { return !IsConterClock(points); }

bool CVQGeoOpr::IsClockWise(const AcGePoint3dArray& points) { return !IsConterClock(points); }

bool CVQGeoOpr::IsClockWise(const AcDbPolyline* polyline) { return !IsConterClock(polyline); }
