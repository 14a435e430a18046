/*
 * Supplies the border tests with outlines and the means to compare them: cases read from a text
 * file, the same outline reversed or started elsewhere, a generated gear, and a summary of a
 * polyline's extents, signed area and length. An outline travels with one distance per edge, where
 * distance i belongs to the edge leaving vertex i. The reader checks that the counts match, and
 * the reordering functions move vertices and distances together to keep that pairing.
 */
#include "tests/geometry_border/BorderCases.h"

#include <algorithm>
#include <cmath>

#include "support/cadbase/BulgeArc.h"
#include "tests/support/ModelSpaceSvg.h"
#include "tests/support/OutlineCaseFile.h"

namespace vqtest {

// The hooks hold references to the locals here, so they are usable only while this function runs.
std::vector<BorderCase> ReadBorderCases(const std::string& path) {
    std::vector<BorderCase> cases;
    BorderCase current;
    OutlineCaseHooks hooks = SharedWordsInto(current);
    hooks.word = [&](const std::string& word, std::istringstream& rest, int) {
        if (word == "r") {
            PolyVertex v;
            const bool read = static_cast<bool>(rest >> v.x >> v.y >> v.bulge);
            current.expected.push_back(v);
            return read;
        }
        if (word == "d") {
            for (double d = 0.0; rest >> d;) current.dists.push_back(d);
            return true;
        }
        return false;
    };
    hooks.end = [&] {
        const size_t edges = current.vertices.size() - (current.closed ? 0 : 1);
        // A single distance stands for every edge: with four closed vertices, "d 5" becomes 5, 5,
        // 5, 5. Any other count must equal the number of edges, or the case is reported as failed.
        if (current.dists.size() == 1) current.dists.assign(edges, current.dists[0]);
        cases.push_back(current);
        return current.dists.size() == edges;
    };
    ReadOutlineCaseFile(path, hooks);
    return cases;
}

void Reverse(std::vector<PolyVertex>& vertices, std::vector<double>& dists, bool closed) {
    const size_t n = vertices.size();
    const size_t edges = dists.size();
    std::vector<double> reversedDists;
    // For a closed outline with n = 4, j = 0 takes distance 2, that of the edge between vertices 2
    // and 3; j = 3 takes distance 3, the closing edge.
    for (size_t j = 0; j < edges; ++j) {
        // Edge j of the reversed outline is the edge arriving at vertex n - 1 - j, run
        // backwards.
        reversedDists.push_back(dists[closed ? (2 * n - 2 - j) % n : edges - 1 - j]);
    }
    vertices = Reversed(vertices, closed);
    dists = reversedDists;
}

// Turning both lists by the same amount keeps the pairing only for a closed outline, which has as
// many edges as vertices. first must not exceed their size.
void StartAt(std::vector<PolyVertex>& vertices, std::vector<double>& dists, size_t first) {
    std::rotate(vertices.begin(), vertices.begin() + first, vertices.end());
    std::rotate(dists.begin(), dists.begin() + first, dists.end());
}

OutlineMeasure Measure(const AcDbPolyline& polyline) {
    const std::vector<PolyVertex> v = VerticesOf(polyline);
    OutlineMeasure m;
    m.vertices = static_cast<int>(v.size());
    if (v.empty()) return m;
    // The extents start at a vertex, not at zero, so the origin is not counted in.
    m.minX = m.maxX = v[0].x;
    m.minY = m.maxY = v[0].y;
    const auto take = [&m](double x, double y) {
        m.minX = std::min(m.minX, x), m.maxX = std::max(m.maxX, x);
        m.minY = std::min(m.minY, y), m.maxY = std::max(m.maxY, y);
    };
    const size_t edges = polyline.isClosed() ? v.size() : v.size() - 1;
    for (size_t i = 0; i < edges; ++i) {
        const PolyVertex& a = v[i];
        const PolyVertex& b = v[(i + 1) % v.size()];
        take(a.x, a.y);
        take(b.x, b.y);
        // Shoelace terms relative to the first vertex keep far coordinates precise.
        m.area += ((a.x - v[0].x) * (b.y - v[0].y) - (b.x - v[0].x) * (a.y - v[0].y)) / 2.0;
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        m.length += cadbase::ArcLength(chord, a.bulge);
        cadbase::BulgeArc arc;
        if (a.bulge == 0.0 ||
            !cadbase::MakeBulgeArc(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), a.bulge, arc))
            continue;
        // The shoelace terms cover only the chords, so the area between chord and arc is added
        // here.
        m.area += cadbase::ArcSegmentArea(chord, a.bulge);
        // The arc's points at the four axis directions that it passes.
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double angle = quarter * 3.14159265358979323846 / 2.0;
            // An arc from (0, 0) to (10, 0) with bulge 1 starts at 180° and sweeps 180°; 270° is
            // passed after 90°, so (5, −5) widens the extents.
            if (cadbase::SweepBetween(arc.startAngle, angle, arc.sweep > 0.0) <
                std::fabs(arc.sweep))
                take(arc.centre.x + arc.radius * std::cos(angle),
                     arc.centre.y + arc.radius * std::sin(angle));
        }
    }
    return m;
}

std::vector<PolyVertex> StraightGear(int vertices, double scale) {
    constexpr int kTeeth = 32;
    std::vector<PolyVertex> gear;
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * 3.14159265358979323846 * i / vertices;
        // The turn is cut into 64 sectors and the even ones are teeth: with 640 vertices, 0 to 9
        // lie at radius 1000 and 10 to 19 at 850. The product is formed in long long so that large
        // counts do not overflow int.
        const bool onTooth = (static_cast<long long>(i) * 2 * kTeeth / vertices) % 2 == 0;
        const double radius = (onTooth ? 1000.0 : 850.0) * scale;
        gear.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return gear;
}

void WriteSvg(const std::string& name, const AcDbPolyline& input, const AcDbPolyline* result) {
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    // The list owns its entities, so it gets clones and the caller keeps its polylines.
    entities.emplace_back(static_cast<AcDbEntity*>(input.clone()));
    if (result) entities.emplace_back(static_cast<AcDbEntity*>(result->clone()));
    WriteModelSpaceSvg(name, std::move(entities));
}

}  // namespace vqtest
