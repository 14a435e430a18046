// CVQGeoOpr: crossings of plane segments and arcs, with and without extension.

#include <memory>

#include "geometry/CVQGeoOpr.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeRay2d.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

// Two arcs whose centres lie closer than this get no crossing with their circles extended:
// their circles are all but concentric, and a crossing found would be far off and
// meaningless. Drawing units (millimetres).
constexpr double kMinCentreDistance = 1.0;

AcGePoint2d Nearer(const AcGePoint2d& reference, const AcGePoint2d& p1, const AcGePoint2d& p2) {
    return reference.distanceTo(p1) < reference.distanceTo(p2) ? p1 : p2;
}

AcGeCircArc2d FullCircle(const AcGeCircArc2d& arc) {
    return AcGeCircArc2d(arc.center(), arc.radius());
}

void AppendCrossings(int n, const AcGePoint2d& p1, const AcGePoint2d& p2, AcGePoint2dArray& pts) {
    if (n >= 1) pts.append(p1);
    if (n >= 2) pts.append(p2);
}

}  // namespace

AcGeLinearEnt2d* CVQGeoOpr::GetLineExtend(const AcGeLineSeg2d* seg, int type) {
    if (seg == nullptr) return nullptr;
    switch (type) {
        case 1:
            return new AcGeRay2d(seg->endPoint(), seg->startPoint());
        case 2:
            return new AcGeRay2d(seg->startPoint(), seg->endPoint());
        case 3:
            return new AcGeLine2d(seg->startPoint(), seg->endPoint());
        default:
            return seg->copy();
    }
}

AcGePoint2d CVQGeoOpr::GetFirstIntersectPoints(const AcGeLineSeg2d* curve, int useStart,
                                               const AcGePoint2d& p1, const AcGePoint2d& p2) {
    if (curve == nullptr) return p2;
    return Nearer(useStart != 0 ? curve->startPoint() : curve->endPoint(), p1, p2);
}

AcGePoint2d CVQGeoOpr::GetFirstIntersectPoints(const AcGeCircArc2d* curve, int useStart,
                                               const AcGePoint2d& p1, const AcGePoint2d& p2) {
    if (curve == nullptr) return p2;
    return Nearer(useStart != 0 ? curve->startPoint() : curve->endPoint(), p1, p2);
}

void CVQGeoOpr::IntersectExtend(const AcGeLineSeg2d* a, const AcGeLineSeg2d* b, int ext1, int ext2,
                                AcGePoint2dArray& pts) {
    const std::unique_ptr<AcGeLinearEnt2d> first(GetLineExtend(a, ext1));
    const std::unique_ptr<AcGeLinearEnt2d> second(GetLineExtend(b, ext2));
    if (first == nullptr || second == nullptr) return;
    AcGePoint2d crossing;
    if (first->intersectWith(*second, crossing)) pts.append(crossing);
}

void CVQGeoOpr::IntersectExtend(const AcGeCircArc2d* a, const AcGeCircArc2d* b, int ext1, int ext2,
                                AcGePoint2dArray& pts) {
    if (a == nullptr || b == nullptr) return;
    int n = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    if (a->intersectWith(*b, n, p1, p2) && n > 0) {
        AppendCrossings(n, p1, p2, pts);
        return;
    }
    if ((ext1 == 0 && ext2 == 0) || a->center().distanceTo(b->center()) < kMinCentreDistance) {
        return;
    }
    // The arc whose code is set is taken as its full circle; with both set, both are. The
    // reference for choosing between two crossings is arc 1's end, unless only arc 2 extends.
    const AcGeCircArc2d circleA = FullCircle(*a);
    const AcGeCircArc2d circleB = FullCircle(*b);
    const AcGeCircArc2d& first = ext1 != 0 ? circleA : *a;
    const AcGeCircArc2d& second = ext2 != 0 ? circleB : *b;
    if (!first.intersectWith(second, n, p1, p2) || n == 0) return;
    if (n == 1) {
        pts.append(p1);
        return;
    }
    const bool referToB = ext1 == 0;
    const int refCode = referToB ? ext2 : ext1;
    pts.append(GetFirstIntersectPoints(referToB ? b : a, refCode % 2, p1, p2));
}

void CVQGeoOpr::IntersectExtend(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg, int extArc,
                                int extSeg, AcGePoint2dArray& pts) {
    if (arc == nullptr || seg == nullptr) return;
    int n = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    if (arc->intersectWith(*seg, n, p1, p2) && n > 0) {
        AppendCrossings(n, p1, p2, pts);
        return;
    }
    if (extArc == 0 && extSeg == 0) return;
    const std::unique_ptr<AcGeLinearEnt2d> line(GetLineExtend(seg, extSeg));
    if (!FullCircle(*arc).intersectWith(*line, n, p1, p2) || n == 0) return;
    if (n == 1) {
        pts.append(p1);
    } else if (extSeg == 1 || extSeg == 2) {
        pts.append(GetFirstIntersectPoints(seg, extSeg == 1, p1, p2));
    } else {
        pts.append(GetFirstIntersectPoints(arc, extArc == 1, p1, p2));
    }
}

void CVQGeoOpr::IntersectAll(const AcGeLineSeg2d* a, const AcGeLineSeg2d* b,
                             AcGePoint2dArray& pts) {
    pts.setLogicalLength(0);
    if (a == nullptr || b == nullptr) return;
    const AcGeLine2d lineA(a->startPoint(), a->endPoint());
    const AcGeLine2d lineB(b->startPoint(), b->endPoint());
    AcGePoint2d crossing;
    if (lineA.intersectWith(lineB, crossing)) pts.append(crossing);
}

void CVQGeoOpr::IntersectAll(const AcGeCircArc2d* a, const AcGeCircArc2d* b,
                             AcGePoint2dArray& pts) {
    pts.setLogicalLength(0);
    if (a == nullptr || b == nullptr) return;
    int n = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    if (FullCircle(*a).intersectWith(FullCircle(*b), n, p1, p2)) AppendCrossings(n, p1, p2, pts);
}

void CVQGeoOpr::IntersectAll(const AcGeCircArc2d* arc, const AcGeLineSeg2d* seg,
                             AcGePoint2dArray& pts) {
    pts.setLogicalLength(0);
    if (arc == nullptr || seg == nullptr) return;
    int n = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    const AcGeLine2d line(seg->startPoint(), seg->endPoint());
    if (FullCircle(*arc).intersectWith(line, n, p1, p2)) AppendCrossings(n, p1, p2, pts);
}

namespace {

bool IsStraight(const CGeBorder& border) {
    return vqcommon::CompareDbl(border.GetBulge(), 0.0) == 0;
}

AcGeLineSeg2d SegmentOf(const CGeBorder& border) {
    return AcGeLineSeg2d(border.GetPointBegin().convert2d(), border.GetPointEnd().convert2d());
}

AcGeCircArc2d ArcOf(const CGeBorder& border) {
    return AcGeCircArc2d(border.GetPointBegin().convert2d(), border.GetPointEnd().convert2d(),
                         border.GetBulge());
}

}  // namespace

void CVQGeoOpr::IntersectAll(const CGeBorder& a, const CGeBorder& b, AcGePoint2dArray& pts) {
    if (IsStraight(a) && IsStraight(b)) {
        const AcGeLineSeg2d segA = SegmentOf(a);
        const AcGeLineSeg2d segB = SegmentOf(b);
        IntersectAll(&segA, &segB, pts);
    } else if (!IsStraight(a) && !IsStraight(b)) {
        const AcGeCircArc2d arcA = ArcOf(a);
        const AcGeCircArc2d arcB = ArcOf(b);
        IntersectAll(&arcA, &arcB, pts);
    } else {
        const CGeBorder& arcBorder = IsStraight(a) ? b : a;
        const CGeBorder& lineBorder = IsStraight(a) ? a : b;
        const AcGeCircArc2d arc = ArcOf(arcBorder);
        const AcGeLineSeg2d seg = SegmentOf(lineBorder);
        IntersectAll(&arc, &seg, pts);
    }
}
