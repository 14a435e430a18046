#include "support/cadbase/EdgesApart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

// The pairs of edges whose boxes come close: edges clearly apart, or else the two edges
// themselves asked as the sweep asks (the earlier edge first). Gives up once too many pairs
// were looked at or too many boxes came close.
class ClosePairs {
  public:
    ClosePairs(const PolyVertices& poly, const std::vector<ApartEdge>& edges, bool ring,
               double margin, double largest)
        : m_poly(poly),
          m_edges(edges),
          m_ring(ring),
          m_margin(margin),
          // Edges farther apart than this share no point the intersection could find.
          m_apartBeyond(4.0 * kMeetTol + kRelativeSlack * (1.0 + largest)) {}

    // Counts one more pair looked at, of edges or of chains; false once there are too many.
    bool Look() { return ++m_walked <= kMostPairsPerEdge * m_edges.size(); }

    // False when edges i and j may meet, or the proof gives up.
    bool Apart(size_t i, size_t j) {
        if (!Look()) return false;
        const size_t low = std::min(i, j), high = std::max(i, j);
        if (high == low + 1 || (m_ring && low == 0 && high == m_edges.size() - 1)) return true;
        if (!Overlap(m_edges[low], m_edges[high], m_margin)) return true;
        if (DistanceAtLeast(PlainEdgeOf(m_poly, m_edges[high].edge),
                            PlainEdgeOf(m_poly, m_edges[low].edge)) > m_apartBeyond)
            return true;
        return ++m_closeBoxes <= m_edges.size() &&
               !EdgesMeet(m_poly.Edge(m_edges[low].edge), m_poly.Edge(m_edges[high].edge), false,
                          false, kMeetTol);
    }

  private:
    const PolyVertices& m_poly;
    const std::vector<ApartEdge>& m_edges;
    bool m_ring;
    double m_margin;
    double m_apartBeyond;
    size_t m_walked = 0;
    size_t m_closeBoxes = 0;
};

// Every pair of boxes closer than the margin asked through a grid of cells: two such boxes,
// each grown by half the margin, share a cell.
bool GridPairsApart(const std::vector<ApartEdge>& edges, double margin, ClosePairs& pairs) {
    const double cell = CellWidth(edges);
    if (!(cell > margin)) return false;
    // Cells are numbered in 32 bits; a grid that needs more gives up the proof.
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
    for (size_t k = 0; k < edges.size(); ++k) {
        const std::array<std::int32_t, 4> span = spanOf(edges[k]);
        for (std::int32_t x = span[0]; x <= span[2]; ++x) {
            for (std::int32_t y = span[1]; y <= span[3]; ++y) {
                std::uint32_t& head = grid.Head(x, y);
                for (std::uint32_t r = head; r != kNone; r = grid.Next(r))
                    if (!pairs.Apart(k, grid.EdgeOf(r))) return false;
                grid.Register(head, static_cast<std::uint32_t>(k));
            }
        }
    }
    return true;
}

// A run of consecutive edges whose boxes follow one another on both axes: each box starts
// where the one before ends, or beyond it, in x and in y (a monotone chain). The edges of a
// chain are thus sorted along each axis, and those near a box are found by binary search.
struct EdgeChain {
    size_t first, last;        // edges first..last, inclusive
    int stepX = 0, stepY = 0;  // +1 rising, -1 falling, 0 not known yet (all boxes alike)
    double minX, minY, maxX, maxY;
};

// The step from box `from` to box `to` on one axis: +1 rising, -1 falling, 0 either (all
// bounds equal), 2 neither.
int StepOf(double fromMin, double fromMax, double toMin, double toMax) {
    const bool rising = toMin >= fromMax;
    const bool falling = toMax <= fromMin;
    if (rising && falling) return 0;
    return rising ? 1 : falling ? -1 : 2;
}

// Whether a chain that steps by `step` so far goes on by `next`, keeping the step.
bool KeepsStep(int& step, int next) {
    if (next == 2) return false;
    if (next == 0 || next == step) return true;
    if (step != 0) return false;
    step = next;
    return true;
}

// The ring cut into chains; none when they come to more than kFewChains and one for every
// kEdgesPerChain edges, the grid then being quicker.
constexpr size_t kFewChains = 64;
constexpr size_t kEdgesPerChain = 8;

std::vector<EdgeChain> ChainsOf(const std::vector<ApartEdge>& edges) {
    std::vector<EdgeChain> chains;
    const auto start = [&](size_t k) {
        const ApartEdge& e = edges[k];
        chains.push_back({k, k, 0, 0, e.minX, e.minY, e.maxX, e.maxY});
    };
    start(0);
    for (size_t k = 1; k < edges.size(); ++k) {
        EdgeChain& chain = chains.back();
        const ApartEdge& from = edges[k - 1];
        const ApartEdge& to = edges[k];
        int stepX = chain.stepX, stepY = chain.stepY;
        if (KeepsStep(stepX, StepOf(from.minX, from.maxX, to.minX, to.maxX)) &&
            KeepsStep(stepY, StepOf(from.minY, from.maxY, to.minY, to.maxY))) {
            chain.last = k;
            chain.stepX = stepX;
            chain.stepY = stepY;
            chain.minX = std::min(chain.minX, to.minX);
            chain.minY = std::min(chain.minY, to.minY);
            chain.maxX = std::max(chain.maxX, to.maxX);
            chain.maxY = std::max(chain.maxY, to.maxY);
            continue;
        }
        if (chains.size() >= kFewChains + edges.size() / kEdgesPerChain) return {};
        start(k);
    }
    return chains;
}

// A stretch of a chain: its edges first..past - 1.
struct Stretch {
    size_t first, past;
};

// The edges of the stretch whose boxes reach into [low, high] on one axis, along which the
// chain steps by `step`.
Stretch WithinOnAxis(const std::vector<ApartEdge>& edges, Stretch stretch, int step, bool alongX,
                     double low, double high) {
    const auto lowOf = [alongX](const ApartEdge& e) { return alongX ? e.minX : e.minY; };
    const auto highOf = [alongX](const ApartEdge& e) { return alongX ? e.maxX : e.maxY; };
    const auto begin = edges.begin() + static_cast<std::ptrdiff_t>(stretch.first);
    const auto end = edges.begin() + static_cast<std::ptrdiff_t>(stretch.past);
    const auto at = [&](auto it) { return static_cast<size_t>(it - edges.begin()); };
    if (step >= 0) {
        const auto first =
            std::partition_point(begin, end, [&](const ApartEdge& e) { return highOf(e) < low; });
        const auto past =
            std::partition_point(first, end, [&](const ApartEdge& e) { return lowOf(e) <= high; });
        return {at(first), at(past)};
    }
    const auto first =
        std::partition_point(begin, end, [&](const ApartEdge& e) { return lowOf(e) > high; });
    const auto past =
        std::partition_point(first, end, [&](const ApartEdge& e) { return highOf(e) >= low; });
    return {at(first), at(past)};
}

// The edges of the stretch of the chain whose boxes come within the margin of the box.
template <typename Box>
Stretch NearBox(const std::vector<ApartEdge>& edges, const EdgeChain& chain, Stretch stretch,
                const Box& box, double margin) {
    stretch = WithinOnAxis(edges, stretch, chain.stepX, true, box.minX - margin, box.maxX + margin);
    return WithinOnAxis(edges, stretch, chain.stepY, false, box.minY - margin, box.maxY + margin);
}

// The pairs of edges of two chains, one of each, whose boxes come within the margin: the
// edges of a near b's box, those of b near their box, and then those of b near each of them.
bool ChainsApart(const std::vector<ApartEdge>& edges, const EdgeChain& a, const EdgeChain& b,
                 double margin, ClosePairs& pairs) {
    const Stretch nearB = NearBox(edges, a, {a.first, a.last + 1}, b, margin);
    if (nearB.first == nearB.past) return true;
    // A chain's stretch is boxed by its end edges.
    const ApartEdge& head = edges[nearB.first];
    const ApartEdge& tail = edges[nearB.past - 1];
    const ApartEdge box{0, std::min(head.minX, tail.minX), std::min(head.minY, tail.minY),
                        std::max(head.maxX, tail.maxX), std::max(head.maxY, tail.maxY)};
    const Stretch nearA = NearBox(edges, b, {b.first, b.last + 1}, box, margin);
    for (size_t i = nearB.first; i < nearB.past; ++i) {
        const Stretch near = NearBox(edges, b, nearA, edges[i], margin);
        for (size_t j = near.first; j < near.past; ++j)
            if (!pairs.Apart(i, j)) return false;
    }
    return true;
}

// The pairs within one chain: the boxes after edge i draw away from it on both axes, so
// those within the margin of it come first.
bool WithinChainApart(const std::vector<ApartEdge>& edges, const EdgeChain& chain, double margin,
                      ClosePairs& pairs) {
    for (size_t i = chain.first; i <= chain.last; ++i)
        for (size_t j = i + 2; j <= chain.last && Overlap(edges[i], edges[j], margin); ++j)
            if (!pairs.Apart(i, j)) return false;
    return true;
}

// Every pair of boxes closer than the margin asked through the chains: chains whose boxes
// come close are found by a sweep over their boxes in x, and their edges by binary search.
// No answer when the ring makes too many chains.
std::optional<bool> ChainPairsApart(const std::vector<ApartEdge>& edges, double margin,
                                    ClosePairs& pairs) {
    const std::vector<EdgeChain> chains = ChainsOf(edges);
    if (chains.empty()) return std::nullopt;
    std::vector<size_t> order(chains.size());
    for (size_t c = 0; c < order.size(); ++c) order[c] = c;
    std::sort(order.begin(), order.end(),
              [&](size_t p, size_t q) { return chains[p].minX < chains[q].minX; });
    std::vector<size_t> open;
    for (const size_t c : order) {
        const EdgeChain& chain = chains[c];
        if (!WithinChainApart(edges, chain, margin, pairs)) return false;
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&](size_t o) { return chains[o].maxX + margin < chain.minX; }),
                   open.end());
        for (const size_t o : open) {
            if (!pairs.Look()) return false;
            const EdgeChain& other = chains[o];
            if (other.minY <= chain.maxY + margin && chain.minY <= other.maxY + margin &&
                !ChainsApart(edges, other, chain, margin, pairs))
                return false;
        }
        open.push_back(c);
    }
    return true;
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
    const double margin = kMeetTol + kRelativeSlack * (1.0 + largest);
    ClosePairs pairs(poly, edges, ring, margin, largest);
    const std::optional<bool> byChains = ChainPairsApart(edges, margin, pairs);
    const bool closeApart = byChains ? *byChains : GridPairsApart(edges, margin, pairs);
    return closeApart && NeighboursApart(poly, edges, ring, largest);
}

}  // namespace cadbase
