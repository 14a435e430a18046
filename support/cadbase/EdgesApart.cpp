#include "support/cadbase/EdgesApart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/EdgeSeparation.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

using Vertex = AcDbPolyline::Vertex;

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

struct EdgeBox {
    double minX, minY, maxX, maxY;
};

bool Overlap(const EdgeBox& a, const EdgeBox& b, double margin) {
    return a.minX <= b.maxX + margin && b.minX <= a.maxX + margin && a.minY <= b.maxY + margin &&
           b.minY <= a.maxY + margin;
}

// Whether a counter-clockwise arc from p to q about its centre passes the point of its
// circle farthest in a direction d, given the sides cross(d, p) and cross(d, q) of its ends.
// An arc of less than a half turn passes it when p lies behind d and q ahead of it; a longer
// one unless the short way back from q to p does.
bool PassesExtreme(double sideOfStart, double sideOfEnd, bool minor) {
    if (minor) return sideOfStart <= 0.0 && sideOfEnd >= 0.0;
    return !(sideOfStart > 0.0 && sideOfEnd < 0.0);
}

// The box of the edge: its end points and, for an arc, each extreme point in x
// and y of its circle that the arc passes. An arc within a quarter of its circle thus has
// the box of its ends, and runs of such arcs keep on in one direction as lines do.
EdgeBox BoxOf(const PlainEdge& edge) {
    const AcGePoint2d& a = edge.start;
    const AcGePoint2d& b = edge.end;
    EdgeBox box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const double bulge = edge.bulge;
    // A line as EdgeCurve has it.
    if (IsStraight(edge)) return box;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double middleX = 0.5 * (a.x + b.x), middleY = 0.5 * (a.y + b.y);
    // The centre lies (1 - b²) / 2b half-chords to the left of the chord's middle. The ends'
    // offsets from it are first worked out times 4|b|: that keeps their signs and needs no
    // division.
    const double fourBulge = 4.0 * std::fabs(bulge);
    const double toCentre = bulge > 0.0 ? 1.0 - bulge * bulge : bulge * bulge - 1.0;
    const AcGePoint2d& from = bulge > 0.0 ? a : b;
    const AcGePoint2d& to = bulge > 0.0 ? b : a;
    const double px = fourBulge * (from.x - middleX) + dy * toCentre;
    const double py = fourBulge * (from.y - middleY) - dx * toCentre;
    const double qx = fourBulge * (to.x - middleX) + dy * toCentre;
    const double qy = fourBulge * (to.y - middleY) - dx * toCentre;
    const bool minor = std::fabs(bulge) < 1.0;
    const bool right = PassesExtreme(py, qy, minor);
    const bool top = PassesExtreme(-px, -qx, minor);
    const bool left = PassesExtreme(-py, -qy, minor);
    const bool bottom = PassesExtreme(px, qx, minor);
    if (!(right || top || left || bottom)) return box;
    const double cx = middleX - dy * toCentre / fourBulge;
    const double cy = middleY + dx * toCentre / fourBulge;
    const double radius = std::sqrt(dx * dx + dy * dy) * (1.0 + bulge * bulge) / fourBulge;
    if (right) box.maxX = std::max(box.maxX, cx + radius);
    if (top) box.maxY = std::max(box.maxY, cy + radius);
    if (left) box.minX = std::min(box.minX, cx - radius);
    if (bottom) box.minY = std::min(box.minY, cy - radius);
    return box;
}

// Whether the ends lie within the library tolerance on both axes: a null edge, or near one.
bool EndsClose(const Vertex& a, const Vertex& b) {
    return std::fabs(b.x - a.x) <= kMeetTol && std::fabs(b.y - a.y) <= kMeetTol;
}

// Whether the ends lie within the library tolerance, as EdgeCurve has it.
bool IsNullEdge(const Vertex& a, const Vertex& b) {
    return EndsClose(a, b) && vqcommon::Compare(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y)) != 0;
}

// The edges that are not null, numbered 0 to count - 1 in polyline order, read from the
// polyline's vertices as they are needed.
class SpanEdges {
  public:
    explicit SpanEdges(const VertexSpan& span) : m_span(span) {}

    // Reads the coordinates once: false when one is no finite number or fewer than two
    // edges are not null. Edge numbers are kept only when some edge is null.
    bool Read() {
        const size_t edges = m_span.EdgeCount();
        bool finite = true;
        bool someClose = false;
        double largest = 0.0;
        for (size_t v = 0; v < m_span.count; ++v) {
            const Vertex& a = m_span.vertices[v];
            finite = finite && std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.bulge);
            largest = std::max(largest, std::max(std::fabs(a.x), std::fabs(a.y)));
            someClose =
                someClose || (v < edges && EndsClose(a, m_span.vertices[m_span.EdgeEnd(v)]));
        }
        if (!finite) return false;
        m_largest = largest;
        m_count = edges;
        if (someClose) {
            for (size_t e = 0; e < edges; ++e)
                if (!IsNullEdge(m_span.vertices[e], m_span.vertices[m_span.EdgeEnd(e)]))
                    m_edges.push_back(static_cast<std::uint32_t>(e));
            if (m_edges.size() < edges)
                m_count = m_edges.size();
            else
                m_edges.clear();
        }
        return m_count >= 2;
    }

    size_t Count() const { return m_count; }
    // The largest coordinate of a vertex.
    double Largest() const { return m_largest; }
    const VertexSpan& Span() const { return m_span; }
    size_t EdgeOf(size_t k) const { return m_edges.empty() ? k : m_edges[k]; }
    EdgeBox Box(size_t k) const { return BoxOf(Plain(k)); }
    PlainEdge Plain(size_t k) const {
        const size_t e = EdgeOf(k);
        return {m_span.Point(e), m_span.Point(m_span.EdgeEnd(e)), m_span.vertices[e].bulge};
    }
    EdgeCurve Curve(size_t k) const { return m_span.Edge(EdgeOf(k)); }

  private:
    const VertexSpan& m_span;
    std::vector<std::uint32_t> m_edges;
    size_t m_count = 0;
    double m_largest = 0.0;
};

// Whether edges a and b, a before b, meet where they must not, asked exactly as the sweep
// asks it. Kept out of the passes along the edges, which seldom come to it.
[[gnu::noinline]] bool CurvesMeet(const SpanEdges& edges, size_t a, size_t b, bool followed,
                                  bool wrapped) {
    return EdgesMeet(edges.Curve(a), edges.Curve(b), followed, wrapped, kMeetTol);
}

// Neighbours `first` and `second`, of these vertices and bulges, meet only at their joint:
// shown on their vertices and bulges when `to` starts where `from` ends, or else the pair
// asked exactly as the sweep asks it (the earlier edge first).
bool NeighboursApart(const SpanEdges& edges, size_t first, const PlainEdge& firstEdge,
                     size_t second, const PlainEdge& secondEdge, bool followed, bool wrapped) {
    const size_t from = followed ? first : second;
    const size_t to = followed ? second : first;
    if (!(followed && wrapped) && edges.Span().EdgeEnd(edges.EdgeOf(from)) == edges.EdgeOf(to) &&
        MeetOnlyAtJoint(followed ? firstEdge : secondEdge, followed ? secondEdge : firstEdge,
                        kMeetTol, edges.Largest()))
        return true;
    return !CurvesMeet(edges, first, second, followed, wrapped);
}

// The pairs of edges whose boxes come close: edges clearly apart, or else the two edges
// themselves asked as the sweep asks (the earlier edge first). Gives up once too many pairs
// were looked at or too many boxes came close.
class ClosePairs {
  public:
    ClosePairs(const SpanEdges& edges, bool ring, double margin)
        : m_edges(edges),
          m_ring(ring),
          m_margin(margin),
          // Edges farther apart than this share no point the intersection could find.
          m_apartBeyond(4.0 * kMeetTol + kRelativeSlack * (1.0 + edges.Largest())) {}

    // Counts one more pair looked at, of edges or of chains; false once there are too many.
    bool Look() { return ++m_walked <= kMostPairsPerEdge * m_edges.Count(); }

    // False when edges i and j, of these boxes, may meet, or the proof gives up.
    bool Apart(size_t i, const EdgeBox& boxOfI, size_t j, const EdgeBox& boxOfJ) {
        if (!Look()) return false;
        const size_t low = std::min(i, j), high = std::max(i, j);
        if (high == low + 1 || (m_ring && low == 0 && high == m_edges.Count() - 1)) return true;
        if (!Overlap(boxOfI, boxOfJ, m_margin)) return true;
        if (DistanceAtLeast(m_edges.Plain(high), m_edges.Plain(low)) > m_apartBeyond) return true;
        return ++m_closeBoxes <= m_edges.Count() && !CurvesMeet(m_edges, low, high, false, false);
    }

  private:
    const SpanEdges& m_edges;
    bool m_ring;
    double m_margin;
    double m_apartBeyond;
    size_t m_walked = 0;
    size_t m_closeBoxes = 0;
};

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

// A cell about four times as wide as the middle edge (of a sample): most edges fall in one
// or two cells, a few edges to each.
double CellWidth(const SpanEdges& edges) {
    std::vector<double> sizes;
    const size_t stride = std::max<size_t>(1, edges.Count() / kSampledEdges);
    for (size_t k = 0; k < edges.Count(); k += stride) {
        const EdgeBox box = edges.Box(k);
        sizes.push_back(std::max(box.maxX - box.minX, box.maxY - box.minY));
    }
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return 4.0 * sizes[sizes.size() / 2];
}

// Every pair of boxes closer than the margin asked through a grid of cells: two such boxes,
// each grown by half the margin, share a cell.
bool GridPairsApart(const SpanEdges& edges, double margin, ClosePairs& pairs) {
    const double cell = CellWidth(edges);
    if (!(cell > margin)) return false;
    // Cells are numbered in 32 bits; a grid that needs more gives up the proof.
    constexpr double kLastCell = 2147483647.0;
    const double lowest = -kLastCell * cell, highest = kLastCell * cell;
    const auto spanOf = [&](const EdgeBox& e) {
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
    for (size_t k = 0; k < edges.Count(); ++k) {
        const EdgeBox e = edges.Box(k);
        if (!(e.minX - margin > lowest && e.minY - margin > lowest && e.maxX + margin < highest &&
              e.maxY + margin < highest))
            return false;
        const std::int64_t cells = cellsOf(spanOf(e));
        if (cells > kMostCellsPerBox) return false;
        registrations += static_cast<size_t>(cells);
    }
    EdgeGrid grid(registrations);
    for (size_t k = 0; k < edges.Count(); ++k) {
        const EdgeBox box = edges.Box(k);
        const std::array<std::int32_t, 4> span = spanOf(box);
        for (std::int32_t x = span[0]; x <= span[2]; ++x) {
            for (std::int32_t y = span[1]; y <= span[3]; ++y) {
                std::uint32_t& head = grid.Head(x, y);
                for (std::uint32_t r = head; r != kNone; r = grid.Next(r)) {
                    const size_t other = grid.EdgeOf(r);
                    if (!pairs.Apart(k, box, other, edges.Box(other))) return false;
                }
                grid.Register(head, static_cast<std::uint32_t>(k));
            }
        }
    }
    return true;
}

// A run of consecutive edges whose boxes keep on in one direction on both axes: each box's
// bounds on an axis both rise from the one before, or both fall (a monotone chain). The
// edges of a chain are thus sorted by either bound along each axis, and those near a box
// are found by binary search.
struct EdgeChain {
    size_t first, last;        // edges first..last, inclusive
    int stepX = 0, stepY = 0;  // +1 rising, -1 falling, 0 not known yet (all boxes alike)
    EdgeBox box;
};

// The step from box `from` to box `to` on one axis: +1 rising, -1 falling, 0 either (all
// bounds equal), 2 neither.
int StepOf(double fromMin, double fromMax, double toMin, double toMax) {
    const bool rising = toMin >= fromMin && toMax >= fromMax;
    const bool falling = toMin <= fromMin && toMax <= fromMax;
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

// Whether the chain goes on with edge k of box `to`, its last box being `from`.
bool GoesOn(EdgeChain& chain, const EdgeBox& from, const EdgeBox& to, size_t k) {
    int stepX = chain.stepX, stepY = chain.stepY;
    if (!KeepsStep(stepX, StepOf(from.minX, from.maxX, to.minX, to.maxX)) ||
        !KeepsStep(stepY, StepOf(from.minY, from.maxY, to.minY, to.maxY)))
        return false;
    chain.last = k;
    chain.stepX = stepX;
    chain.stepY = stepY;
    chain.box = {std::min(chain.box.minX, to.minX), std::min(chain.box.minY, to.minY),
                 std::max(chain.box.maxX, to.maxX), std::max(chain.box.maxY, to.maxY)};
    return true;
}

// The ring is cut into chains only while they come to at most kFewChains and one for every
// kEdgesPerChain edges; beyond, the grid is quicker.
constexpr size_t kFewChains = 64;
constexpr size_t kEdgesPerChain = 8;

// One pass along the edges: every pair of neighbours is asked, the edges are cut into
// chains (none when they come to too many), and within each chain the pairs whose boxes
// come close: the boxes before the newest edge draw away from it on both axes, so those
// within the margin of it come last.
bool AlongEdgesApart(const SpanEdges& edges, bool ring, double margin, ClosePairs& pairs,
                     std::vector<EdgeChain>& chains) {
    const size_t count = edges.Count();
    const size_t mostChains = kFewChains + count / kEdgesPerChain;
    bool chained = true;
    PlainEdge previous = edges.Plain(0);
    EdgeBox before = BoxOf(previous);
    EdgeBox beforeThat = before;
    chains.push_back({0, 0, 0, 0, before});
    for (size_t k = 1; k < count; ++k) {
        const PlainEdge edge = edges.Plain(k);
        if (!NeighboursApart(edges, k - 1, previous, k, edge, true, ring && count == 2))
            return false;
        previous = edge;
        if (!chained) continue;
        const EdgeBox box = BoxOf(edge);
        EdgeChain& chain = chains.back();
        if (GoesOn(chain, before, box, k)) {
            for (size_t j = k - 1; j-- > chain.first;) {
                const EdgeBox other = j + 2 == k ? beforeThat : edges.Box(j);
                if (!Overlap(other, box, margin)) break;
                if (!pairs.Apart(j, other, k, box)) return false;
            }
        } else if (chains.size() < mostChains) {
            chains.push_back({k, k, 0, 0, box});
        } else {
            chained = false;
            chains.clear();
        }
        beforeThat = before;
        before = box;
    }
    return !ring || count == 2 ||
           NeighboursApart(edges, 0, edges.Plain(0), count - 1, previous, false, true);
}

// A stretch of a chain: its edges first..past - 1.
struct Stretch {
    size_t first, past;
};

// The first edge of the stretch for which `after` holds, `after` holding from some edge on.
template <typename Predicate>
size_t FirstAfter(const SpanEdges& edges, Stretch stretch, Predicate after) {
    size_t low = stretch.first, high = stretch.past;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (after(edges.Box(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The edges of the stretch whose boxes reach into [low, high] on one axis, along which the
// chain steps by `step`.
Stretch WithinOnAxis(const SpanEdges& edges, Stretch stretch, int step, bool alongX, double low,
                     double high) {
    const auto lowOf = [alongX](const EdgeBox& e) { return alongX ? e.minX : e.minY; };
    const auto highOf = [alongX](const EdgeBox& e) { return alongX ? e.maxX : e.maxY; };
    if (step >= 0) {
        const size_t first =
            FirstAfter(edges, stretch, [&](const EdgeBox& e) { return highOf(e) >= low; });
        const size_t past = FirstAfter(edges, {first, stretch.past},
                                       [&](const EdgeBox& e) { return lowOf(e) > high; });
        return {first, past};
    }
    const size_t first =
        FirstAfter(edges, stretch, [&](const EdgeBox& e) { return lowOf(e) <= high; });
    const size_t past =
        FirstAfter(edges, {first, stretch.past}, [&](const EdgeBox& e) { return highOf(e) < low; });
    return {first, past};
}

// The edges of the stretch of the chain whose boxes come within the margin of the box.
Stretch NearBox(const SpanEdges& edges, const EdgeChain& chain, Stretch stretch, const EdgeBox& box,
                double margin) {
    stretch = WithinOnAxis(edges, stretch, chain.stepX, true, box.minX - margin, box.maxX + margin);
    return WithinOnAxis(edges, stretch, chain.stepY, false, box.minY - margin, box.maxY + margin);
}

// The pairs of edges of two chains, one of each, whose boxes come within the margin: the
// edges of a near b's box, those of b near their box, and then those of b near each of them.
bool ChainsApart(const SpanEdges& edges, const EdgeChain& a, const EdgeChain& b, double margin,
                 ClosePairs& pairs) {
    const Stretch nearB = NearBox(edges, a, {a.first, a.last + 1}, b.box, margin);
    if (nearB.first == nearB.past) return true;
    // A chain's stretch is boxed by its end edges.
    const EdgeBox head = edges.Box(nearB.first);
    const EdgeBox tail = edges.Box(nearB.past - 1);
    const EdgeBox box{std::min(head.minX, tail.minX), std::min(head.minY, tail.minY),
                      std::max(head.maxX, tail.maxX), std::max(head.maxY, tail.maxY)};
    const Stretch nearA = NearBox(edges, b, {b.first, b.last + 1}, box, margin);
    for (size_t i = nearB.first; i < nearB.past; ++i) {
        const EdgeBox boxOfI = edges.Box(i);
        const Stretch near = NearBox(edges, b, nearA, boxOfI, margin);
        for (size_t j = near.first; j < near.past; ++j)
            if (!pairs.Apart(i, boxOfI, j, edges.Box(j))) return false;
    }
    return true;
}

// Every pair of boxes of different chains closer than the margin: chains whose boxes come
// close are found by a sweep over their boxes in x, and their edges by binary search.
bool ChainPairsApart(const SpanEdges& edges, const std::vector<EdgeChain>& chains, double margin,
                     ClosePairs& pairs) {
    std::vector<size_t> order(chains.size());
    for (size_t c = 0; c < order.size(); ++c) order[c] = c;
    std::sort(order.begin(), order.end(),
              [&](size_t p, size_t q) { return chains[p].box.minX < chains[q].box.minX; });
    std::vector<size_t> open;
    for (const size_t c : order) {
        const EdgeChain& chain = chains[c];
        open.erase(
            std::remove_if(open.begin(), open.end(),
                           [&](size_t o) { return chains[o].box.maxX + margin < chain.box.minX; }),
            open.end());
        for (const size_t o : open) {
            if (!pairs.Look()) return false;
            const EdgeChain& other = chains[o];
            if (other.box.minY <= chain.box.maxY + margin &&
                chain.box.minY <= other.box.maxY + margin &&
                !ChainsApart(edges, other, chain, margin, pairs))
                return false;
        }
        open.push_back(c);
    }
    return true;
}

}  // namespace

bool EdgesShownApart(const VertexSpan& span) {
    SpanEdges edges(span);
    if (!edges.Read()) return false;
    const bool ring = EndsWhereItStarts(span);
    const double margin = kMeetTol + kRelativeSlack * (1.0 + edges.Largest());
    ClosePairs pairs(edges, ring, margin);
    std::vector<EdgeChain> chains;
    if (!AlongEdgesApart(edges, ring, margin, pairs, chains)) return false;
    return chains.empty() ? GridPairsApart(edges, margin, pairs)
                          : ChainPairsApart(edges, chains, margin, pairs);
}

bool EdgesShownApart(const PolyVertices& poly) {
    const std::vector<AcDbPolyline::Vertex> vertices = PackedVertices(poly);
    return EdgesShownApart(VertexSpan{vertices.data(), vertices.size(), poly.closed});
}

}  // namespace cadbase
