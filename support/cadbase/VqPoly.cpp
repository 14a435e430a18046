#include "support/cadbase/VqPoly.h"

#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/LoopArea.h"
#include "support/cadbase/NeedlessVertices.h"
#include "support/cadbase/PolyExtension.h"
#include "support/cadbase/PolyPointQueries.h"
#include "support/cadbase/PolylineVertices.h"

namespace VqPoly {
namespace {

struct Widths {
    double start = 0.0;
    double end = 0.0;
};

Widths WidthsAt(const AcDbPolyline& polyline, int vertex) {
    Widths widths;
    polyline.getWidthsAt(static_cast<unsigned int>(vertex), widths.start, widths.end);
    return widths;
}

// Rebuilds the polyline from the vertices that stay, each keeping its point and widths.
void KeepVertices(AcDbPolyline& polyline, const cadbase::PolyVertices& poly,
                  const std::vector<cadbase::KeptVertex>& kept) {
    if (kept.size() == static_cast<size_t>(poly.VertexCount())) return;  // nothing merged
    std::vector<Widths> widths;
    widths.reserve(kept.size());
    for (const cadbase::KeptVertex& k : kept) widths.push_back(WidthsAt(polyline, k.vertex));
    polyline.reset(false, static_cast<unsigned int>(kept.size()));
    for (size_t k = 0; k < kept.size(); ++k)
        polyline.addVertexAt(static_cast<unsigned int>(k), poly.points[kept[k].vertex],
                             kept[k].bulge, widths[k].start, widths[k].end);
}

cadbase::PolyVertices FromArrays(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                                 bool closed) {
    cadbase::PolyVertices poly;
    poly.closed = closed;
    for (const AcGePoint3d& p : points) poly.points.append(AcGePoint2d(p.x, p.y));
    poly.bulges = bulges;
    return poly;
}

}  // namespace

int AssignPoly(const AcDbPolyline& source, AcDbPolyline& target) {
    if (&source == &target) return 1;
    const unsigned int n = source.numVerts();
    target.reset(false, n);
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        source.getPointAt(i, point);
        source.getBulgeAt(i, bulge);
        const Widths widths = WidthsAt(source, static_cast<int>(i));
        target.addVertexAt(i, point, bulge, widths.start, widths.end);
    }
    target.setClosed(source.isClosed());
    target.setNormal(source.normal());
    target.setElevation(source.elevation());
    target.setThickness(source.thickness());
    target.setPlinegen(source.hasPlinegen());
    return 1;
}

int AssignPoly(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
               AcDbPolyline& target) {
    const int n = points.length();
    const bool closed = bulges.length() == n;
    if (!closed && bulges.length() != n - 1) return 0;
    cadbase::PolyVertices poly;
    poly.closed = closed;
    poly.points = points;
    poly.bulges = bulges;
    if (!closed && n > 0) poly.bulges.append(0.0);
    return cadbase::WriteVertices(poly, target) ? 1 : 0;
}

int ResetPlPtAndBugle(AcDbPolyline& target, const AcGePoint3dArray& points,
                      const AcGeDoubleArray& bulges) {
    if (bulges.length() != points.length()) return 0;
    return cadbase::WriteVertices(FromArrays(points, bulges, target.isClosed()), target) ? 1 : 0;
}

int GetPlPtAndBugle(const AcDbPolyline& polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges,
                    bool& closed) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    points = poly.points;
    bulges = poly.bulges;
    closed = poly.closed;
    return 1;
}

int CreatePoly(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges, bool closed,
               AcDbPolyline& polyline) {
    if (bulges.length() != points.length() ||
        !cadbase::WriteVertices(FromArrays(points, bulges, closed), polyline))
        return 0;
    if (!points.isEmpty()) polyline.setElevation(points.first().z);
    return 1;
}

int RemoveVertexNotNeed(AcDbPolyline& polyline, int mode) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    KeepVertices(polyline, poly, cadbase::FindNeededVertices(poly, mode));
    return 1;
}

int RemoveVertexNotNeedWithWidth(AcDbPolyline& polyline, AcGeDoubleArray& distances) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    if (distances.length() != poly.EdgeCount()) return 0;
    const std::vector<cadbase::KeptVertex> kept =
        cadbase::FindNeededVertices(poly, cadbase::kMergeRuns);
    distances = cadbase::KeptDistances(kept, poly.closed, distances);
    KeepVertices(polyline, poly, kept);
    return 1;
}

int GetPolyDirc(const AcDbPolyline& polyline, AcGeVector3d& normal) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    if (!poly.closed) return 0;
    const int orientation = cadbase::MeasureLoop(poly).Orientation();
    if (orientation == 0) return 0;
    normal = polyline.normal().normal() * static_cast<double>(orientation);
    return 1;
}

int IsSelfIntersect(const AcDbPolyline& polyline) {
    return cadbase::PolyMeetsItself(cadbase::SpanOf(polyline)) ? 1 : 0;
}

int GetPtIndex(const AcDbPolyline& polyline, const AcGePoint3d& point, AcGePoint3d& found) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    if (poly.VertexCount() == 0) return cadbase::kOffPoly;
    AcGePoint2d closest;
    const cadbase::PointPlace place =
        cadbase::LocatePoint(poly, cadbase::ToPlane(polyline, point), closest);
    found = cadbase::ToDrawing(polyline, closest);
    return place;
}

int ExtendPoly(AcDbPolyline& polyline, int which, double dist) {
    if (which != 0 && which != 1) return 0;
    cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    const bool atStart = which == 1;
    if (!cadbase::ExtendEnd(poly, atStart, dist)) return 0;
    const int moved = atStart ? 0 : poly.VertexCount() - 1;
    const int edge = atStart ? 0 : poly.VertexCount() - 2;
    polyline.setPointAt(static_cast<unsigned int>(moved), poly.points[moved]);
    polyline.setBulgeAt(static_cast<unsigned int>(edge), poly.bulges[edge]);
    return 1;
}

AcGePoint3d GetFarPoint(const AcDbPolyline& polyline, const AcGeVector3d& direction) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    if (poly.VertexCount() == 0) return AcGePoint3d::kOrigin;
    AcGePoint2d farthest = poly.points[0];
    cadbase::FindFarthestPoint(poly, cadbase::ToPlane(polyline, direction), farthest);
    return cadbase::ToDrawing(polyline, farthest);
}

}  // namespace VqPoly
