#include "tests/support/RandomOutlines.h"

#include <algorithm>
#include <cmath>

#include "tests/support/CheckEdges.h"
#include "tests/support/OffsetResultCheck.h"

namespace vqtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Corner {
    double x;
    double y;
};

double Angle(const Corner& from, const Corner& to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}
double Length(const Corner& from, const Corner& to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The turn at `b` from the direction a → b to b → c, in (−π, π].
double Turn(const Corner& a, const Corner& b, const Corner& c) {
    double turn = Angle(b, c) - Angle(a, b);
    while (turn <= -kPi) turn += 2.0 * kPi;
    while (turn > kPi) turn -= 2.0 * kPi;
    return turn;
}

Corner Along(const Corner& from, const Corner& to, double distance) {
    const double length = Length(from, to);
    return {from.x + (to.x - from.x) * distance / length,
            from.y + (to.y - from.y) * distance / length};
}

// A star about the centre: corners at sorted random angles and random radii.
std::vector<Corner> StarCorners(std::mt19937_64& random, const OutlineScale& scale) {
    std::uniform_int_distribution<int> count(4, 14);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Corner centre{scale.centre * (2.0 * unit(random) - 1.0),
                        scale.centre * (2.0 * unit(random) - 1.0)};
    const int n = count(random);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) angles.push_back(2.0 * kPi * unit(random));
    std::sort(angles.begin(), angles.end());
    std::vector<Corner> corners;
    for (double angle : angles) {
        const double r = scale.radius * (0.5 + 0.5 * unit(random));
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return corners;
}

// The ring through the corners: some corners rounded by a tangent fillet (its radius from a
// third of the cover to three covers), some cut by a short edge (a tenth of a cover to two
// covers long), some straight edges bent into shallow arcs.
std::vector<PolyVertex> RingOf(std::mt19937_64& random, const std::vector<Corner>& corners,
                               double cover) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const size_t n = corners.size();
    std::vector<PolyVertex> ring;
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = corners[(i + n - 1) % n];
        const Corner& b = corners[i];
        const Corner& c = corners[(i + 1) % n];
        const double turn = Turn(a, b, c);
        const double room = 0.4 * std::min(Length(a, b), Length(b, c));
        const double pick = unit(random);
        if (pick < 0.35) {
            // A fillet tangent to both edges: it leaves each edge r·tan(|turn|/2) from b.
            const double radius = cover * (1.0 / 3.0 + (3.0 - 1.0 / 3.0) * unit(random));
            const double back = std::min(room, radius * std::tan(std::fabs(turn) / 2.0));
            const Corner from = Along(b, a, back);
            const Corner to = Along(b, c, back);
            ring.push_back({from.x, from.y, std::tan(turn / 4.0)});
            ring.push_back({to.x, to.y, 0.0});
        } else if (pick < 0.5) {
            const double cut = std::min(room, cover * (0.1 + 1.9 * unit(random))) / 2.0;
            const Corner from = Along(b, a, cut);
            const Corner to = Along(b, c, cut);
            ring.push_back({from.x, from.y, 0.0});
            ring.push_back({to.x, to.y, 0.0});
        } else {
            ring.push_back({b.x, b.y, 0.0});
        }
    }
    // Straight edges longer than ten covers between sharp corners may bend into a shallow
    // arc either way (beside a fillet they stay straight, and tangent to it).
    for (size_t k = 0; k < ring.size(); ++k) {
        PolyVertex& v = ring[k];
        const PolyVertex& w = ring[(k + 1) % ring.size()];
        const PolyVertex& before = ring[(k + ring.size() - 1) % ring.size()];
        if (v.bulge != 0.0 || before.bulge != 0.0 || w.bulge != 0.0 ||
            std::hypot(w.x - v.x, w.y - v.y) < 10.0 * cover) {
            continue;
        }
        if (unit(random) < 0.3) v.bulge = 0.25 * (2.0 * unit(random) - 1.0);
    }
    return ring;
}

// The edges before and after vertex k leave it in one direction.
bool IsTangentJoin(const std::vector<PolyVertex>& ring, size_t k) {
    const size_t n = ring.size();
    const CheckPoint origin{ring[0].x, ring[0].y};
    const CheckEdge before = EdgeOf(ring, (k + n - 1) % n, origin);
    const CheckEdge after = EdgeOf(ring, k, origin);
    return Dot(before.endTangent(), after.startTangent()) > 1.0 - 1e-9;
}

bool IsSimple(const std::vector<PolyVertex>& ring) {
    OffsetCheckCase c;
    c.input = ring;
    c.result = ring;
    c.distances.assign(ring.size(), 0.0);
    c.flags = kNoClearance;
    return CheckOffsetResult(c).sound() && SignedArea(ring) > 0.0;
}

}  // namespace

const std::vector<OutlineScale>& CampaignScales() {
    static const std::vector<OutlineScale> scales = {
        {100.0, 80.0, 3.0},
        {1e4, 4000.0, 40.0},
        {1e6, 8000.0, 40.0},
    };
    return scales;
}

RandomOutline MakeRandomOutline(std::mt19937_64& random, const OutlineScale& scale) {
    std::uniform_real_distribution<double> spread(0.6, 1.4);
    RandomOutline outline;
    do {
        outline.ring = RingOf(random, StarCorners(random, scale), scale.cover);
    } while (!IsSimple(outline.ring));
    // A cover per edge, but a fillet and the edges it joins share one: moved by different
    // distances, an arc and a line that were tangent no longer meet.
    const size_t n = outline.ring.size();
    for (size_t k = 0; k < n; ++k) {
        const bool tangentJoin = k > 0 && IsTangentJoin(outline.ring, k);
        outline.covers.push_back(tangentJoin ? outline.covers.back()
                                             : scale.cover * spread(random));
    }
    if (n > 1 && IsTangentJoin(outline.ring, 0)) {
        // The last edge joins the first one tangentially: the run round vertex 0 shares the
        // first edge's cover.
        for (size_t k = n - 1; k > 0 && IsTangentJoin(outline.ring, (k + 1) % n); --k) {
            outline.covers[k] = outline.covers[0];
        }
    }
    return outline;
}

}  // namespace vqtest
