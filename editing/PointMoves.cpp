#include "editing/PointMoves.h"

#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "host/ge/AcGeCircArc2d.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace VqFun {
namespace ent {

namespace {

AcGeVector3d Unit(const AcGePoint3d& from, const AcGePoint3d& to) { return (to - from).normal(); }

AcGePoint3d InPlane(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

bool IsStraight(const CVqGeCurve& edge) { return vqcommon::CompareDbl(edge.GetBulge(), 0.0) == 0; }

}  // namespace

AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                      bool mirror) {
    if (!mirror) return p + (b - a);
    const AcGePoint3d middle = a + (b - a) * 0.5;
    const AcGeVector3d along = Unit(a, b);
    const AcGePoint3d nearest = p + along * along.dotProduct(middle - p);
    return nearest + (nearest - p);
}

AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                      const AcGePoint3d& c, double value, bool rotate) {
    if (!rotate) return p + Unit(a, b) * value;
    AcGePoint3d turned = p;
    return turned.rotateBy(value, AcGeVector3d::kZAxis, c);
}

AcGePoint3d MovePoint(const AcGePoint3d& p, const CVqGeCurve& edge, double distance) {
    if (IsStraight(edge)) {
        const AcGeVector3d along = Unit(InPlane(edge.GetStartPoint()), InPlane(edge.GetEndPoint()));
        return p + along * distance;
    }
    const AcGeCircArc2d* arc = edge.GetArc();
    AcGePoint3d turned = p;
    return turned.rotateBy(distance / arc->radius(), AcGeVector3d::kZAxis, InPlane(arc->center()));
}

AcGePoint3d MovePointPerp(const AcGePoint3d& p, const CVqGeCurve& edge, double distance) {
    if (IsStraight(edge)) {
        const AcGeVector3d along = Unit(InPlane(edge.GetStartPoint()), InPlane(edge.GetEndPoint()));
        return p + AcGeVector3d(-along.y, along.x, 0.0) * distance;
    }
    const AcGePoint3d flat(p.x, p.y, 0.0);
    return flat + Unit(flat, InPlane(edge.GetArc()->center())) * distance;
}

int MovePoly(const AcDbPolyline& polyline, const AcGeDoubleArray& distances, AcDbPolyline& output) {
    return CVQGeoOpr::Instance()->MovePoly(polyline, distances, output);
}

}  // namespace ent
}  // namespace VqFun
