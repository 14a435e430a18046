#include "host/db/entities/HatchGeometry.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/ClampedCount.h"
#include "host/ge/GeMath.h"

namespace vqdb {

namespace {

// The largest angle one chord of a flattened arc spans: its sagitta is below 4e-5 of the
// radius, far below what a pattern line's end could show.
constexpr double kChordAngle = gemath::kPi / 180.0;

// True when p lies inside the polygon (even-odd, half-open at vertices).
bool insidePolygon(const std::vector<AcGePoint2d>& polygon, const AcGePoint2d& p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const AcGePoint2d& a = polygon[i];
        const AcGePoint2d& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace

std::vector<AcGePoint2d> flattenLoop(const HatchLoop& loop) {
    std::vector<AcGePoint2d> polygon;
    const size_t n = loop.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const AcGePoint2d& start = loop.vertices[i];
        const AcGePoint2d& end = loop.vertices[(i + 1) % n];
        polygon.push_back(start);
        const double bulge = loop.bulges[i];
        if (bulge == 0.0 || start.isEqualTo(end)) continue;
        const AcGeCircArc2d arc(start, end, bulge);
        const double sweep = 4.0 * std::atan(bulge);
        const int chords = gemath::ClampedCount(std::ceil(std::fabs(sweep) / kChordAngle), 1);
        for (int k = 1; k < chords; ++k) {
            AcGePoint2d p = start;
            polygon.push_back(p.rotateBy(sweep * k / chords, arc.center()));
        }
    }
    return polygon;
}

double loopArea(const HatchLoop& loop) {
    const size_t n = loop.vertices.size();
    double twice = 0.0;
    double arcs = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const AcGePoint2d& a = loop.vertices[i];
        const AcGePoint2d& b = loop.vertices[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
        const double bulge = loop.bulges[i];
        if (bulge == 0.0) continue;
        // The circular segment between the chord and the arc, counted on the side the
        // arc turns to.
        const double angle = std::fabs(4.0 * std::atan(bulge));
        const double radius = a.distanceTo(b) / (2.0 * std::sin(angle / 2.0));
        const double segment = radius * radius / 2.0 * (angle - std::sin(angle));
        arcs += bulge > 0.0 ? segment : -segment;
    }
    return twice / 2.0 + arcs;
}

double evenOddArea(const std::vector<const HatchLoop*>& loops) {
    std::vector<std::vector<AcGePoint2d>> polygons;
    for (const HatchLoop* loop : loops) polygons.push_back(flattenLoop(*loop));
    double area = 0.0;
    for (size_t i = 0; i < loops.size(); ++i) {
        if (polygons[i].empty()) continue;
        int depth = 0;
        for (size_t j = 0; j < loops.size(); ++j)
            if (j != i && polygons[j].size() >= 3 && insidePolygon(polygons[j], polygons[i][0]))
                ++depth;
        const double size = std::fabs(loopArea(*loops[i]));
        area += depth % 2 == 0 ? size : -size;
    }
    return std::fabs(area);
}

// Pattern lines are numbered by doubles that step by one: exact only up to 2^52.
constexpr double kLargestLineNumber = 4503599627370496.0;

bool clipPatternLines(const std::vector<std::vector<AcGePoint2d>>& polygons,
                      const PatternLine& family, size_t limit, std::vector<HatchLine>& lines) {
    const AcGeVector2d along(std::cos(family.angle), std::sin(family.angle));
    const AcGeVector2d across = along.perpVector();
    const double spacing = std::fabs(family.offset.dotProduct(across));
    if (!(spacing > 0.0) || !std::isfinite(spacing)) return true;
    const double h0 = (family.base - AcGePoint2d::kOrigin).dotProduct(across);
    // Every crossing of a polygon edge with line k, as (k, position along the line). An
    // edge meets the lines at heights h with low ≤ h < high, so a vertex on a line is
    // counted once.
    struct Crossing {
        long long line;
        double along;
    };
    std::vector<Crossing> crossings;
    for (const std::vector<AcGePoint2d>& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const AcGePoint2d& p = polygon[i];
            const AcGePoint2d& q = polygon[(i + 1) % polygon.size()];
            const double hp = (p - AcGePoint2d::kOrigin).dotProduct(across);
            const double hq = (q - AcGePoint2d::kOrigin).dotProduct(across);
            if (hp == hq) continue;
            const double low = std::min(hp, hq), high = std::max(hp, hq);
            const double first = std::ceil((low - h0) / spacing);
            const double last = std::ceil((high - h0) / spacing) - 1.0;
            // Line numbers beyond exact integers (or not finite) cannot be counted through.
            if (!(std::fabs(first) < kLargestLineNumber && std::fabs(last) < kLargestLineNumber) ||
                last - first + 1.0 + static_cast<double>(crossings.size()) > 2.0 * limit)
                return false;
            for (double k = first; k <= last; k += 1.0) {
                const double h = h0 + k * spacing;
                const AcGePoint2d at = p + (q - p) * ((h - hp) / (hq - hp));
                crossings.push_back(
                    {static_cast<long long>(k), (at - AcGePoint2d::kOrigin).dotProduct(along)});
            }
        }
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        return a.line != b.line ? a.line < b.line : a.along < b.along;
    });
    std::vector<HatchLine> found;
    size_t i = 0;
    while (i + 1 < crossings.size()) {
        const Crossing& in = crossings[i];
        const Crossing& out = crossings[i + 1];
        // An odd count on a line can only come from rounding; pair from the next one.
        if (in.line != out.line) {
            ++i;
            continue;
        }
        const AcGeVector2d height = across * (h0 + static_cast<double>(in.line) * spacing);
        found.push_back({AcGePoint2d::kOrigin + height + along * in.along,
                         AcGePoint2d::kOrigin + height + along * out.along});
        i += 2;
    }
    if (lines.size() + found.size() > limit) return false;
    lines.insert(lines.end(), found.begin(), found.end());
    return true;
}

}  // namespace vqdb
