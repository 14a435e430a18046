/*
 * Draws small marks: arrowheads, a four-sided frame divided into strips, a star, an X and a cross.
 * They are put together from the line and polyline methods of CVqGiOpr, except the arrow with a
 * width, which builds a temporary polyline. Turning is about the Z axis, so arrows and stars are
 * meant for the XY plane. The arrows set their own colour, while the other marks use the current
 * one.
 */
#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

namespace {

constexpr std::uint16_t kArrowColour = 2;
constexpr double kArrowWingAngle = gemath::kPi / 4.0;
constexpr double kStarTurn = gemath::kPi / 3.0;

struct ArrowWings {
    AcGePoint3d a;  // turned counter-clockwise from the back of the arrow
    AcGePoint3d b;  // turned clockwise
};

ArrowWings WingsOf(const AcGePoint3d& tip, const AcGeVector3d& direction, double size) {
    // Normalizing makes the length of the direction irrelevant; each wing is size / 2 long. For a
    // tip at (0, 0), direction (1, 0) and size 10, the wings end near (-3.54, -3.54) for a and
    // (-3.54, 3.54) for b.
    const AcGeVector3d back = (-direction).normal();
    AcGeVector3d towardA = back;
    AcGeVector3d towardB = back;
    towardA.rotateBy(kArrowWingAngle, AcGeVector3d::kZAxis);
    towardB.rotateBy(-kArrowWingAngle, AcGeVector3d::kZAxis);
    return {tip + towardA * (size / 2.0), tip + towardB * (size / 2.0)};
}

// The point `part` of the way along the side, measured in the side's own length.
AcGePoint3d Along(const AcGePoint3d& from, const AcGePoint3d& to, double part) {
    return from + (to - from).normal() * (part * from.distanceTo(to));
}

}  // namespace

void CVqGiOpr::DrawArrow(AcGiWorldDraw* draw, const AcGePoint3d& tip, const AcGeVector3d& direction,
                         double size) {
    if (draw == nullptr) return;
    CGiColorMng colour(draw);
    colour.SetColor(kArrowColour);
    const ArrowWings wings = WingsOf(tip, direction, size);
    // The tip must stand between the wings, as the open polyline bends there.
    DrawPoly(draw, wings.a, tip, wings.b, false);
}

void CVqGiOpr::DrawArrow(AcGiWorldDraw* draw, const AcGePoint3d& tip, const AcGeVector3d& direction,
                         double size, double width) {
    if (draw == nullptr) return;
    CGiColorMng colour(draw);
    colour.SetColor(kArrowColour);
    const ArrowWings wings = WingsOf(tip, direction, size);
    AcDbPolyline polyline;
    const AcGePoint3d vertices[3] = {wings.b, tip, wings.a};
    for (unsigned int i = 0; i < 3; ++i) {
        // The polyline is flat and keeps no height, so this arrow lies at elevation 0, unlike the
        // one without a width.
        polyline.addVertexAt(i, AcGePoint2d(vertices[i].x, vertices[i].y), 0.0, width, width);
    }
    polyline.worldDraw(draw);
}

void CVqGiOpr::DrawLT(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      const AcGePoint3d& p3, const AcGePoint3d& p4, int count) {
    if (draw == nullptr) return;
    DrawPoly(draw, p1, p2, p3, p4, true);
    for (int i = 1; i < count; ++i) {
        // The cast avoids an integer division, which would give 0 for each i. A count of 4 gives
        // 0.25, 0.5 and 0.75: three lines that make four strips. A count of 1 or less leaves the
        // bare frame.
        const double part = static_cast<double>(i) / count;
        // The second side is taken from p4 to p3, against the outline's direction, so that the
        // lines join matching points and do not cross.
        DrawLine(draw, Along(p1, p2, part), Along(p4, p3, part), 1);
    }
}

void CVqGiOpr::DrawStar(AcGiWorldDraw* draw, const AcGePoint3d& centre, double size) {
    if (draw == nullptr) return;
    // Three strokes through the centre, at 0, 60 and 120 degrees from the vertical, make six rays.
    // Each ray is as long as size.
    for (int turn = 0; turn < 3; ++turn) {
        AcGePoint3d top(centre.x, centre.y + size, centre.z);
        AcGePoint3d bottom(centre.x, centre.y - size, centre.z);
        top.rotateBy(turn * kStarTurn, AcGeVector3d::kZAxis, centre);
        bottom.rotateBy(turn * kStarTurn, AcGeVector3d::kZAxis, centre);
        DrawLine(draw, AcGeLineSeg3d(top, bottom));
    }
}

// Needs no null check of its own, since DrawLine ignores a null draw. The strokes lie at height 0
// and run to the corners of a square with side 2 * size: for size 10 each is about 28.3 long,
// against 20 in DrawCross.
void CVqGiOpr::DrawX(AcGiWorldDraw* draw, const AcGePoint3d& centre, double size) {
    const double x = centre.x;
    const double y = centre.y;
    DrawLine(draw, AcGeLineSeg3d(AcGePoint3d(x + size, y + size, 0.0),
                                 AcGePoint3d(x - size, y - size, 0.0)));
    DrawLine(draw, AcGeLineSeg3d(AcGePoint3d(x - size, y + size, 0.0),
                                 AcGePoint3d(x + size, y - size, 0.0)));
}

void CVqGiOpr::DrawCross(AcGiWorldDraw* draw, const AcGePoint3d& centre, double size) {
    const double x = centre.x;
    const double y = centre.y;
    DrawLine(draw, AcGeLineSeg3d(AcGePoint3d(x, y + size, 0.0), AcGePoint3d(x, y - size, 0.0)));
    DrawLine(draw, AcGeLineSeg3d(AcGePoint3d(x - size, y, 0.0), AcGePoint3d(x + size, y, 0.0)));
}
