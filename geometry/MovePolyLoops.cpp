#include "geometry/MovePolyLoops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "geometry/MovePolyMeeting.h"
#include "geometry/MovePolyTolerances.h"
#include "support/cadbase/BorderChain.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace movepoly {
namespace {

using cadbase::Box2d;

// The box that the common-point search tests first: of the arc's circle where it passes its
// extreme points, else of the end points.
Box2d BoxOf(const CGeBorder& edge) {
    if (edge.IsArc()) return cadbase::CurveOf(edge).Box();
    const AcGePoint3d a = edge.GetPointBegin();
    const AcGePoint3d b = edge.GetPointEnd();
    return Box2d{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The pieces not yet taken, in chain order, as a linked list. Pieces cut from one input edge
// stay together and in order, so the chain order of two pieces is that of their input edges,
// then their rank among that edge's pieces.
class WorkChain {
  public:
    struct Node {
        Piece piece;
        Box2d box;
        int edge = 0;
        int rank = 0;
        int prev = -1;
        int next = -1;
    };

    explicit WorkChain(const std::vector<Piece>& chain) {
        m_nodes.reserve(2 * chain.size());
        m_pieces.resize(chain.size());
        for (size_t i = 0; i < chain.size(); ++i) {
            Node node;
            node.piece = chain[i];
            node.box = BoxOf(chain[i].edge);
            node.edge = static_cast<int>(i);
            node.prev = static_cast<int>(i) - 1;
            node.next = i + 1 < chain.size() ? static_cast<int>(i) + 1 : -1;
            m_nodes.push_back(node);
            m_pieces[i].push_back(static_cast<int>(i));
        }
        m_head = chain.empty() ? -1 : 0;
        m_tail = static_cast<int>(chain.size()) - 1;
    }

    int Head() const { return m_head; }
    int Tail() const { return m_tail; }
    int Count() const { return static_cast<int>(m_nodes.size()); }
    const Node& At(int id) const { return m_nodes[static_cast<size_t>(id)]; }

    bool Before(int a, int b) const {
        const Node& na = At(a);
        const Node& nb = At(b);
        return na.edge != nb.edge ? na.edge < nb.edge : na.rank < nb.rank;
    }

    // The piece becomes its part up to x, followed by a new piece, its part from x; the new
    // piece's id is returned.
    int SplitAt(int id, const AcGePoint3d& x) {
        Node second = At(id);
        Piece& piece = m_nodes[static_cast<size_t>(id)].piece;
        piece.edge.Extend(0, x);
        second.piece.edge.Extend(1, x);
        // The flag of an end goes with the half that keeps it.
        second.piece.unsound &= ~kUnsoundStart;
        piece.unsound &= ~kUnsoundEnd;
        second.box = BoxOf(second.piece.edge);
        m_nodes[static_cast<size_t>(id)].box = BoxOf(At(id).piece.edge);
        const int added = Count();
        second.prev = id;
        m_nodes.push_back(second);
        Node& first = m_nodes[static_cast<size_t>(id)];
        if (first.next >= 0) m_nodes[static_cast<size_t>(first.next)].prev = added;
        if (m_tail == id) m_tail = added;
        first.next = added;
        std::vector<int>& order = m_pieces[static_cast<size_t>(first.edge)];
        order.insert(order.begin() + first.rank + 1, added);
        for (size_t r = static_cast<size_t>(first.rank) + 1; r < order.size(); ++r)
            m_nodes[static_cast<size_t>(order[r])].rank = static_cast<int>(r);
        return added;
    }

    void Remove(int id) {
        Node& node = m_nodes[static_cast<size_t>(id)];
        if (node.prev >= 0) m_nodes[static_cast<size_t>(node.prev)].next = node.next;
        if (node.next >= 0) m_nodes[static_cast<size_t>(node.next)].prev = node.prev;
        if (m_head == id) m_head = node.next;
        if (m_tail == id) m_tail = node.prev;
        node.prev = node.next = kRemoved;
    }

    bool Removed(int id) const { return At(id).next == kRemoved; }

  private:
    static constexpr int kRemoved = -2;

    std::vector<Node> m_nodes;
    std::vector<std::vector<int>> m_pieces;  // per input edge, its pieces in order
    int m_head = -1;
    int m_tail = -1;
};

// Edges that do not meet: the test the border engine's crossing search makes, with the box
// test of the common-point search made first and the current edge's curve made once.
class CrossingTest {
  public:
    explicit CrossingTest(const WorkChain::Node& current)
        : m_current(current), m_curve(cadbase::CurveOf(current.piece.edge)) {}

    bool Crosses(const WorkChain::Node& other, AcGePoint3d& x) const {
        const CGeBorder& k = m_current.piece.edge;
        const CGeBorder& o = other.piece.edge;
        if (o.IsJoinWith(k, kTouchTol) || !m_current.box.Overlaps(other.box, kTouchTol))
            return false;
        const cadbase::CommonPoints found =
            cadbase::FindCommonPoints(m_curve, cadbase::CurveOf(o), kTouchTol);
        // Edges that only pass within the tolerance of each other do not cross: the cut is
        // made where both curves meet, on both edges.
        for (int i = 0; i < found.count; ++i) {
            const AcGePoint3d near(found.points[i].x, found.points[i].y, k.GetPointBegin().z);
            if (ExactMeeting(k, o, near, kTouchTol, x) && k.IsPtOn(x, kJoinTol) &&
                o.IsPtOn(x, kJoinTol))
                return true;
        }
        return false;
    }

  private:
    const WorkChain::Node& m_current;
    cadbase::EdgeCurve m_curve;
};

// The pieces whose boxes lie in each cell of a square grid, the cells about as wide as the
// input edges. A piece whose box spans many cells is kept apart and offered to every search.
class BoxGrid {
  public:
    explicit BoxGrid(const WorkChain& chain) {
        double extent = 0.0;
        int count = 0;
        for (int id = chain.Head(); id >= 0; id = chain.At(id).next, ++count) {
            const Box2d& box = chain.At(id).box;
            extent += std::max(box.maxX - box.minX, box.maxY - box.minY);
            if (count == 0) m_origin = AcGePoint2d(box.minX, box.minY);
        }
        m_cell = std::max(count > 0 ? extent / count : 0.0, kTouchTol);
        if (!std::isfinite(m_cell)) m_cell = kTouchTol;
        m_heads.reserve(static_cast<size_t>(4 * count));
        for (int id = chain.Head(); id >= 0; id = chain.At(id).next) Add(id, chain.At(id).box);
    }

    // Registers the piece under its current box; earlier registrations may stay.
    void Add(int id, const Box2d& box) {
        const Range range = RangeOf(box, 0.0);
        if (range.Cells() > kMaxCells) {
            m_wide.push_back(id);
            return;
        }
        for (int64_t ix = range.x0; ix <= range.x1; ++ix)
            for (int64_t iy = range.y0; iy <= range.y1; ++iy) {
                auto [place, added] = m_heads.try_emplace(Key(ix, iy), -1);
                m_entries.push_back({id, place->second});
                place->second = static_cast<int>(m_entries.size()) - 1;
            }
    }

    // Calls `visit` for every piece registered in a cell that the box, widened by the crossing
    // tolerance, touches, and for every wide piece; false when the box spans too many cells,
    // and nothing was visited.
    template <class Visit>
    bool ForEachNear(const Box2d& box, Visit visit) const {
        const Range range = RangeOf(box, kTouchTol);
        if (range.Cells() > kMaxCells) return false;
        for (int id : m_wide) visit(id);
        for (int64_t ix = range.x0; ix <= range.x1; ++ix)
            for (int64_t iy = range.y0; iy <= range.y1; ++iy) {
                const auto place = m_heads.find(Key(ix, iy));
                if (place == m_heads.end()) continue;
                for (int e = place->second; e >= 0; e = m_entries[static_cast<size_t>(e)].next)
                    visit(m_entries[static_cast<size_t>(e)].id);
            }
        return true;
    }

  private:
    static constexpr int64_t kMaxCells = 1024;
    static constexpr double kIndexLimit = 1e9;

    struct Range {
        int64_t x0, y0, x1, y1;
        int64_t Cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    struct Entry {
        int id;
        int next;
    };

    // Cell indices stop at a limit far beyond any drawing; a coordinate that is not a number
    // falls in cell 0.
    int64_t Index(double coordinate, double origin) const {
        const double index = std::floor((coordinate - origin) / m_cell);
        if (!(index > -kIndexLimit)) return index < 0.0 ? static_cast<int64_t>(-kIndexLimit) : 0;
        return static_cast<int64_t>(std::min(index, kIndexLimit));
    }
    Range RangeOf(const Box2d& box, double margin) const {
        return {Index(box.minX - margin, m_origin.x), Index(box.minY - margin, m_origin.y),
                Index(box.maxX + margin, m_origin.x), Index(box.maxY + margin, m_origin.y)};
    }
    static uint64_t Key(int64_t ix, int64_t iy) {
        return (static_cast<uint64_t>(ix) << 32) ^ static_cast<uint64_t>(iy & 0xffffffff);
    }

    AcGePoint2d m_origin;
    double m_cell = kTouchTol;
    std::unordered_map<uint64_t, int> m_heads;
    std::vector<Entry> m_entries;
    std::vector<int> m_wide;
};

class LoopCutter {
  public:
    LoopCutter(const std::vector<Piece>& chain, CrossingSearch search) : m_chain(chain) {
        if (search == CrossingSearch::kGrid) m_grid = std::make_unique<BoxGrid>(m_chain);
    }

    LoopCut Cut() {
        LoopCut cut;
        for (int pass = 0; pass < kMaxLoopPasses && m_chain.Head() >= 0; ++pass)
            cut.loops.push_back(TakeLoop());
        cut.complete = m_chain.Head() < 0;
        return cut;
    }

  private:
    // One pass: takes a loop of pieces out of the chain. Every pass takes at least one piece.
    std::vector<Piece> TakeLoop() {
        std::vector<Piece> loop;
        int current = m_chain.Head();
        while (current >= 0) {
            AcGePoint3d x;
            const int crossing = FindCrossing(current, x);
            if (crossing >= 0) {
                const int rest = Split(crossing, x);
                Split(current, x);
                loop.push_back(m_chain.At(current).piece);
                m_chain.Remove(current);
                current = rest;
                continue;
            }
            const Piece& k = m_chain.At(current).piece;
            if (!loop.empty() && !vqcommon::IsSamePt(loop.back().edge.GetPointEnd(),
                                                     k.edge.GetPointBegin(), kTouchTol))
                break;
            const bool closesLoop =
                !loop.empty() && vqcommon::IsSamePt(k.edge.GetPointEnd(),
                                                    loop.front().edge.GetPointBegin(), kTouchTol);
            loop.push_back(k);
            const int next = m_chain.At(current).next;
            m_chain.Remove(current);
            current = next;
            if (closesLoop) break;
        }
        return loop;
    }

    int Split(int id, const AcGePoint3d& x) {
        const int added = m_chain.SplitAt(id, x);
        if (m_grid) {
            m_grid->Add(id, m_chain.At(id).box);
            m_grid->Add(added, m_chain.At(added).box);
        }
        return added;
    }

    // The latest piece after the one that follows `current` that crosses it, with the crossing
    // in x; -1 when none does. For the first piece the last one is left out too: they join.
    int FindCrossing(int current, AcGePoint3d& x) {
        const int following = m_chain.At(current).next;
        if (following < 0) return -1;
        const bool first = current == m_chain.Head();
        const CrossingTest test(m_chain.At(current));
        if (m_grid) {
            const int found = FindInGrid(current, following, first, test, x);
            if (found != kTooWide) return found;
        }
        const int last = first ? m_chain.At(m_chain.Tail()).prev : m_chain.Tail();
        for (int j = last; j >= 0 && j != following && j != current; j = m_chain.At(j).prev)
            if (test.Crosses(m_chain.At(j), x)) return j;
        return -1;
    }

    // The same among the pieces the grid gives, latest first; kTooWide when the current piece
    // spans too many cells for the grid.
    int FindInGrid(int current, int following, bool first, const CrossingTest& test,
                   AcGePoint3d& x) {
        m_candidates.clear();
        m_seen.resize(static_cast<size_t>(m_chain.Count()), 0);
        ++m_stamp;
        const int tail = m_chain.Tail();
        const Box2d& box = m_chain.At(current).box;
        const bool inGrid = m_grid->ForEachNear(box, [&](int id) {
            int& seen = m_seen[static_cast<size_t>(id)];
            if (seen == m_stamp || m_chain.Removed(id)) return;
            seen = m_stamp;
            if (id == current || (first && id == tail) || !m_chain.Before(following, id) ||
                !box.Overlaps(m_chain.At(id).box, kTouchTol))
                return;
            m_candidates.push_back(id);
        });
        if (!inGrid) return kTooWide;
        std::sort(m_candidates.begin(), m_candidates.end(),
                  [&](int a, int b) { return m_chain.Before(b, a); });
        for (int id : m_candidates)
            if (test.Crosses(m_chain.At(id), x)) return id;
        return -1;
    }

    static constexpr int kTooWide = -2;

    WorkChain m_chain;
    std::unique_ptr<BoxGrid> m_grid;
    std::vector<int> m_candidates;
    std::vector<int> m_seen;
    int m_stamp = 0;
};

}  // namespace

LoopCut CutIntoLoops(const std::vector<Piece>& chain, CrossingSearch search) {
    return LoopCutter(chain, search).Cut();
}

}  // namespace movepoly
