// The ray test looks only at vertices near the ray; this checks that IsPtIn and IsPtOut give
// exactly what the plain scan gives (every crossing ahead against every vertex), on small
// crowded polylines where rays are turned often and tests are given up.

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "editing/CurveParameters.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbXline.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

// The plain ray test: the crossings ahead on the first ray none of whose crossings ahead
// lies within 1.0 of a vertex, turning by 10 degrees, at most 35 rays.
std::optional<int> PlainRayCount(const AcGePoint3d& point, const AcDbPolyline& polyline) {
    AcGeVector3d direction(3, 7, 0);
    for (int attempt = 0; attempt < 35; ++attempt) {
        if (attempt > 0) {
            direction.rotateBy(0.17453292519943295, AcGeVector3d::kZAxis);
            direction.z = 0;
        }
        AcDbXline ray;
        ray.setBasePoint(point);
        ray.setUnitDir(direction);
        AcGePoint3dArray crossings;
        if (polyline.intersectWith(&ray, AcDb::kOnBothOperands, crossings) != Acad::eOk) {
            crossings.removeAll();
        }
        int ahead = 0;
        bool rejected = false;
        for (const AcGePoint3d& q : crossings) {
            if (vqcommon::CompareDbl((q - point).angleTo(direction), 0) != 0) continue;
            ++ahead;
            for (unsigned int i = 0; i < polyline.numVerts() && !rejected; ++i) {
                AcGePoint3d vertex;
                polyline.getPointAt(i, vertex);
                rejected = q.distanceTo(vertex) < 1.0;
            }
            if (rejected) break;
        }
        if (!rejected) return ahead;
    }
    return std::nullopt;
}

bool OutsideBox(const AcGePoint3d& p, const AcDbPolyline& polyline, double margin) {
    AcDbExtents box;
    polyline.getGeomExtents(box);
    return p.x < box.minPoint().x - margin || p.y < box.minPoint().y - margin ||
           p.x > box.maxPoint().x + margin || p.y > box.maxPoint().y + margin;
}

// IsPtIn and IsPtOut on the plain ray test's `count`.
int PlainIsPtIn(const AcGePoint3d& p, const AcDbPolyline& polyline, std::optional<int> count) {
    if (OutsideBox(p, polyline, 2.0)) return 0;
    double param = 0;
    if (VqFun::ent::GetParamAtPoint(&polyline, p, param) == 1) return 0;
    return count && *count % 2 == 1 ? 1 : 0;
}

int PlainIsPtOut(const AcGePoint3d& p, const AcDbPolyline& polyline, double tol,
                 std::optional<int> count) {
    if (OutsideBox(p, polyline, tol)) return 1;
    AcGePoint3d closest;
    polyline.getClosestPointTo(p, closest);
    if (p.distanceTo(closest) < tol) return 0;
    return count && *count % 2 == 0 ? 1 : 0;
}

class PointInPolygonRayScan : public vqtest::HostSession {};

TEST_F(PointInPolygonRayScan, SameAnswersAsThePlainScan) {
    std::mt19937 random(99991);
    std::uniform_real_distribution<double> coordinate(0.0, 20.0);
    std::uniform_real_distribution<double> bulge(-0.8, 0.8);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    int givenUp = 0;
    int inside = 0;
    for (int round = 0; round < 250; ++round) {
        // Vertices a unit or a few apart, edges crossing at will: rays pass near vertices
        // all the time.
        std::vector<vqtest::PolyVertex> vertices;
        for (int i = 0, count = 3 + round % 20; i < count; ++i) {
            vertices.push_back(
                {coordinate(random), coordinate(random), random() % 3 == 0 ? bulge(random) : 0.0});
        }
        const auto polyline = vqtest::MakePolyline(vertices, round % 5 != 0);
        for (int k = 0; k < 16; ++k) {
            // Points round the box, and now and then right on a vertex.
            AcGePoint3d p(coordinate(random) * 1.3 - 3, coordinate(random) * 1.3 - 3, 0);
            if (k % 7 == 0)
                p = AcGePoint3d(vertices[k % vertices.size()].x, vertices[k % vertices.size()].y,
                                0);
            const std::optional<int> count = PlainRayCount(p, *polyline);
            const int plainIn = PlainIsPtIn(p, *polyline, count);
            EXPECT_EQ(geo->IsPtIn(p, polyline.get()), plainIn)
                << "round " << round << " at (" << p.x << ", " << p.y << ")";
            EXPECT_EQ(geo->IsPtOut(p, polyline.get(), 0.3), PlainIsPtOut(p, *polyline, 0.3, count))
                << "round " << round << " at (" << p.x << ", " << p.y << ")";
            givenUp += count ? 0 : 1;
            inside += plainIn;
        }
    }
    // Both ways out of the ray test were taken often.
    EXPECT_GT(givenUp, 100);
    EXPECT_GT(inside, 100);
}

}  // namespace
