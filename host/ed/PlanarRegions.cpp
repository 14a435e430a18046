#include "host/ed/PlanarRegions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "host/ed/BulgeEdgeMath.h"

namespace vqed {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Tangent directions closer than this (radians) are the same; curvature then decides.
constexpr double kSameDirection = 1e-9;

// Points within the tolerance share a node. Points are filed in a grid of cells twice the
// tolerance wide, so a point's partners lie in its own cell or a neighbouring one.
class NodeTable {
  public:
    int nodeOf(const AcGePoint2d& point) {
        const long long cx = cell(point.x);
        const long long cy = cell(point.y);
        for (long long dx = -1; dx <= 1; ++dx) {
            for (long long dy = -1; dy <= 1; ++dy) {
                auto found = m_cells.find({cx + dx, cy + dy});
                if (found == m_cells.end()) continue;
                for (int node : found->second) {
                    if (m_points[static_cast<std::size_t>(node)].distanceTo(point) <=
                        kRegionPointTolerance) {
                        return node;
                    }
                }
            }
        }
        m_points.push_back(point);
        const int node = static_cast<int>(m_points.size()) - 1;
        m_cells[{cx, cy}].push_back(node);
        return node;
    }
    const AcGePoint2d& point(int node) const { return m_points[static_cast<std::size_t>(node)]; }
    int count() const { return static_cast<int>(m_points.size()); }

  private:
    static long long cell(double value) {
        return static_cast<long long>(std::floor(value / (2.0 * kRegionPointTolerance)));
    }

    std::vector<AcGePoint2d> m_points;
    std::map<std::pair<long long, long long>, std::vector<int>> m_cells;
};

// The same edge run the other way.
BulgeEdge Reversed(const BulgeEdge& edge) { return {edge.end, edge.start, 0.0 - edge.bulge}; }

struct Box {
    double minX, minY, maxX, maxY;
    bool overlaps(const Box& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    bool holds(const AcGePoint2d& point) const {
        return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
    }
    void add(const Box& other) {
        minX = std::min(minX, other.minX);
        minY = std::min(minY, other.minY);
        maxX = std::max(maxX, other.maxX);
        maxY = std::max(maxY, other.maxY);
    }
};

// A box that holds the edge, with the tolerance around it.
Box BoxOf(const BulgeEdge& edge) {
    Box box{std::min(edge.start.x, edge.end.x), std::min(edge.start.y, edge.end.y),
            std::max(edge.start.x, edge.end.x), std::max(edge.start.y, edge.end.y)};
    if (IsArcEdge(edge)) {
        const AcGePoint2d centre = ArcCentre(edge);
        const double radius = ArcRadius(edge);
        box = {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    }
    box.minX -= kRegionPointTolerance;
    box.minY -= kRegionPointTolerance;
    box.maxX += kRegionPointTolerance;
    box.maxY += kRegionPointTolerance;
    return box;
}

// Each edge cut into pieces at every point where another edge meets it.
std::vector<BulgeEdge> SplitAtMeetings(const std::vector<BulgeEdge>& edges) {
    std::vector<Box> boxes;
    for (const BulgeEdge& edge : edges) boxes.push_back(BoxOf(edge));
    // Pairs are found by sweeping across x: an edge meets only edges whose boxes start
    // before its own box ends.
    std::vector<std::size_t> byLeft(edges.size());
    std::iota(byLeft.begin(), byLeft.end(), std::size_t{0});
    std::sort(byLeft.begin(), byLeft.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].minX < boxes[b].minX; });
    std::vector<std::vector<AcGePoint2d>> cuts(edges.size());
    for (std::size_t a = 0; a < byLeft.size(); ++a) {
        const std::size_t i = byLeft[a];
        for (std::size_t b = a + 1; b < byLeft.size() && boxes[byLeft[b]].minX <= boxes[i].maxX;
             ++b) {
            const std::size_t j = byLeft[b];
            if (!boxes[i].overlaps(boxes[j])) continue;
            std::vector<AcGePoint2d> points;
            MeetingPoints(edges[std::min(i, j)], edges[std::max(i, j)], points);
            cuts[i].insert(cuts[i].end(), points.begin(), points.end());
            cuts[j].insert(cuts[j].end(), points.begin(), points.end());
        }
    }
    std::vector<BulgeEdge> pieces;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const BulgeEdge& edge = edges[i];
        std::vector<std::pair<double, AcGePoint2d>> stops = {{0.0, edge.start}, {1.0, edge.end}};
        for (const AcGePoint2d& cut : cuts[i]) {
            if (cut.distanceTo(edge.start) <= kRegionPointTolerance ||
                cut.distanceTo(edge.end) <= kRegionPointTolerance) {
                continue;
            }
            stops.emplace_back(FractionAlong(edge, cut), cut);
        }
        std::sort(stops.begin(), stops.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
            const auto& from = stops[k];
            const auto& to = stops[k + 1];
            if (from.second.distanceTo(to.second) <= kRegionPointTolerance) continue;
            pieces.push_back({from.second, to.second, PieceBulge(edge, from.first, to.first)});
        }
    }
    return pieces;
}

// The planar graph of the pieces. Half-edge 2k runs along piece k, 2k + 1 against it.
class Graph {
  public:
    explicit Graph(const std::vector<BulgeEdge>& pieces) {
        for (const BulgeEdge& piece : pieces) {
            const int from = m_nodes.nodeOf(piece.start);
            const int to = m_nodes.nodeOf(piece.end);
            if (from == to || isDuplicate(from, to, piece)) continue;
            m_ends.push_back({from, to});
            m_edges.push_back({m_nodes.point(from), m_nodes.point(to), piece.bulge});
        }
        m_live.assign(m_edges.size(), true);
        dropLooseEnds();
        sortAroundNodes();
    }

    std::size_t halfEdgeCount() const { return 2 * m_edges.size(); }
    bool isLive(std::size_t half) const { return m_live[half / 2]; }
    int fromNode(std::size_t half) const {
        return half % 2 == 0 ? m_ends[half / 2].first : m_ends[half / 2].second;
    }
    BulgeEdge halfEdge(std::size_t half) const {
        const BulgeEdge& edge = m_edges[half / 2];
        return half % 2 == 0 ? edge : Reversed(edge);
    }
    // The half-edge that follows `half` round the face on its left: at the node it leads
    // to, the next outgoing half-edge clockwise from the way back.
    std::size_t next(std::size_t half) const {
        const std::size_t back = half ^ 1u;
        const std::vector<std::size_t>& around = m_around[static_cast<std::size_t>(fromNode(back))];
        const std::size_t at = static_cast<std::size_t>(
            std::find(around.begin(), around.end(), back) - around.begin());
        return around[(at + around.size() - 1) % around.size()];
    }
    // Nodes joined by edges share a figure number.
    std::vector<int> figures() const {
        std::vector<int> parent(static_cast<std::size_t>(m_nodes.count()));
        std::iota(parent.begin(), parent.end(), 0);
        auto root = [&](int node) {
            while (parent[static_cast<std::size_t>(node)] != node) {
                node = parent[static_cast<std::size_t>(node)] =
                    parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(node)])];
            }
            return node;
        };
        for (std::size_t k = 0; k < m_edges.size(); ++k) {
            if (m_live[k])
                parent[static_cast<std::size_t>(root(m_ends[k].first))] = root(m_ends[k].second);
        }
        std::vector<int> figure(parent.size());
        for (std::size_t node = 0; node < parent.size(); ++node)
            figure[node] = root(static_cast<int>(node));
        return figure;
    }

  private:
    // An edge already filed between the same nodes through the same middle point.
    bool isDuplicate(int from, int to, const BulgeEdge& piece) {
        const AcGePoint2d middle = PointAlong(piece, 0.5);
        std::vector<std::size_t>& between = m_byEnds[{std::min(from, to), std::max(from, to)}];
        for (std::size_t k : between) {
            if (PointAlong(m_edges[k], 0.5).distanceTo(middle) <= kRegionPointTolerance)
                return true;
        }
        between.push_back(m_edges.size());
        return false;
    }

    // Edges with an end that nothing else meets bound no region.
    void dropLooseEnds() {
        std::vector<int> degree(static_cast<std::size_t>(m_nodes.count()), 0);
        for (const auto& ends : m_ends) {
            ++degree[static_cast<std::size_t>(ends.first)];
            ++degree[static_cast<std::size_t>(ends.second)];
        }
        bool dropped = true;
        while (dropped) {
            dropped = false;
            for (std::size_t k = 0; k < m_edges.size(); ++k) {
                if (!m_live[k]) continue;
                int& a = degree[static_cast<std::size_t>(m_ends[k].first)];
                int& b = degree[static_cast<std::size_t>(m_ends[k].second)];
                if (a > 1 && b > 1) continue;
                m_live[k] = false;
                --a;
                --b;
                dropped = true;
            }
        }
    }

    // The outgoing half-edges of each node, counter-clockwise by their direction; edges
    // leaving in the same direction are ordered by how much they turn left.
    void sortAroundNodes() {
        m_around.assign(static_cast<std::size_t>(m_nodes.count()), {});
        for (std::size_t half = 0; half < halfEdgeCount(); ++half) {
            if (isLive(half)) m_around[static_cast<std::size_t>(fromNode(half))].push_back(half);
        }
        for (std::vector<std::size_t>& around : m_around) {
            std::sort(around.begin(), around.end(), [this](std::size_t a, std::size_t b) {
                const BulgeEdge ea = halfEdge(a);
                const BulgeEdge eb = halfEdge(b);
                const double angleA = StartTangentAngle(ea);
                const double angleB = StartTangentAngle(eb);
                if (std::fabs(angleA - angleB) > kSameDirection) return angleA < angleB;
                return Curvature(ea) < Curvature(eb);
            });
        }
    }

    NodeTable m_nodes;
    std::vector<BulgeEdge> m_edges;
    std::vector<std::pair<int, int>> m_ends;
    std::map<std::pair<int, int>, std::vector<std::size_t>> m_byEnds;
    std::vector<bool> m_live;
    std::vector<std::vector<std::size_t>> m_around;
};

struct TracedLoop {
    std::vector<BulgeEdge> edges;
    double area = 0.0;
    int figure = 0;
    Box box{0.0, 0.0, 0.0, 0.0};  // holds every edge
};

std::vector<TracedLoop> TraceLoops(const Graph& graph) {
    const std::vector<int> figure = graph.figures();
    std::vector<bool> traced(graph.halfEdgeCount(), false);
    std::vector<TracedLoop> loops;
    for (std::size_t first = 0; first < graph.halfEdgeCount(); ++first) {
        if (!graph.isLive(first) || traced[first]) continue;
        TracedLoop loop;
        loop.figure = figure[static_cast<std::size_t>(graph.fromNode(first))];
        loop.box = BoxOf(graph.halfEdge(first));
        for (std::size_t half = first; !traced[half]; half = graph.next(half)) {
            traced[half] = true;
            loop.edges.push_back(graph.halfEdge(half));
            loop.area += AreaShare(loop.edges.back());
            loop.box.add(BoxOf(loop.edges.back()));
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

bool Holds(const TracedLoop& loop, const AcGePoint2d& point) {
    if (!loop.box.holds(point)) return false;
    double total = 0.0;
    for (const BulgeEdge& edge : loop.edges) total += WindingShare(edge, point);
    return std::lround(total / kTwoPi) != 0;
}

// The smallest counter-clockwise loop that holds the point, leaving out one figure's loops.
const TracedLoop* SmallestHolder(const std::vector<TracedLoop>& loops, const AcGePoint2d& point,
                                 int exceptFigure) {
    const TracedLoop* best = nullptr;
    for (const TracedLoop& loop : loops) {
        if (loop.area <= 0.0 || loop.figure == exceptFigure) continue;
        if (best != nullptr && loop.area >= best->area) continue;
        if (Holds(loop, point)) best = &loop;
    }
    return best;
}

// Counter-clockwise, starting at the lowest of the leftmost vertices.
RegionLoop ToRegionLoop(std::vector<BulgeEdge> edges) {
    double area = 0.0;
    for (const BulgeEdge& edge : edges) area += AreaShare(edge);
    if (area < 0.0) {
        std::reverse(edges.begin(), edges.end());
        for (BulgeEdge& edge : edges) edge = Reversed(edge);
        area = -area;
    }
    auto first =
        std::min_element(edges.begin(), edges.end(), [](const BulgeEdge& a, const BulgeEdge& b) {
            return a.start.x < b.start.x || (a.start.x == b.start.x && a.start.y < b.start.y);
        });
    std::rotate(edges.begin(), first, edges.end());
    RegionLoop loop;
    loop.area = area;
    for (const BulgeEdge& edge : edges) {
        loop.vertices.push_back(edge.start);
        loop.bulges.push_back(edge.bulge);
    }
    return loop;
}

}  // namespace

bool FindRegionAround(const std::vector<BulgeEdge>& edges, const AcGePoint2d& point,
                      bool withIslands, Region& region) {
    const Graph graph(SplitAtMeetings(edges));
    const std::vector<TracedLoop> loops = TraceLoops(graph);
    const TracedLoop* outer = SmallestHolder(loops, point, -1);
    if (outer == nullptr) return false;
    region = Region();
    region.outer = ToRegionLoop(outer->edges);
    if (!withIslands) return true;
    for (const TracedLoop& loop : loops) {
        // The outside of another figure, lying in this region and in no smaller one.
        if (loop.area >= 0.0 || loop.figure == outer->figure) continue;
        const AcGePoint2d& probe = loop.edges.front().start;
        if (SmallestHolder(loops, probe, loop.figure) == outer) {
            region.islands.push_back(ToRegionLoop(loop.edges));
        }
    }
    return true;
}

}  // namespace vqed
