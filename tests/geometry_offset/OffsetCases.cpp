#include "tests/geometry_offset/OffsetCases.h"

#include <cmath>
#include <sstream>

#include "host/db/core/AcDbExtents.h"
#include "tests/support/ModelSpaceSvg.h"
#include "tests/support/OutlineCaseFile.h"

namespace vqtest {
namespace {

// Millimetre drawings: computed points agree with the expected ones far below a nanometre
// per unit of the case's scale, even a kilometre from the origin.
constexpr double kPointTol = 1e-6;
// Bulges are ratios; those of computed corners on arcs of a few units agree far below this.
constexpr double kBulgeTol = 1e-7;

// Far from the origin, still within the drawings' range of coordinates.
constexpr double kShiftX = 3e5;
constexpr double kShiftY = -7e5;
// The scaled copy is a thousand times larger: cases drawn in centimetres become metres.
constexpr double kScale = 1000.0;

// The distances of the reversed outline, edge j being the edge n - 2 - j (modulo n on a ring).
std::vector<double> ReversedDistances(const std::vector<double>& distances, bool closed,
                                      Reversal reversal) {
    const size_t edges = distances.size();
    const double sign = reversal == Reversal::kKeepsRingDistances && closed ? 1.0 : -1.0;
    std::vector<double> reversed;
    for (size_t j = 0; j < edges; ++j) {
        const size_t original = closed ? (2 * edges - 2 - j) % edges : edges - 1 - j;
        reversed.push_back(sign * distances[original]);
    }
    return reversed;
}

std::vector<PolyVertex> Transformed(const std::vector<PolyVertex>& vertices, double scale,
                                    double dx, double dy) {
    std::vector<PolyVertex> moved = vertices;
    for (PolyVertex& v : moved) {
        v.x = v.x * scale + dx;
        v.y = v.y * scale + dy;
    }
    return moved;
}

OffsetCase Transformed(const OffsetCase& c, double scale, double dx, double dy) {
    OffsetCase moved = c;
    moved.vertices = Transformed(c.vertices, scale, dx, dy);
    moved.result = Transformed(c.result, scale, dx, dy);
    for (double& d : moved.distances) d *= scale;
    return moved;
}

struct Measures {
    size_t vertices = 0;
    double area = 0.0;
    double length = 0.0;
    AcGePoint3d min;
    AcGePoint3d max;
};

// Signed area (positive counter-clockwise) and length of an outline, arcs included. The area
// is summed about the first vertex so that it keeps its precision far from the origin.
Measures Measure(const std::vector<PolyVertex>& vertices, bool closed) {
    Measures m;
    m.vertices = vertices.size();
    if (vertices.empty()) return m;
    const size_t edges = closed ? vertices.size() : vertices.size() - 1;
    const PolyVertex& origin = vertices[0];
    for (size_t i = 0; i < edges; ++i) {
        const PolyVertex& a = vertices[i];
        const PolyVertex& b = vertices[(i + 1) % vertices.size()];
        const double ax = a.x - origin.x, ay = a.y - origin.y;
        const double bx = b.x - origin.x, by = b.y - origin.y;
        const double chord = std::hypot(bx - ax, by - ay);
        if (closed) m.area += (ax * by - bx * ay) / 2.0;
        if (a.bulge == 0.0 || chord == 0.0) {
            m.length += chord;
            continue;
        }
        // The arc of included angle θ = 4·atan(bulge) over the chord: radius c / (2 sin(θ/2)),
        // and its segment beyond the chord r²/2 · (θ − sin θ), of the sign of θ.
        const double theta = 4.0 * std::atan(a.bulge);
        const double radius = chord / (2.0 * std::fabs(std::sin(theta / 2.0)));
        m.length += radius * std::fabs(theta);
        if (closed) m.area += radius * radius / 2.0 * (theta - std::sin(theta));
    }
    const auto polyline = MakePolyline(vertices, closed);
    AcDbExtents extents;
    if (polyline->getGeomExtents(extents) == Acad::eOk) {
        m.min = extents.minPoint();
        m.max = extents.maxPoint();
    }
    return m;
}

std::string Describe(const std::vector<PolyVertex>& vertices) {
    std::ostringstream text;
    text.precision(12);
    for (const PolyVertex& v : vertices) text << "\n  " << v.x << " " << v.y << " " << v.bulge;
    return text.str();
}

bool SameVertex(const PolyVertex& a, const PolyVertex& b, double pointTol) {
    return std::hypot(a.x - b.x, a.y - b.y) <= pointTol &&
           std::fabs(a.bulge - b.bulge) <= kBulgeTol;
}

bool SameFrom(const std::vector<PolyVertex>& actual, const std::vector<PolyVertex>& expected,
              size_t start, double pointTol) {
    for (size_t k = 0; k < actual.size(); ++k) {
        if (!SameVertex(actual[k], expected[(start + k) % expected.size()], pointTol)) return false;
    }
    return true;
}

}  // namespace

std::vector<OffsetCase> ReadOffsetCases(const std::string& path) {
    std::vector<OffsetCase> cases;
    OffsetCase current;
    OutlineCaseHooks hooks = SharedWordsInto(current);
    hooks.word = [&](const std::string& word, std::istringstream& rest, int) {
        if (word == "r") {
            PolyVertex v{0.0, 0.0};
            const bool read = static_cast<bool>(rest >> v.x >> v.y >> v.bulge);
            current.result.push_back(v);
            return read;
        }
        if (word == "distances") {
            for (double d = 0.0; rest >> d;) current.distances.push_back(d);
            return rest.eof();
        }
        if (word == "map") {
            for (int k = 0; rest >> k;) current.map.push_back(k);
            return rest.eof();
        }
        if (word == "mode") return static_cast<bool>(rest >> current.mode);
        if (word == "flags") return static_cast<bool>(rest >> current.flags);
        if (word == "one-way") {
            current.oneWay = true;
            return true;
        }
        if (word == "fails") {
            current.fails = true;
            return true;
        }
        return false;
    };
    hooks.end = [&] {
        cases.push_back(current);
        return current.fails == current.result.empty();
    };
    ReadOutlineCaseFile(path, hooks);
    return cases;
}

std::vector<OffsetVariant> VariantsOf(const OffsetCase& c, Reversal reversal) {
    std::vector<OffsetVariant> variants = {{"as given", c, true, true, 1.0}};
    if (!c.oneWay) {
        OffsetCase reversed = c;
        reversed.vertices = Reversed(c.vertices, c.closed);
        reversed.distances = ReversedDistances(c.distances, c.closed, reversal);
        reversed.result = Reversed(c.result, c.closed);
        variants.push_back({"reversed", reversed, !c.closed, false, 1.0});
    }
    if (c.closed) {
        for (size_t first = 1; first < c.vertices.size(); ++first) {
            OffsetCase started = c;
            started.vertices = StartedAt(c.vertices, first);
            started.distances = StartedAt(c.distances, first);
            variants.push_back(
                {"started at vertex " + std::to_string(first), started, false, false, 1.0});
        }
    }
    variants.push_back({"moved far away", Transformed(c, 1.0, kShiftX, kShiftY), true, true, 1.0});
    variants.push_back({"scaled up", Transformed(c, kScale, 0.0, 0.0), true, true, kScale});
    return variants;
}

::testing::AssertionResult SameOutline(const std::vector<PolyVertex>& actual,
                                       const std::vector<PolyVertex>& expected, bool closed,
                                       bool sameStart, double scale) {
    const double pointTol = kPointTol * scale;
    const Measures a = Measure(actual, closed);
    const Measures e = Measure(expected, closed);
    auto failure = [&](const char* what) {
        return ::testing::AssertionFailure()
               << what << "; result:" << Describe(actual) << "\nexpected:" << Describe(expected);
    };
    if (a.vertices != e.vertices) return failure("another vertex count");
    if (std::fabs(a.area - e.area) > pointTol * std::max(e.length, 1.0)) {
        return failure("another signed area");
    }
    if (std::fabs(a.length - e.length) > pointTol * static_cast<double>(e.vertices + 1)) {
        return failure("another length");
    }
    if (a.min.distanceTo(e.min) > pointTol || a.max.distanceTo(e.max) > pointTol) {
        return failure("other extents");
    }
    // Without a start to keep, an open outline still runs from its first vertex.
    const size_t starts = closed && !sameStart ? expected.size() : 1;
    for (size_t start = 0; start < starts; ++start) {
        if (SameFrom(actual, expected, start, pointTol)) return ::testing::AssertionSuccess();
    }
    return failure("other vertices");
}

void WriteSvg(const std::string& name, const AcDbPolyline& input, const AcDbPolyline& result) {
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    entities.emplace_back(static_cast<AcDbEntity*>(input.clone()));
    entities.emplace_back(static_cast<AcDbEntity*>(result.clone()));
    entities.back()->setColorIndex(1);
    WriteModelSpaceSvg(name, std::move(entities));
}

}  // namespace vqtest
