#include "support/cadbase/ChainCrossing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

#include "support/cadbase/EdgesApart.h"
#include "support/cadbase/MonotonePieces.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

constexpr double kMeetTol = vqcommon::kLibraryTolerance;
// Directions closer than this (radians) count as one; the pieces' curvatures then decide.
constexpr double kSameDirection = 1e-9;

// Whether two edges of the chain meet where they must not.
class ChainRules {
  public:
    ChainRules(const std::vector<EdgeCurve>& edges, bool closed, double jointTol)
        : m_edges(edges), m_closed(closed), m_jointTol(jointTol) {}

    bool Meet(int i, int j) const {
        if (i == j) return false;
        if (i > j) std::swap(i, j);
        const int n = static_cast<int>(m_edges.size());
        return EdgesMeet(m_edges[static_cast<size_t>(i)], m_edges[static_cast<size_t>(j)],
                         j == i + 1, m_closed && i == 0 && j == n - 1, m_jointTol);
    }

  private:
    const std::vector<EdgeCurve>& m_edges;
    bool m_closed;
    double m_jointTol;
};

struct Event {
    AcGePoint2d point;
    bool insert;
    int piece;
};

// Removals come before insertions at one point, so the pieces in the sweep line always run
// on past it.
struct EventBefore {
    bool operator()(const Event& a, const Event& b) const {
        if (a.point.x != b.point.x) return a.point.x < b.point.x;
        if (a.point.y != b.point.y) return a.point.y < b.point.y;
        if (a.insert != b.insert) return !a.insert;
        return a.piece < b.piece;
    }
};

// The grid cell of an end of a piece, the grid as fine as the meeting tolerance.
struct EndCell {
    long long x;
    long long y;
    int event;

    static EndCell Of(const AcGePoint2d& p, int event) { return {Index(p.x), Index(p.y), event}; }
    // Far beyond any drawing the cells stop at the range of the index.
    static long long Index(double coordinate) {
        constexpr double kLimit = 9e18;
        return static_cast<long long>(
            std::floor(std::clamp(coordinate / kMeetTol, -kLimit, kLimit)));
    }
    bool operator<(const EndCell& other) const {
        if (x != other.x) return x < other.x;
        if (y != other.y) return y < other.y;
        return event < other.event;
    }
};

// The pieces crossed by the sweep line, from bottom to top at the current event point.
struct SweepOrder {
    const std::vector<MonotonePiece>* pieces;
    const AcGePoint2d* at;

    bool operator()(int a, int b) const {
        if (a == b) return false;
        const MonotonePiece& pa = (*pieces)[static_cast<size_t>(a)];
        const MonotonePiece& pb = (*pieces)[static_cast<size_t>(b)];
        const double ya = pa.YAt(at->x, at->y);
        const double yb = pb.YAt(at->x, at->y);
        if (ya != yb) return ya < yb;
        // At one height: the piece leaving upwards, or curving upwards, lies above.
        const double sa = pa.RightwardAngle(at->x, at->y);
        const double sb = pb.RightwardAngle(at->x, at->y);
        if (std::fabs(sa - sb) > kSameDirection) return sa < sb;
        const double ka = pa.LeftwardCurvature();
        const double kb = pb.LeftwardCurvature();
        if (ka != kb) return ka < kb;
        return a < b;
    }
};

// A sweep from left to right over the x-monotone pieces of the edges (Shamos and Hoey): two
// pieces are compared when they become neighbours in the sweep line, and the first meeting of
// the chain is found before the order of the line could go wrong. Ends of pieces that lie
// together are compared as well, since the line drops pieces that end at a point before it
// takes those that begin there.
class ChainSweep {
  public:
    ChainSweep(const std::vector<EdgeCurve>& edges, const ChainRules& rules) : m_rules(rules) {
        for (size_t i = 0; i < edges.size(); ++i)
            AppendMonotonePieces(edges[i], static_cast<int>(i), m_pieces);
        m_events.reserve(2 * m_pieces.size());
        for (size_t k = 0; k < m_pieces.size(); ++k) {
            m_events.push_back({m_pieces[k].left, true, static_cast<int>(k)});
            m_events.push_back({m_pieces[k].right, false, static_cast<int>(k)});
        }
        // A merge sort: outlines often list points in runs that rise and fall (an organ-pipe
        // order), which drives a quicksort to its slow fallback.
        std::stable_sort(m_events.begin(), m_events.end(), EventBefore());
    }

    bool MeetsItself() { return EndsMeet() || SweepMeets(); }

  private:
    bool PiecesMeet(int a, int b) const {
        return m_rules.Meet(m_pieces[static_cast<size_t>(a)].edge,
                            m_pieces[static_cast<size_t>(b)].edge);
    }

    // Ends within the tolerance of each other fall into the same or a neighbouring cell of a
    // grid as fine as the tolerance. With the cells sorted by column, then row, each end is
    // compared with the ends after it in its own column up to the next row, and with those of
    // the next column from the row below to the row above, which a second cursor keeps.
    bool EndsMeet() const {
        std::vector<EndCell> cells;
        cells.reserve(m_events.size());
        for (size_t k = 0; k < m_events.size(); ++k)
            cells.push_back(EndCell::Of(m_events[k].point, static_cast<int>(k)));
        std::sort(cells.begin(), cells.end());
        size_t next = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const EndCell& cell = cells[i];
            for (size_t k = i + 1;
                 k < cells.size() && cells[k].x == cell.x && cells[k].y <= cell.y + 1; ++k)
                if (EndsTouch(cell, cells[k])) return true;
            const EndCell below{cell.x + 1, cell.y - 1, 0};
            while (next < cells.size() && cells[next] < below) ++next;
            for (size_t k = next;
                 k < cells.size() && cells[k].x == cell.x + 1 && cells[k].y <= cell.y + 1; ++k)
                if (EndsTouch(cell, cells[k])) return true;
        }
        return false;
    }

    bool EndsTouch(const EndCell& a, const EndCell& b) const {
        const Event& ea = m_events[static_cast<size_t>(a.event)];
        const Event& eb = m_events[static_cast<size_t>(b.event)];
        return std::fabs(ea.point.x - eb.point.x) <= kMeetTol &&
               std::fabs(ea.point.y - eb.point.y) <= kMeetTol && PiecesMeet(ea.piece, eb.piece);
    }

    bool SweepMeets() {
        AcGePoint2d at;
        std::set<int, SweepOrder> line(SweepOrder{&m_pieces, &at});
        std::vector<std::set<int, SweepOrder>::iterator> places(m_pieces.size(), line.end());
        for (const Event& event : m_events) {
            at = event.point;
            if (event.insert) {
                const auto place = line.insert(event.piece).first;
                places[static_cast<size_t>(event.piece)] = place;
                if (place != line.begin() && PiecesMeet(*std::prev(place), event.piece))
                    return true;
                const auto above = std::next(place);
                if (above != line.end() && PiecesMeet(event.piece, *above)) return true;
                continue;
            }
            const auto place = places[static_cast<size_t>(event.piece)];
            const auto above = std::next(place);
            if (place != line.begin() && above != line.end() &&
                PiecesMeet(*std::prev(place), *above))
                return true;
            line.erase(place);
        }
        return false;
    }

    const ChainRules& m_rules;
    std::vector<MonotonePiece> m_pieces;
    std::vector<Event> m_events;
};

bool HasFiniteEnds(const EdgeCurve& edge) {
    return std::isfinite(edge.Start().x) && std::isfinite(edge.Start().y) &&
           std::isfinite(edge.End().x) && std::isfinite(edge.End().y);
}

}  // namespace

bool EdgesMeet(const EdgeCurve& a, const EdgeCurve& b, bool followed, bool wrapped,
               double jointTol) {
    const auto near = [jointTol](const AcGePoint2d& p, const AcGePoint2d& q) {
        return vqcommon::IsSamePt(p, q, jointTol) != 0;
    };
    const CommonPoints found = FindCommonPoints(a, b, kMeetTol);
    for (int k = 0; k < found.count; ++k) {
        const AcGePoint2d& p = found.points[k];
        const bool atJoint = (followed && (near(p, a.End()) || near(p, b.Start()))) ||
                             (wrapped && (near(p, b.End()) || near(p, a.Start())));
        if (!atJoint) return true;
    }
    return false;
}

bool ChainMeetsItself(const std::vector<EdgeCurve>& edges, bool closed, double jointTol) {
    if (edges.size() < 2 || !std::all_of(edges.begin(), edges.end(), HasFiniteEnds)) return false;
    const ChainRules rules(edges, closed, jointTol);
    return ChainSweep(edges, rules).MeetsItself();
}

bool PolyMeetsItself(const VertexSpan& span) {
    if (EdgesShownApart(span)) return false;
    std::vector<EdgeCurve> edges;
    edges.reserve(span.EdgeCount());
    for (size_t i = 0; i < span.EdgeCount(); ++i) {
        EdgeCurve edge = span.Edge(i);
        if (!edge.IsNull()) edges.push_back(std::move(edge));
    }
    return ChainMeetsItself(edges, EndsWhereItStarts(span), vqcommon::kLibraryTolerance);
}

bool PolyMeetsItself(const PolyVertices& poly) {
    const std::vector<AcDbPolyline::Vertex> vertices = PackedVertices(poly);
    return PolyMeetsItself(VertexSpan{vertices.data(), vertices.size(), poly.closed});
}

}  // namespace cadbase
