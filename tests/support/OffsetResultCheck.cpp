#include "tests/support/OffsetResultCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "host/db/entities/AcDbPolyline.h"
#include "tests/support/CheckEdges.h"
#include "tests/support/ModelSpaceSvg.h"

namespace vqtest {
namespace {

// Millimetre drawings: a billionth of the case's size and of its distance from the origin,
// a micron at site coordinates (10^6), far above the rounding of exact offsets.
constexpr double kRelativeTolerance = 1e-9;
// Neighbouring edges meet at their shared vertex; crossings this close to it (relative to
// the case's size) are that meeting, seen through the rounding of tangent joins.
constexpr double kRelativeJoin = 1e-6;
// An edge whose box covers more cells of the search grid than this is met by every edge.
constexpr double kMostCellsOfAnEdge = 64.0;

struct Box {
    double x0, y0, x1, y1;
};

Box BoxOf(const CheckEdge& e) {
    Box box{std::min(e.a.x, e.b.x), std::min(e.a.y, e.b.y), std::max(e.a.x, e.b.x),
            std::max(e.a.y, e.b.y)};
    if (!e.isArc()) return box;
    // The extreme points of the circle that the arc runs through.
    const CheckPoint extremes[] = {{e.centre.x + e.radius, e.centre.y},
                                   {e.centre.x - e.radius, e.centre.y},
                                   {e.centre.x, e.centre.y + e.radius},
                                   {e.centre.x, e.centre.y - e.radius}};
    for (const CheckPoint& p : extremes) {
        if (!WithinSweep(e, p)) continue;
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    return box;
}

// Calls `visit(i, j)` for every edge i of `first` and j of `second` whose boxes come within
// `margin` of each other; with `second` null, for every pair i < j of `first`. The edges of
// `second` (or `first`) are filed in a grid of square cells about as large as their boxes and the
// margin, so that each edge meets only the edges of the cells about it.
void VisitNearPairs(const std::vector<CheckEdge>& first, const std::vector<CheckEdge>* second,
                    double margin, const std::function<void(size_t, size_t)>& visit) {
    const std::vector<CheckEdge>& filed = second != nullptr ? *second : first;
    if (filed.empty()) return;
    std::vector<Box> boxes;
    double extent = 0.0;
    for (const CheckEdge& e : filed) {
        boxes.push_back(BoxOf(e));
        extent += std::max(boxes.back().x1 - boxes.back().x0, boxes.back().y1 - boxes.back().y0);
    }
    const double cell = std::max({extent / static_cast<double>(filed.size()), margin, 1e-9});
    const auto column = [&](double v) { return static_cast<long long>(std::floor(v / cell)); };
    std::unordered_map<long long, std::vector<size_t>> grid;
    const auto key = [](long long x, long long y) { return x * 73856093LL ^ y * 19349663LL; };
    const auto cellsOf = [&](const Box& box, double grow, const auto& each) {
        for (long long x = column(box.x0 - grow); x <= column(box.x1 + grow); ++x) {
            for (long long y = column(box.y0 - grow); y <= column(box.y1 + grow); ++y) each(x, y);
        }
    };
    // Edges far longer than most (a merged straight run) would fill too many cells: they are
    // met by every edge instead.
    const auto cellCount = [&](const Box& box) {
        return static_cast<double>(column(box.x1) - column(box.x0) + 1) *
               static_cast<double>(column(box.y1) - column(box.y0) + 1);
    };
    std::vector<size_t> large;
    std::vector<bool> isLarge(filed.size(), false);
    for (size_t j = 0; j < filed.size(); ++j) {
        if (cellCount(boxes[j]) > kMostCellsOfAnEdge) {
            large.push_back(j);
            isLarge[j] = true;
            continue;
        }
        cellsOf(boxes[j], 0.0, [&](long long x, long long y) { grid[key(x, y)].push_back(j); });
    }
    std::vector<size_t> seen(filed.size(), SIZE_MAX);
    for (size_t i = 0; i < first.size(); ++i) {
        const Box box = second != nullptr ? BoxOf(first[i]) : boxes[i];
        // Within one list each pair once: from the lower index, or from the small edge of a
        // small and a large one.
        const auto meet = [&](size_t j) {
            if (seen[j] == i) return;
            if (second == nullptr && !(j > i || (isLarge[j] && !isLarge[i]))) return;
            seen[j] = i;
            const Box& other = boxes[j];
            const double dx = std::max({0.0, other.x0 - box.x1, box.x0 - other.x1});
            const double dy = std::max({0.0, other.y0 - box.y1, box.y0 - other.y1});
            if (dx * dx + dy * dy > margin * margin) return;
            if (second != nullptr) {
                visit(i, j);
            } else {
                visit(std::min(i, j), std::max(i, j));
            }
        };
        for (size_t j : large) meet(j);
        // A large edge of the list itself is met from the others.
        if (second == nullptr && isLarge[i]) continue;
        cellsOf(box, margin, [&](long long x, long long y) {
            const auto found = grid.find(key(x, y));
            if (found == grid.end()) return;
            for (size_t j : found->second) meet(j);
        });
    }
}

std::string PointText(const CheckPoint& p, const CheckPoint& origin) {
    std::ostringstream text;
    text.precision(15);
    text << "(" << p.x + origin.x << ", " << p.y + origin.y << ")";
    return text.str();
}

class Checker {
  public:
    explicit Checker(const OffsetCheckCase& c) : m_case(c) {}

    OffsetCheckReport run() {
        if (!readEdges()) return m_report;
        if (!matchSources()) return m_report;
        if ((m_case.flags & kMayCross) == 0 && !checkSimple()) return m_report;
        if (m_case.closed && !checkOrientation()) return m_report;
        if ((m_case.flags & kNoClearance) == 0) checkClearance();
        return m_report;
    }

  private:
    bool fail(const std::string& fault) {
        m_report.fault = fault;
        return false;
    }

    bool readEdges() {
        const OffsetCheckCase& c = m_case;
        if (c.input.size() < 2) return fail("the input has fewer than 2 vertices");
        if (c.distances.size() != EdgeCount(c.input.size(), c.closed)) {
            return fail("the distances are not one per input edge");
        }
        if (c.result.size() < 2) return fail("the result has fewer than 2 vertices");
        const size_t resultEdges = EdgeCount(c.result.size(), c.closed);
        if (!c.sources.empty() && c.sources.size() != resultEdges) {
            return fail("the sources are not one per result edge");
        }
        m_origin = {c.input[0].x, c.input[0].y};
        double size = 1.0;
        for (const auto* outline : {&c.input, &c.result}) {
            for (const PolyVertex& v : *outline) {
                size = std::max({size, std::fabs(v.x), std::fabs(v.y)});
            }
        }
        for (double d : c.distances) size = std::max(size, std::fabs(d));
        m_report.tolerance = kRelativeTolerance * size;
        m_joinTolerance = kRelativeJoin * size;
        for (size_t i = 0; i < c.distances.size(); ++i) {
            m_input.push_back(EdgeOf(c.input, i, m_origin));
        }
        // Edges of no length are only repeated vertices: the checks see their neighbours
        // meet there.
        for (size_t k = 0; k < resultEdges; ++k) {
            CheckEdge e = EdgeOf(c.result, k, m_origin);
            if (e.chord() <= m_report.tolerance) continue;
            m_result.push_back(e);
            m_resultIndex.push_back(k);
        }
        if (m_result.empty()) return fail("the result has no edge of any length");
        return true;
    }

    // How far `p` lies from the offset of input edge `i`; infinite when the offset of an arc
    // has no radius left.
    double OffsetDeviation(const CheckPoint& p, size_t i) const {
        const CheckEdge& s = m_input[i];
        const double d = m_case.distances[i];
        if (!s.isArc()) {
            return std::fabs(Cross(s.b - s.a, p - s.a) / s.chord() - d);
        }
        // The left of a counter-clockwise arc is its inside.
        const double radius = s.sweep > 0.0 ? s.radius - d : s.radius + d;
        if (radius <= m_report.tolerance) return std::numeric_limits<double>::infinity();
        return std::fabs(Distance(p, s.centre) - radius);
    }

    // The result edge lies on the offset of input edge i, and runs its way when `directed`;
    // the deviation is written when it lies there.
    bool OnOffsetOf(const CheckEdge& r, size_t i, bool directed, double& deviation) const {
        const CheckEdge& s = m_input[i];
        if (r.isArc() != s.isArc()) return false;
        deviation = std::max(
            {OffsetDeviation(r.a, i), OffsetDeviation(r.b, i), OffsetDeviation(r.middle(), i)});
        if (!(deviation <= m_report.tolerance)) return false;
        return !directed || RunsAs(r, s);
    }

    // The result edge runs the way of its source: a line in its direction, an arc with its
    // sense and not the long way round.
    static bool RunsAs(const CheckEdge& r, const CheckEdge& s) {
        if (r.isArc() && (r.bulge > 0.0) != (s.bulge > 0.0)) return false;
        if (!s.isArc()) {
            return Dot(r.b - r.a, s.b - s.a) > 0.0;
        }
        // A moved arc that has turned round runs the long way about its centre, through the
        // point opposite the middle of its source.
        const CheckPoint m = s.middle();
        const double scale = r.radius / s.radius;
        const CheckPoint opposite = s.centre - (m - s.centre) * scale;
        return !WithinSweep(r, opposite);
    }

    // The source of result edge k: the given one, or the first input edge from `next` on
    // whose offset it lies (and runs its way when `directed`); -1 for none.
    int SourceOf(size_t k, size_t next, bool directed, double& deviation) const {
        if (!m_case.sources.empty()) {
            const int source = m_case.sources[m_resultIndex[k]];
            if (source < 0 || static_cast<size_t>(source) >= m_input.size()) return -1;
            return OnOffsetOf(m_result[k], static_cast<size_t>(source), directed, deviation)
                       ? source
                       : -1;
        }
        for (size_t j = 0; j < m_input.size(); ++j) {
            const size_t i = (next + j) % m_input.size();
            if (OnOffsetOf(m_result[k], i, directed, deviation)) return static_cast<int>(i);
        }
        return -1;
    }

    bool matchSources() {
        const bool directed = (m_case.flags & kSameDirection) != 0;
        size_t next = 0;  // sources run along the input: the search starts at the last one
        for (size_t k = 0; k < m_result.size(); ++k) {
            const CheckEdge& r = m_result[k];
            const std::string edge = "result edge " + std::to_string(m_resultIndex[k]);
            if (!m_case.sources.empty() && m_case.sources[m_resultIndex[k]] < -1) {
                return fail(edge + " has no source edge " +
                            std::to_string(m_case.sources[m_resultIndex[k]]));
            }
            const bool connector =
                !m_case.sources.empty() && m_case.sources[m_resultIndex[k]] == -1;
            double deviation = 0.0;
            const int source = connector ? -1 : SourceOf(k, next, directed, deviation);
            if (source >= 0) {
                m_report.worstDeviation = std::max(m_report.worstDeviation, deviation);
                next = static_cast<size_t>(source);
                continue;
            }
            if (directed && !connector) {
                const int placed = SourceOf(k, next, false, deviation);
                if (placed >= 0) {
                    m_report.turnedRound = true;
                    return fail(edge + " runs against its source edge " + std::to_string(placed));
                }
            }
            if ((m_case.flags & kConnectorsAllowed) == 0 || r.isArc()) {
                return fail(edge + " from " + PointText(r.a, m_origin) +
                            (m_case.sources.empty()
                                 ? " lies on the offset of no input edge"
                                 : " does not lie on the offset of its source edge"));
            }
        }
        return true;
    }

    // The vertices that result edges k < l share as neighbours: one, or both ends on a ring
    // of two edges.
    std::vector<CheckPoint> SharedVertices(size_t k, size_t l) const {
        const size_t n = m_result.size();
        std::vector<CheckPoint> shared;
        if (l == k + 1) shared.push_back(m_result[l].a);
        if (m_case.closed && k == 0 && l == n - 1) shared.push_back(m_result[k].a);
        return shared;
    }

    bool checkSimple() {
        const double tol = m_report.tolerance;
        const size_t n = m_result.size();
        for (size_t k = 0; k < n; ++k) {
            if (!m_case.closed && k + 1 == n) break;
            const CheckEdge& e = m_result[k];
            const CheckEdge& f = m_result[(k + 1) % n];
            const CheckPoint t = e.endTangent();
            const CheckPoint u = f.startTangent();
            if (n > 1 && Dot(t, u) < -1.0 + 1e-12) {
                m_report.crossesItself = true;
                return fail("the result turns straight back at " + PointText(f.a, m_origin));
            }
        }
        VisitNearPairs(m_result, nullptr, tol, [&](size_t k, size_t l) {
            if (!m_report.fault.empty()) return;
            const std::vector<CheckPoint> shared = SharedVertices(k, l);
            for (const CheckPoint& p : Crossings(m_result[k], m_result[l], tol)) {
                const auto isShared = [&](const CheckPoint& v) {
                    return Distance(p, v) <= m_joinTolerance;
                };
                if (std::any_of(shared.begin(), shared.end(), isShared)) continue;
                m_report.crossesItself = true;
                fail("result edges " + std::to_string(m_resultIndex[k]) + " and " +
                     std::to_string(m_resultIndex[l]) + " cross at " + PointText(p, m_origin));
                return;
            }
        });
        return m_report.fault.empty();
    }

    bool checkOrientation() {
        const double input = SignedArea(m_case.input);
        const double result = SignedArea(m_case.result);
        double length = 0.0;
        for (const CheckEdge& e : m_result) length += e.chord();
        if (!(std::fabs(result) > m_report.tolerance * length)) {
            return fail("the result encloses no area");
        }
        if ((input > 0.0) != (result > 0.0)) return fail("the result runs the other way round");
        return true;
    }

    void checkClearance() {
        double smallest = std::numeric_limits<double>::infinity();
        for (double d : m_case.distances) smallest = std::min(smallest, std::fabs(d));
        m_report.clearance = smallest;
        const double tol = m_report.tolerance;
        VisitNearPairs(m_result, &m_input, smallest, [&](size_t k, size_t i) {
            if (!m_report.fault.empty()) return;
            const double distance = Distance(m_result[k], m_input[i], tol);
            m_report.clearance = std::min(m_report.clearance, distance);
            if (distance < smallest - tol) {
                std::ostringstream text;
                text << "result edge " << m_resultIndex[k] << " from "
                     << PointText(m_result[k].a, m_origin) << " passes " << distance
                     << " from input edge " << i << ", closer than " << smallest;
                fail(text.str());
            }
        });
    }

    const OffsetCheckCase& m_case;
    OffsetCheckReport m_report;
    CheckPoint m_origin;
    double m_joinTolerance = 0.0;
    std::vector<CheckEdge> m_input;
    std::vector<CheckEdge> m_result;    // the result's edges of some length
    std::vector<size_t> m_resultIndex;  // their indices among all result edges
};

std::unique_ptr<AcDbPolyline> PolylineOf(const std::vector<PolyVertex>& vertices, bool closed) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const PolyVertex& v : vertices) {
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    }
    polyline->setClosed(closed);
    return polyline;
}

}  // namespace

OffsetCheckReport CheckOffsetResult(const OffsetCheckCase& c) { return Checker(c).run(); }

::testing::AssertionResult SoundOffset(const OffsetCheckCase& c, const std::string& svgName) {
    const OffsetCheckReport report = CheckOffsetResult(c);
    if (report.sound()) return ::testing::AssertionSuccess();
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    entities.push_back(PolylineOf(c.input, c.closed));
    entities.push_back(PolylineOf(c.result, c.closed));
    entities.back()->setColorIndex(1);
    WriteModelSpaceSvg(svgName, std::move(entities));
    std::ostringstream text;
    text.precision(17);
    text << report.fault << " (see " << svgName << ".svg); input:";
    for (size_t i = 0; i < c.input.size(); ++i) {
        const PolyVertex& v = c.input[i];
        text << "\n  " << v.x << " " << v.y << " " << v.bulge;
        if (i < c.distances.size()) text << "  distance " << c.distances[i];
    }
    text << "\nresult:";
    for (const PolyVertex& v : c.result) text << "\n  " << v.x << " " << v.y << " " << v.bulge;
    return ::testing::AssertionFailure() << text.str();
}

std::vector<double> LeftDistances(const std::vector<PolyVertex>& ring,
                                  const std::vector<double>& outwardDistances) {
    const double sign = SignedArea(ring) > 0.0 ? -1.0 : 1.0;
    std::vector<double> left;
    for (double d : outwardDistances) left.push_back(sign * d);
    return left;
}

double SignedArea(const std::vector<PolyVertex>& ring) {
    if (ring.empty()) return 0.0;
    const CheckPoint origin{ring[0].x, ring[0].y};
    double area = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const CheckEdge e = EdgeOf(ring, i, origin);
        area += (e.a.x * e.b.y - e.b.x * e.a.y) / 2.0;
        // The circular segment between the chord and the arc, r²/2 · (θ − sin θ), of the
        // sign of the sweep θ.
        if (e.isArc()) area += e.radius * e.radius / 2.0 * (e.sweep - std::sin(e.sweep));
    }
    return area;
}

}  // namespace vqtest
