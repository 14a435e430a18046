// IsPtIn against an independent method: the winding number of the exact outline (straight
// edges and circular arcs), over random simple polylines and random points, fixed seed.

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "support/cadbase/VqPoly.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::PolyVertex;

const double kPi = std::acos(-1.0);
// The answers are compared only for points farther than this from the outline; nearer, the
// rounding of crossings computed at a few hundred units may tip a point either way.
constexpr double kOutlineClearance = 1e-3;

struct Vec {
    double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

// An edge from a to b with its bulge, and for an arc its circle.
struct Edge {
    Vec a, b;
    double bulge;
    Vec centre{0, 0};
    double radius = 0;
    double sweep = 0;  // signed included angle

    Edge(Vec from, Vec to, double edgeBulge) : a(from), b(to), bulge(edgeBulge) {
        if (bulge == 0) return;
        const Vec chord = b - a;
        const double length = Length(chord);
        const double h = length * (1 - bulge * bulge) / (4 * bulge);  // centre left of the chord
        const Vec left{-chord.y / length, chord.x / length};
        centre = {(a.x + b.x) / 2 + left.x * h, (a.y + b.y) / 2 + left.y * h};
        radius = length * (1 + bulge * bulge) / (4 * std::abs(bulge));
        sweep = 4 * std::atan(bulge);
    }

    // Whether the direction of p from the centre lies within the arc.
    bool WithinSweep(Vec p) const {
        double turn = std::atan2(Cross(a - centre, p - centre), Dot(a - centre, p - centre));
        if (sweep < 0) turn = -turn;
        if (turn < 0) turn += 2 * kPi;
        return turn <= std::abs(sweep);
    }

    double DistanceTo(Vec p) const {
        if (bulge == 0) {
            const Vec chord = b - a;
            const double t = std::clamp(Dot(p - a, chord) / Dot(chord, chord), 0.0, 1.0);
            return Length(p - Vec{a.x + t * chord.x, a.y + t * chord.y});
        }
        if (WithinSweep(p)) return std::abs(Length(p - centre) - radius);
        return std::min(Length(p - a), Length(p - b));
    }

    // The angle the edge sweeps as seen from p: the chord's, and a full turn more when p lies
    // in the circular segment between chord and arc.
    double AngleSeenFrom(Vec p) const {
        double angle = std::atan2(Cross(a - p, b - p), Dot(a - p, b - p));
        if (bulge != 0) {
            const bool arcSide = bulge > 0 ? Cross(b - a, p - a) < 0 : Cross(b - a, p - a) > 0;
            if (arcSide && Length(p - centre) < radius) angle += bulge > 0 ? 2 * kPi : -2 * kPi;
        }
        return angle;
    }
};

bool InsideByWinding(const std::vector<Edge>& edges, Vec p) {
    double total = 0;
    for (const Edge& e : edges) total += e.AngleSeenFrom(p);
    return std::lround(total / (2 * kPi)) % 2 != 0;
}

double DistanceToOutline(const std::vector<Edge>& edges, Vec p) {
    double nearest = INFINITY;
    for (const Edge& e : edges) nearest = std::min(nearest, e.DistanceTo(p));
    return nearest;
}

// A star-shaped ring about a random centre: vertices at increasing angles and random radii,
// some edges bent into arcs either way.
std::vector<PolyVertex> RandomRing(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int count = 3 + static_cast<int>(random() % 12);
    const Vec middle{unit(random) * 2000 - 1000, unit(random) * 2000 - 1000};
    std::vector<double> angles;
    for (int i = 0; i < count; ++i) angles.push_back(unit(random) * 2 * kPi);
    std::sort(angles.begin(), angles.end());
    std::vector<PolyVertex> ring;
    for (double angle : angles) {
        const double radius = 50 + unit(random) * 450;
        const double bulge = unit(random) < 0.5 ? 0.0 : (unit(random) - 0.5) * 1.2;
        ring.push_back(
            {middle.x + radius * std::cos(angle), middle.y + radius * std::sin(angle), bulge});
    }
    // Clockwise rings too; each vertex keeps its bulge, so the arcs come out elsewhere.
    if (random() % 2) std::reverse(ring.begin(), ring.end());
    return ring;
}

class PointInPolygonCrossCheck : public vqtest::HostSession {};

TEST_F(PointInPolygonCrossCheck, IsPtInAgreesWithTheWindingNumberAwayFromTheOutline) {
    std::mt19937 random(1234567);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int compared = 0;
    int insideSeen = 0;
    int rings = 0;
    while (rings < 150) {
        const std::vector<PolyVertex> ring = RandomRing(random);
        const auto polyline = vqtest::MakePolyline(ring, true);
        if (VqPoly::IsSelfIntersect(*polyline) != 0) continue;
        ++rings;
        std::vector<Edge> edges;
        for (size_t i = 0; i < ring.size(); ++i) {
            const PolyVertex& v = ring[i];
            const PolyVertex& w = ring[(i + 1) % ring.size()];
            edges.emplace_back(Vec{v.x, v.y}, Vec{w.x, w.y}, v.bulge);
        }
        double lo[2] = {INFINITY, INFINITY};
        double hi[2] = {-INFINITY, -INFINITY};
        for (const PolyVertex& v : ring) {
            lo[0] = std::min(lo[0], v.x), lo[1] = std::min(lo[1], v.y);
            hi[0] = std::max(hi[0], v.x), hi[1] = std::max(hi[1], v.y);
        }
        std::vector<Vec> points;
        // Points anywhere in and around the vertices' box (arcs may reach beyond it) ...
        for (int k = 0; k < 150; ++k) {
            points.push_back({lo[0] - 300 + unit(random) * (hi[0] - lo[0] + 600),
                              lo[1] - 300 + unit(random) * (hi[1] - lo[1] + 600)});
        }
        // ... and points just off the outline on either side.
        for (const Edge& e : edges) {
            for (double offset : {-2.0, -0.01, 0.002, 0.01, 0.5, 3.0}) {
                const double t = unit(random);
                Vec on{e.a.x + t * (e.b.x - e.a.x), e.a.y + t * (e.b.y - e.a.y)};
                Vec normal{-(e.b.y - e.a.y), e.b.x - e.a.x};
                if (e.bulge != 0) {
                    const double angle =
                        std::atan2(e.a.y - e.centre.y, e.a.x - e.centre.x) + t * e.sweep;
                    on = {e.centre.x + e.radius * std::cos(angle),
                          e.centre.y + e.radius * std::sin(angle)};
                    normal = on - e.centre;
                }
                const double length = Length(normal);
                points.push_back(
                    {on.x + normal.x / length * offset, on.y + normal.y / length * offset});
            }
        }
        for (const Vec& p : points) {
            if (DistanceToOutline(edges, p) <= kOutlineClearance) continue;
            const bool inside = InsideByWinding(edges, p);
            ++compared;
            insideSeen += inside ? 1 : 0;
            const int answer =
                CVQGeoOpr::Instance()->IsPtIn(AcGePoint3d(p.x, p.y, 0), polyline.get());
            if (answer != (inside ? 1 : 0)) {
                std::ostringstream shape;
                shape.precision(17);
                for (const PolyVertex& v : ring)
                    shape << "(" << v.x << ", " << v.y << ", " << v.bulge << ") ";
                ADD_FAILURE() << "IsPtIn gives " << answer << " at (" << p.x << ", " << p.y
                              << "), the winding number says " << inside << "; ring "
                              << shape.str();
            }
        }
    }
    // The comparison covered both answers in quantity.
    EXPECT_GT(compared, 20000);
    EXPECT_GT(insideSeen, compared / 10);
    EXPECT_LT(insideSeen, compared * 9 / 10);
}

}  // namespace
