// IsPtIn and IsPtOut answer the first query of an unchanged polyline by one scan of its
// vertices and the later ones from an index kept with the polyline until it is changed or
// opened for write. Both must give what the plain host scan gives, and a change must never
// leave a stale index behind.

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/ge/AcGeMatrix3d.h"
#include "support/arxbase/GUtilDb.h"
#include "tests/geometry/PlainPointTests.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

constexpr double kOutsideTol = 0.5;
constexpr double kPi = 3.14159265358979323846;

struct Answers {
    int in;
    int out;
    bool operator==(const Answers& other) const { return in == other.in && out == other.out; }
};

Answers Plain(const AcGePoint3d& p, const AcDbPolyline& polyline) {
    const std::optional<int> count = vqtest::PlainRayCount(p, polyline);
    return {vqtest::PlainIsPtIn(p, polyline, count),
            vqtest::PlainIsPtOut(p, polyline, kOutsideTol, count)};
}

Answers Asked(const AcGePoint3d& p, const AcDbPolyline& polyline) {
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    return {geo->IsPtIn(p, &polyline), geo->IsPtOut(p, &polyline, kOutsideTol)};
}

// Asked right after a change that keeps the shape, so that nothing of an earlier query is
// kept: the scan of the vertices.
Answers AskedAfresh(const AcGePoint3d& p, AcDbPolyline& polyline) {
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    polyline.setClosed(polyline.isClosed());
    const int in = geo->IsPtIn(p, &polyline);
    polyline.setClosed(polyline.isClosed());
    return {in, geo->IsPtOut(p, &polyline, kOutsideTol)};
}

// A star-shaped ring about `centre` with edges of several millimetres at least: some edges
// arcs, some cut into collinear runs, and now and then a vertex that comes back to an earlier
// one (the outline touches itself there).
std::vector<vqtest::PolyVertex> RandomOutline(std::mt19937& random, double centre) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int corners = 5 + static_cast<int>(random() % 40);
    std::vector<vqtest::PolyVertex> ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * kPi * (i + 0.8 * unit(random)) / corners;
        const double radius = 200.0 + 800.0 * unit(random);
        const double bulge = random() % 3 == 0 ? unit(random) - 0.5 : 0.0;
        ring.push_back(
            {centre + radius * std::cos(angle), centre + radius * std::sin(angle), bulge});
    }
    std::vector<vqtest::PolyVertex> outline;
    for (size_t i = 0; i < ring.size(); ++i) {
        const vqtest::PolyVertex& a = ring[i];
        const vqtest::PolyVertex& b = ring[(i + 1) % ring.size()];
        outline.push_back(a);
        if (a.bulge == 0.0 && random() % 4 == 0) {
            for (int k = 1, pieces = 2 + static_cast<int>(random() % 4); k < pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                outline.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0});
            }
        }
        if (i > 2 && random() % 10 == 0) {
            // Out to an earlier vertex and back.
            const vqtest::PolyVertex earlier = outline[random() % (outline.size() - 1)];
            outline.push_back({earlier.x, earlier.y, 0.0});
            outline.push_back({a.x, a.y, 0.0});
        }
    }
    return outline;
}

// Points anywhere in the box, on and near vertices, near edges on both sides at distances
// round the tolerances, and on the first ray's line through a vertex. Nearer than 10^-3 the
// host's line crossings at site coordinates are not to be trusted (the point's own edge
// may be missed at a shallow angle), so the plain scan would not serve as the reference.
std::vector<AcGePoint3d> QueryPoints(std::mt19937& random, const AcDbPolyline& polyline) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    AcDbExtents box;
    polyline.getGeomExtents(box);
    const AcGeVector3d firstRay = AcGeVector3d(3, 7, 0).normal();
    const double offsets[] = {1e-3, 0.3, 0.6, 0.999, 1.001, 1.5, 2.5};
    std::vector<AcGePoint3d> points;
    for (int k = 0; k < 48; ++k) {
        const unsigned int vertex = random() % polyline.numVerts();
        AcGePoint3d at;
        polyline.getPointAt(vertex, at);
        const double offset = offsets[random() % 7] * (random() % 2 == 0 ? 1 : -1);
        switch (k % 4) {
            case 0:
                points.emplace_back(box.minPoint().x - 5 +
                                        (box.maxPoint().x - box.minPoint().x + 10) * unit(random),
                                    box.minPoint().y - 5 +
                                        (box.maxPoint().y - box.minPoint().y + 10) * unit(random),
                                    0);
                break;
            case 1:
                points.push_back(k % 8 == 1 ? at : at + AcGeVector3d(offset, 0.6 * offset, 0));
                break;
            case 2: {
                const double param = vertex + unit(random);
                AcGePoint3d onEdge;
                AcGeVector3d tangent;
                if (polyline.getPointAtParam(param, onEdge) != Acad::eOk ||
                    polyline.getFirstDeriv(param, tangent) != Acad::eOk || tangent.isZeroLength())
                    continue;
                points.push_back(onEdge + tangent.normal().perpVector() * offset);
                break;
            }
            default:
                points.push_back(at - firstRay * (50.0 + 500.0 * unit(random)));
        }
    }
    return points;
}

class PointInOutlineIndex : public vqtest::HostSession {};

TEST_F(PointInOutlineIndex, ScanAndIndexGiveThePlainAnswers) {
    std::mt19937 random(20261230);
    int inside = 0, outside = 0, compared = 0;
    for (int round = 0; round < 24; ++round) {
        // Drawing coordinates and site coordinates.
        const double centre = round % 3 == 0 ? 3.0e5 : 0.0;
        const auto polyline = vqtest::MakePolyline(RandomOutline(random, centre), round % 7 != 0);
        const std::vector<AcGePoint3d> points = QueryPoints(random, *polyline);
        std::vector<Answers> plain;
        for (const AcGePoint3d& p : points) {
            plain.push_back(Plain(p, *polyline));
            const std::string where = "round " + std::to_string(round) + " at (" +
                                      std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            EXPECT_EQ(AskedAfresh(p, *polyline), plain.back()) << "scan, " << where;
        }
        // From the second query on, the index answers.
        for (size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(Asked(points[k], *polyline), plain[k]) << "index, round " << round;
            inside += plain[k].in;
            outside += plain[k].out;
            ++compared;
        }
    }
    EXPECT_GT(inside, compared / 10);
    EXPECT_GT(outside, compared / 10);
}

// A spike out of the square that runs back along itself encloses nothing: a ray across it
// crosses it twice, at one point of each of its two edges, and keeps its parity. (The host's
// intersection of the whole polyline keeps one of the two points.)
TEST_F(PointInOutlineIndex, ARunThatDoublesBackIsCrossedTwice) {
    auto polyline = vqtest::MakePolyline(
        {{0, 0}, {100, 0}, {100, 40}, {300, 40}, {100, 40}, {100, 100}, {0, 100}}, true);
    const struct {
        AcGePoint3d point;
        int inside;
    } cases[] = {{AcGePoint3d(95, 20, 0), 1}, {AcGePoint3d(200, 10, 0), 0}};
    for (const auto& c : cases) {
        for (int query = 0; query < 3; ++query) {
            EXPECT_EQ(Asked(c.point, *polyline), (Answers{c.inside, 1 - c.inside}))
                << c.point.x << ", " << c.point.y << ", query " << query;
        }
    }
}

// A ray that touches an arc without crossing it keeps its parity: the touch counts as no
// crossing or as two, never as one. (The host's intersection gives the touch as one point.)
TEST_F(PointInOutlineIndex, ARayThatTouchesAnArcKeepsItsParity) {
    // The circle of radius 100 about the origin as two half circles.
    auto circle = vqtest::MakePolyline({{100, 0, 1.0}, {-100, 0, 1.0}}, true);
    const AcGeVector3d along = AcGeVector3d(3, 7, 0).normal();
    const AcGeVector3d left(-along.y, along.x, 0);
    // 20 before the point where the first ray touches the circle, outside it.
    const AcGePoint3d point = AcGePoint3d::kOrigin + left * 100.0 - along * 20.0;
    for (int query = 0; query < 3; ++query)
        EXPECT_EQ(Asked(point, *circle), (Answers{0, 1})) << "query " << query;
}

// A change after the index was built: the answers follow the changed polyline.
TEST_F(PointInOutlineIndex, AnyChangeDropsTheIndex) {
    const AcGePoint3d inNotch(50, 90, 0);
    const struct {
        const char* change;
        std::function<void(AcDbPolyline&)> apply;
    } changes[] = {
        {"a vertex moved", [](AcDbPolyline& p) { p.setPointAt(2, AcGePoint2d(100, 80)); }},
        {"a bulge set", [](AcDbPolyline& p) { p.setBulgeAt(2, -0.5); }},
        {"a vertex added", [](AcDbPolyline& p) { p.addVertexAt(3, AcGePoint2d(50, 80)); }},
        {"a vertex removed", [](AcDbPolyline& p) { p.removeVertexAt(3); }},
        {"opened", [](AcDbPolyline& p) { p.setClosed(false); }},
        {"moved",
         [](AcDbPolyline& p) {
             p.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, -30, 0)));
         }},
    };
    for (const auto& c : changes) {
        // The square (0,0)-(100,100) with a notch down to (50, 80) in its top edge.
        auto polyline =
            vqtest::MakePolyline({{0, 0}, {100, 0}, {100, 100}, {50, 80}, {0, 100}}, true);
        for (int k = 0; k < 3; ++k) ASSERT_EQ(Asked(inNotch, *polyline), Plain(inNotch, *polyline));
        c.apply(*polyline);
        EXPECT_EQ(Asked(inNotch, *polyline), Plain(inNotch, *polyline)) << c.change;
        EXPECT_EQ(Asked(inNotch, *polyline), Plain(inNotch, *polyline)) << c.change;
    }
}

TEST_F(PointInOutlineIndex, OpeningForWriteDropsTheIndexOfADrawingsPolyline) {
    auto* polyline = vqtest::MakePolyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true).release();
    AcDbObjectId id;
    ASSERT_NE(CGUtilDb::append(polyline, id), 0);
    polyline->close();
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    const AcGePoint3d p(50, 50, 0);
    EXPECT_EQ(geo->IsPtIn(p, id), 1);
    EXPECT_EQ(geo->IsPtIn(p, id), 1);
    {
        AcDbPolyline* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
        EXPECT_NE(open->derivedData(), nullptr);
        open->close();
        ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(open->derivedData(), nullptr);
        open->setPointAt(2, AcGePoint2d(40, 40));
        open->close();
    }
    EXPECT_EQ(geo->IsPtIn(p, id), 0);
    EXPECT_EQ(geo->IsPtIn(p, id), 0);
}

}  // namespace
