/*
 * Draws solid lines, circles, arcs and polylines through the host's geometry interface; with a
 * null draw nothing happens. The overloads lead to a few basic forms: an arc given by a bulge is
 * converted to centre, radius and angles, and DrawPolyBySeg splits a polyline into single lines
 * and arcs. A selection marker is set on the traits before the primitive and applies to what
 * follows, so methods that take none and set none draw under the marker set last.
 */
#include <cmath>

#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/gi/AcGiCommonDraw.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/cadbase/VqPoly.h"

namespace {

void DrawPoints(AcGiWorldDraw* draw, const AcGePoint3dArray& points) {
    draw->geometry().polyline(static_cast<std::uint32_t>(points.length()), points.asArrayPtr(),
                              nullptr, -1);
}

void SetMarker(AcGiWorldDraw* draw, unsigned long marker) {
    draw->subEntityTraits().setSelectionMarker(static_cast<std::intptr_t>(marker));
}

// Drops the height. Together with AtHeightZero it puts points on the plane z = 0, where the bulge
// geometry is computed.
AcGePoint2d OnPlane(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcGePoint3d AtHeightZero(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

}  // namespace

void CVqGiOpr::DrawLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        unsigned long marker) {
    if (draw == nullptr) return;
    SetMarker(draw, marker);
    const AcGePoint3d points[2] = {p1, p2};
    draw->geometry().polyline(2, points, nullptr, -1);
}

void CVqGiOpr::DrawLine(AcGiWorldDraw* draw, const AcGeLineSeg3d& line) {
    DrawLine(draw, line.startPoint(), line.endPoint(), 1);
}

void CVqGiOpr::DrawLineOfwidth(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                               double width) {
    if (draw == nullptr) return;
    // Width is a property of polyline segments, so the line goes through a temporary polyline that
    // is not added to the drawing. The heights of both points are dropped.
    AcDbPolyline polyline;
    polyline.addVertexAt(0, OnPlane(p1));
    polyline.addVertexAt(1, OnPlane(p2));
    // Widths at vertex 0 apply to the segment from vertex 0 to vertex 1, the only one here.
    polyline.setWidthsAt(0, width, width);
    draw->geometry().pline(polyline);
}

void CVqGiOpr::DrawCircle(AcGiWorldDraw* draw, const AcGePoint3d& centre, double radius,
                          unsigned long marker) {
    if (draw == nullptr) return;
    SetMarker(draw, marker);
    draw->geometry().circle(centre, radius, AcGeVector3d::kZAxis);
}

void CVqGiOpr::DrawArc(AcGiWorldDraw* draw, const AcGePoint3d& centre, double radius,
                       double startAngle, double endAngle, unsigned long marker) {
    if (draw == nullptr) return;
    SetMarker(draw, marker);
    AcGeVector3d start = AcGeVector3d::kXAxis;
    start.rotateBy(startAngle, AcGeVector3d::kZAxis);
    // The sweep is the plain difference, with no turn added. For a counter-clockwise arc the
    // caller must pass an end angle above the start, beyond a full turn if need be, as the bulge
    // form does.
    draw->geometry().circularArc(centre, radius, AcGeVector3d::kZAxis, start,
                                 endAngle - startAngle);
}

void CVqGiOpr::DrawArc(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                       double bulge, unsigned long marker) {
    if (draw == nullptr) return;
    // A negative bulge means clockwise from p1 to p2. Swapping the ends gives the same arc
    // counter-clockwise, so the rest can work with the absolute value.
    const AcGePoint3d from = AtHeightZero(OnPlane(bulge < 0.0 ? p2 : p1));
    const AcGePoint3d to = AtHeightZero(OnPlane(bulge < 0.0 ? p1 : p2));
    // A bulge of 0 has no circle: the edge is straight.
    if (bulge == 0.0) {
        DrawLine(draw, from, to, marker);
        return;
    }
    // The centre lies off the chord's middle, to the left for an arc of less than half a
    // turn, by (chord / 2) (1 - b^2) / (2b); the radius is (chord / 2) (1 + b^2) / (2b).
    const double b = std::fabs(bulge);
    const AcGeVector3d chord = to - from;
    const AcGeVector3d left(-chord.y, chord.x, 0.0);
    // The vector left is as long as the chord, hence 4b where the formula for half the chord has
    // 2b. From (0, 0) to (2, 0) with bulge 0.5 the factor is 0.375, the centre (1, 0.75) and the
    // radius 1.25. Above a bulge of 1 the factor turns negative and the centre moves to the right
    // of the chord.
    const AcGePoint3d centre = from + chord * 0.5 + left * ((1.0 - b * b) / (4.0 * b));
    const double radius = chord.length() * (1.0 + b * b) / (4.0 * b);
    const double startAngle = vqcommon::GetAngleOnXY(from - centre);
    // A bulge is the tangent of a quarter of the swept angle, so bulge 1 gives 4 * atan(1), half a
    // turn.
    DrawArc(draw, centre, radius, startAngle, startAngle + 4.0 * std::atan(b), marker);
}

void CVqGiOpr::DrawArc(AcGiWorldDraw* draw, const AcGePoint3d& centre, const AcGePoint3d& p2,
                       const AcGePoint3d& p3) {
    if (draw == nullptr) return;
    const AcGeVector3d toStart = p2 - centre;
    const AcGeVector3d toEnd = p3 - centre;
    const double sweep =
        vqcommon::GetRationalAngle(vqcommon::GetAngleOnXY(toEnd) - vqcommon::GetAngleOnXY(toStart));
    // The radius is the distance to p3; p2 gives only the direction in which the arc starts.
    draw->geometry().circularArc(centre, toEnd.length(), AcGeVector3d::kZAxis, toStart.normal(),
                                 sweep);
}

void CVqGiOpr::DrawPolygon(AcGiWorldDraw* draw, AcGePoint3dArray points) {
    if (draw == nullptr || points.length() < 3) return;
    DrawPoints(draw, points);
    // The closing edge is a separate line, so the caller must not repeat the first point at the
    // end.
    DrawLine(draw, points.last(), points.first(), 1);
}

// Two points are enough for an open line, but a closed one goes to DrawPolygon, which draws
// nothing below three.
void CVqGiOpr::DrawPoly(AcGiWorldDraw* draw, AcGePoint3dArray points, bool closed) {
    if (draw == nullptr || points.length() < 2) return;
    if (closed) {
        DrawPolygon(draw, points);
    } else {
        DrawPoints(draw, points);
    }
}

void CVqGiOpr::DrawPoly(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        const AcGePoint3d& p3, bool closed) {
    AcGePoint3dArray points;
    points.append(p1);
    points.append(p2);
    points.append(p3);
    DrawPoly(draw, points, closed);
}

void CVqGiOpr::DrawPoly(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        const AcGePoint3d& p3, const AcGePoint3d& p4, bool closed) {
    AcGePoint3dArray points;
    points.append(p1);
    points.append(p2);
    points.append(p3);
    points.append(p4);
    DrawPoly(draw, points, closed);
}

void CVqGiOpr::DrawPoly(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        double bulge) {
    if (draw == nullptr) return;
    AcDbPolyline polyline;
    // The bulge at vertex 0 shapes the segment to vertex 1. The host works out the arc, so no
    // centre is computed here.
    polyline.addVertexAt(0, OnPlane(p1), bulge);
    polyline.addVertexAt(1, OnPlane(p2));
    polyline.worldDraw(draw);
}

void CVqGiOpr::DrawPolyBySeg(AcGiWorldDraw* draw, const AcGePoint2dArray& points,
                             const AcGeDoubleArray& bulges, bool closed, unsigned long marker) {
    if (draw == nullptr || points.length() != bulges.length()) return;
    const int count = points.length();
    // bulges[i] belongs to the edge from point i to the next. Four closed points give 4 edges, the
    // last from point 3 back to point 0 by the modulo; open they give 3, and the last bulge is not
    // used. For an empty open list this is -1 and the loop does not run.
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const AcGePoint3d p = AtHeightZero(points[i]);
        const AcGePoint3d q = AtHeightZero(points[(i + 1) % count]);
        // An arc's radius is found by dividing by the bulge, so a bulge that compares equal to 0
        // is drawn as a line.
        if (vqcommon::CompareDbl(bulges[i], 0.0) != 0) {
            DrawArc(draw, p, q, bulges[i], marker);
        } else {
            DrawLine(draw, p, q, marker);
        }
    }
}

void CVqGiOpr::DrawPolyBySeg(AcGiWorldDraw* draw, const AcDbPolyline& polyline,
                             unsigned long marker) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    bool closed = false;
    // Only plane points are taken over, so the edges are drawn at height 0 whatever the polyline's
    // elevation, all under the same marker.
    VqPoly::GetPlPtAndBugle(polyline, points, bulges, closed);
    DrawPolyBySeg(draw, points, bulges, closed, marker);
}
