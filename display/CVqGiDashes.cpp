/*
 * Draws dashed lines, arcs and polylines by issuing each dash as a primitive of its own.
 * ForEachDash cuts a straight stretch into pieces and passes the dashes to a callback, which draws
 * a plain or a wide line; DrawDash_Arc does the same by angle. DrawDashPoly sends each edge of a
 * polyline to one of these, so the pattern starts afresh with a dash on every edge.
 */
#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/projectdb/VqCast.h"

namespace {

// Dashes of straight polyline edges, in drawing units.
constexpr double kPolylineDashLength = 100.0;
// The sweep of one piece of a dashed arc.
constexpr double kArcDashStep = gemath::kPi / 180.0;
constexpr double kFullTurn = gemath::kTwoPi;

// Calls drawDash(from, to) for every dash from p1 to p2: a dash, a gap of the same length,
// and so on; the part left after the last whole piece is drawn when it falls on a dash.
template <typename DrawDash>
void ForEachDash(const AcGePoint3d& p1, const AcGePoint3d& p2, double dashLength,
                 DrawDash drawDash) {
    // This also keeps the division below away from zero.
    if (dashLength <= 1.0) return;
    const double length = p1.distanceTo(p2);
    // A length of 210 with dashes of 100 gives 2 pieces and a remainder of 10: a dash, a gap, and
    // a last dash of 10. With 310 the count is 3, the remainder falls on a gap and is not drawn.
    const int count = VqCast::ToInt(length / dashLength);
    const double remainder = length - count * dashLength;
    const AcGeVector3d along = (p2 - p1).normal();
    AcGePoint3d current = p1;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d next = current + along * dashLength;
        if (i % 2 == 0) drawDash(current, next);
        current = next;
    }
    if (vqcommon::CompareDbl(remainder, 0.0) > 0 && count % 2 == 0) {
        drawDash(current, current + along * remainder);
    }
}

}  // namespace

void CVqGiOpr::DrawDash_Line(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                             double dashLength) {
    if (draw == nullptr) return;
    ForEachDash(p1, p2, dashLength, [draw](const AcGePoint3d& from, const AcGePoint3d& to) {
        DrawLine(draw, from, to, 1);
    });
}

void CVqGiOpr::DrawDash_WithOfLine(AcGiWorldDraw* draw, const AcGePoint3d& p1,
                                   const AcGePoint3d& p2, double dashLength, double width) {
    if (draw == nullptr) return;
    ForEachDash(p1, p2, dashLength, [draw, width](const AcGePoint3d& from, const AcGePoint3d& to) {
        DrawLineOfwidth(draw, from, to, width);
    });
}

void CVqGiOpr::DrawDash_Arc(AcGiWorldDraw* draw, const AcGePoint3d& centre, double radius,
                            double startAngle, double endAngle) {
    if (draw == nullptr) return;
    // The arc runs counter-clockwise, so from 350 to 10 degrees it passes zero: the end becomes
    // 370 and the sweep 20. Equal angles give a sweep of 0 and draw nothing; a full circle needs
    // an end one turn above the start.
    if (startAngle > endAngle) endAngle += kFullTurn;
    const double sweep = endAngle - startAngle;
    const int count = VqCast::ToInt(sweep / kArcDashStep);
    const double remainder = sweep - count * kArcDashStep;
    AcGeVector3d start = AcGeVector3d::kXAxis;
    start.rotateBy(startAngle, AcGeVector3d::kZAxis);
    for (int i = 0; i < count && i * kArcDashStep < sweep; ++i) {
        if (i % 2 == 0) {
            // The step is an angle, so the dashes grow with the radius: about 17.5 units at a
            // radius of 1000.
            draw->geometry().circularArc(centre, radius, AcGeVector3d::kZAxis, start, kArcDashStep);
        }
        // The direction turns on gaps too, so that the next dash and the remainder start in the
        // right place.
        start.rotateBy(kArcDashStep, AcGeVector3d::kZAxis);
    }
    if (vqcommon::CompareDbl(remainder, 0.0) > 0 && count % 2 == 0) {
        draw->geometry().circularArc(centre, radius, AcGeVector3d::kZAxis, start, remainder);
    }
}

void CVqGiOpr::DrawDashPoly(AcGiWorldDraw* draw, const AcDbPolyline& polyline) {
    if (draw == nullptr) return;
    CArray<CGeBorder> edges;
    AreaOpr::GetBorderFrom(polyline, edges);
    for (int i = 0; i < edges.GetSize(); ++i) {
        const CGeBorder& edge = edges[i];
        const AcGePoint3d begin = edge.GetPointBegin();
        const AcGePoint3d end = edge.GetPointEnd();
        if (vqcommon::CompareDbl(edge.GetBulge(), 0.0) == 0) {
            DrawDash_Line(draw, begin, end, kPolylineDashLength);
            continue;
        }
        AcGePoint3d centre;
        double radius = 0.0;
        edge.GetPointCent(centre);
        edge.GetRadius(radius);
        const double beginAngle = vqcommon::GetAngleOnXY(begin - centre);
        const double endAngle = vqcommon::GetAngleOnXY(end - centre);
        // A negative bulge runs clockwise from begin to end. DrawDash_Arc only goes
        // counter-clockwise, so the ends are swapped, and the pattern then starts at the edge's
        // end point.
        if (edge.GetBulge() < 0.0) {
            DrawDash_Arc(draw, centre, radius, endAngle, beginAngle);
        } else {
            DrawDash_Arc(draw, centre, radius, beginAngle, endAngle);
        }
    }
}
