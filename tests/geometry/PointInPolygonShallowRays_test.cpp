// IsPtIn on long thin outlines at site coordinates, laid nearly along its first test ray, so
// that the ray meets their long edges at shallow angles far from its start; against the
// winding number of the exact outline (lines and arcs), for points farther than a
// hundredth of a millimetre from it.

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/CampaignSize.h"
#include "tests/support/CheckEdges.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::CheckPoint;
using vqtest::PolyVertex;

constexpr double kPi = 3.14159265358979323846;
// Nearer the outline than this a point may tip either way by rounding.
constexpr double kOutlineClearance = 0.01;

// A strip `length` long and `width` wide about `centre` along `angle`: each long side runs
// through vertices a little off its line, some of its edges bowed into shallow arcs.
std::vector<PolyVertex> Strip(std::mt19937_64& random, const CheckPoint& centre, double angle,
                              double length, double width) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const CheckPoint u{std::cos(angle), std::sin(angle)};
    const CheckPoint n{-u.y, u.x};
    const int count = 3 + static_cast<int>(unit(random) * 8);
    std::vector<double> along;
    for (int i = 0; i <= count; ++i) along.push_back(-length / 2 + length * i / count);
    const auto side = [&](double height, bool bow) {
        std::vector<PolyVertex> vertices;
        for (double t : along) {
            const double off = height + width * (unit(random) - 0.5) / 4.0;
            const CheckPoint p = centre + u * t + n * off;
            // A sagitta of at most an eighth of the width over an edge length/count long.
            const double sagitta =
                bow && unit(random) < 0.4 ? width * (unit(random) - 0.5) / 4.0 : 0.0;
            vertices.push_back({p.x, p.y, 2.0 * sagitta / (length / count)});
        }
        vertices.back().bulge = 0.0;
        return vertices;
    };
    std::vector<PolyVertex> ring = side(0.0, true);
    std::vector<PolyVertex> upper = side(width, false);
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) ring.push_back(*it);
    return ring;
}

bool InsideByWinding(const std::vector<PolyVertex>& ring, const CheckPoint& p,
                     const CheckPoint& origin) {
    double total = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        total += vqtest::AngleSeenFrom(vqtest::EdgeOf(ring, i, origin), p - origin);
    }
    return std::lround(total / (2.0 * kPi)) % 2 != 0;
}

double DistanceToOutline(const std::vector<PolyVertex>& ring, const CheckPoint& p,
                         const CheckPoint& origin) {
    double nearest = INFINITY;
    for (size_t i = 0; i < ring.size(); ++i) {
        nearest = std::min(nearest, vqtest::Distance(p - origin, vqtest::EdgeOf(ring, i, origin)));
    }
    return nearest;
}

class PointInPolygonShallowRays : public vqtest::HostSession {};

TEST_F(PointInPolygonShallowRays, LongThinOutlinesAlongTheRayAtSiteCoordinates) {
    std::mt19937_64 random(8675309);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // IsPtIn's first ray runs along (3, 7).
    const double rayAngle = std::atan2(7.0, 3.0);
    int compared = 0;
    int insideSeen = 0;
    const int strips = vqtest::CampaignSize(60);
    for (int s = 0; s < strips; ++s) {
        const CheckPoint centre{(unit(random) - 0.5) * 2e6, (unit(random) - 0.5) * 2e6};
        // Off the ray by 0.01 to 3 degrees either way, log-uniform.
        const double tilt = std::exp(std::log(0.01) + unit(random) * std::log(300.0)) * kPi / 180.0;
        const double angle = rayAngle + (unit(random) < 0.5 ? -tilt : tilt);
        const double length = 1e4 + unit(random) * 1.9e5;
        const double width = 5.0 + unit(random) * 195.0;
        const std::vector<PolyVertex> ring = Strip(random, centre, angle, length, width);
        const auto polyline = vqtest::MakePolyline(ring, true);
        const CheckPoint origin{ring[0].x, ring[0].y};
        const CheckPoint u{std::cos(angle), std::sin(angle)};
        const CheckPoint n{-u.y, u.x};
        for (int k = 0; k < 60; ++k) {
            // Along the strip's length and across it, from three widths below to three above.
            const CheckPoint p = centre + u * (length * (unit(random) - 0.5) * 1.02) +
                                 n * (width * (unit(random) * 7.0 - 3.0));
            if (DistanceToOutline(ring, p, origin) <= kOutlineClearance) continue;
            const bool inside = InsideByWinding(ring, p, origin);
            ++compared;
            insideSeen += inside ? 1 : 0;
            const int answer =
                CVQGeoOpr::Instance()->IsPtIn(AcGePoint3d(p.x, p.y, 0.0), polyline.get());
            if (answer != (inside ? 1 : 0)) {
                std::ostringstream shape;
                shape.precision(17);
                for (const PolyVertex& v : ring)
                    shape << "(" << v.x << ", " << v.y << ", " << v.bulge << ") ";
                ADD_FAILURE() << "IsPtIn gives " << answer << " at (" << p.x << ", " << p.y
                              << "), the winding number says " << inside << "; strip "
                              << shape.str();
            }
        }
    }
    // Both answers in quantity.
    EXPECT_GT(compared, strips * 50);
    EXPECT_GT(insideSeen, compared / 20);
    EXPECT_LT(insideSeen, compared * 19 / 20);
}

}  // namespace
