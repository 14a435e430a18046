#include "support/cadbase/EdgesApart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/EdgeSeparation.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

constexpr double kMeetTol = vqcommon::kLibraryTolerance;
// Boxes are kept apart by this much more than the tolerance, relative to the coordinates:
// the edges' own boxes are reckoned with rounding.
constexpr double kRelativeSlack = 1e-9;
// A box spread over more cells than this gives up the proof.
constexpr std::int64_t kMostCellsPerBox = 64;
// Edges crowded in cells give up the proof once the pairs looked at pass this many per edge.
constexpr size_t kMostPairsPerEdge = 32;
constexpr int kSampledEdges = 257;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

struct ApartEdge {
    int edge;  // in the polyline
    double minX, minY, maxX, maxY;
};

// A box that holds the edge, its arc included whatever its bulge.
ApartEdge BoxOf(int edge, const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
    const double bound = std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
    const double sagitta =
        std::fabs(bulge) <= 1.0 ? std::fabs(bulge) * bound / 2.0 : (std::fabs(bulge) + 1.0) * bound;
    return {edge, std::min(a.x, b.x) - sagitta, std::min(a.y, b.y) - sagitta,
            std::max(a.x, b.x) + sagitta, std::max(a.y, b.y) + sagitta};
}

bool Overlap(const ApartEdge& a, const ApartEdge& b, double margin) {
    return a.minX <= b.maxX + margin && b.minX <= a.maxX + margin && a.minY <= b.maxY + margin &&
           b.minY <= a.maxY + margin;
}

// The cells of a grid, each with the chain of the edges registered in it. A slot keeps its
// cell and the first registration together.
class EdgeGrid {
  public:
    explicit EdgeGrid(size_t registrations) {
        // More slots than registrations: a cell always finds its slot or an empty one.
        size_t slots = 16;
        while (slots <= registrations) slots *= 2;
        m_slots.assign(slots, Slot{0, 0, kNone});
        m_edges.reserve(registrations);
        m_next.reserve(registrations);
    }
    // The first registration in the cell, kNone for none; Register adds one in front.
    std::uint32_t& Head(std::int32_t x, std::int32_t y) {
        // Blocks of 4 x 4 cells take 16 slots in a row: edges that follow one another mostly
        // fall in one block.
        const std::uint64_t h = (static_cast<std::uint64_t>(x >> 2) * 0x9E3779B97F4A7C15ull) ^
                                (static_cast<std::uint64_t>(y >> 2) * 0xC2B2AE3D27D4EB4Full);
        const auto inBlock = static_cast<size_t>(((x & 3) << 2) | (y & 3));
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = (((h ^ (h >> 31)) << 4) | inBlock) & mask;; slot = (slot + 1) & mask) {
            Slot& at = m_slots[slot];
            if (at.head == kNone) {
                at.x = x;
                at.y = y;
                return at.head;
            }
            if (at.x == x && at.y == y) return at.head;
        }
    }
    void Register(std::uint32_t& head, std::uint32_t edge) {
        m_edges.push_back(edge);
        m_next.push_back(head);
        head = static_cast<std::uint32_t>(m_edges.size() - 1);
    }
    std::uint32_t EdgeOf(std::uint32_t registration) const { return m_edges[registration]; }
    std::uint32_t Next(std::uint32_t registration) const { return m_next[registration]; }

  private:
    struct Slot {
        std::int32_t x;
        std::int32_t y;
        std::uint32_t head;
    };
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_edges;
    std::vector<std::uint32_t> m_next;
};

PlainEdge PlainEdgeOf(const PolyVertices& poly, int edge) {
    return {poly.points[edge], poly.points[poly.EdgeEnd(edge)], poly.bulges[edge]};
}

// Neighbours meet only at their joint: shown on their vertices and bulges when `to` starts
// where `from` ends, or else the pair asked exactly as the sweep asks it (the earlier edge
// first).
bool NeighboursApart(const PolyVertices& poly, const std::vector<ApartEdge>& edges, bool ring,
                     double scale) {
    const auto apart = [&](const ApartEdge& first, const ApartEdge& second, bool followed,
                           bool wrapped) {
        const ApartEdge& from = followed ? first : second;
        const ApartEdge& to = followed ? second : first;
        if (!(followed && wrapped) && poly.EdgeEnd(from.edge) == to.edge &&
            MeetOnlyAtJoint(PlainEdgeOf(poly, from.edge), PlainEdgeOf(poly, to.edge), kMeetTol,
                            scale))
            return true;
        return !EdgesMeet(poly.Edge(first.edge), poly.Edge(second.edge), followed, wrapped,
                          kMeetTol);
    };
    const size_t count = edges.size();
    for (size_t k = 1; k < count; ++k)
        if (!apart(edges[k - 1], edges[k], true, ring && count == 2)) return false;
    return !ring || count == 2 || apart(edges[0], edges[count - 1], false, true);
}

// A cell about four times as wide as the middle edge (of a sample): most edges fall in one
// or two cells, a few edges to each.
double CellWidth(const std::vector<ApartEdge>& edges) {
    std::vector<double> sizes;
    const size_t stride = std::max<size_t>(1, edges.size() / kSampledEdges);
    for (size_t k = 0; k < edges.size(); k += stride)
        sizes.push_back(std::max(edges[k].maxX - edges[k].minX, edges[k].maxY - edges[k].minY));
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return 4.0 * sizes[sizes.size() / 2];
}

}  // namespace

bool EdgesShownApart(const PolyVertices& poly) {
    if (!IsFinite(poly)) return false;
    std::vector<ApartEdge> edges;
    edges.reserve(static_cast<size_t>(poly.EdgeCount()));
    double largest = 0.0;
    for (int e = 0; e < poly.EdgeCount(); ++e) {
        const AcGePoint2d& a = poly.points[e];
        const AcGePoint2d& b = poly.points[poly.EdgeEnd(e)];
        if (vqcommon::Compare(a, b) != 0) continue;  // a null edge, as EdgeCurve has it
        edges.push_back(BoxOf(e, a, b, poly.bulges[e]));
        largest = std::max({largest, std::fabs(a.x), std::fabs(a.y)});
    }
    if (edges.size() < 2) return false;
    const bool ring = EndsWhereItStarts(poly);
    const size_t count = edges.size();
    const double margin = kMeetTol + kRelativeSlack * (1.0 + largest);
    const double cell = CellWidth(edges);
    if (!(cell > margin)) return false;

    // Each edge goes into every cell its box, grown by half the margin, touches: two boxes
    // closer than the margin share a cell. Cells are numbered in 32 bits; a grid that needs
    // more gives up the proof.
    constexpr double kLastCell = 2147483647.0;
    const double lowest = -kLastCell * cell, highest = kLastCell * cell;
    const auto spanOf = [&](const ApartEdge& e) {
        const auto index = [cell](double coordinate) {
            return static_cast<std::int32_t>(std::floor(coordinate / cell));
        };
        return std::array<std::int32_t, 4>{index(e.minX - margin / 2), index(e.minY - margin / 2),
                                           index(e.maxX + margin / 2), index(e.maxY + margin / 2)};
    };
    const auto cellsOf = [](const std::array<std::int32_t, 4>& span) {
        return (static_cast<std::int64_t>(span[2]) - span[0] + 1) *
               (static_cast<std::int64_t>(span[3]) - span[1] + 1);
    };
    size_t registrations = 0;
    for (const ApartEdge& e : edges) {
        if (!(e.minX - margin > lowest && e.minY - margin > lowest && e.maxX + margin < highest &&
              e.maxY + margin < highest))
            return false;
        const std::int64_t cells = cellsOf(spanOf(e));
        if (cells > kMostCellsPerBox) return false;
        registrations += static_cast<size_t>(cells);
    }
    EdgeGrid grid(registrations);
    // Edges farther apart than this share no point the intersection could find.
    const double apartBeyond = 4.0 * kMeetTol + kRelativeSlack * (1.0 + largest);
    const auto neighbours = [&](size_t i, size_t j) {
        const size_t low = std::min(i, j), high = std::max(i, j);
        return high == low + 1 || (ring && low == 0 && high == count - 1);
    };
    size_t closeBoxes = 0, walked = 0;
    for (size_t k = 0; k < count; ++k) {
        const std::array<std::int32_t, 4> span = spanOf(edges[k]);
        for (std::int32_t x = span[0]; x <= span[2]; ++x) {
            for (std::int32_t y = span[1]; y <= span[3]; ++y) {
                std::uint32_t& head = grid.Head(x, y);
                for (std::uint32_t r = head; r != kNone; r = grid.Next(r)) {
                    if (++walked > kMostPairsPerEdge * count) return false;
                    const std::uint32_t other = grid.EdgeOf(r);
                    if (neighbours(k, other) || !Overlap(edges[k], edges[other], margin)) continue;
                    // Boxes that come close: edges clearly apart, or else the two edges
                    // themselves asked as the sweep asks (the earlier edge first), a limited
                    // number of times.
                    if (DistanceAtLeast(PlainEdgeOf(poly, edges[k].edge),
                                        PlainEdgeOf(poly, edges[other].edge)) > apartBeyond)
                        continue;
                    if (++closeBoxes > count ||
                        EdgesMeet(poly.Edge(edges[other].edge), poly.Edge(edges[k].edge), false,
                                  false, kMeetTol))
                        return false;
                }
                grid.Register(head, static_cast<std::uint32_t>(k));
            }
        }
    }
    return NeighboursApart(poly, edges, ring, largest);
}

}  // namespace cadbase
