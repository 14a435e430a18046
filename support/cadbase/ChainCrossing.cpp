#include "support/cadbase/ChainCrossing.h"

#include <utility>

#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

constexpr int kLeafSize = 8;
constexpr double kMeetTol = vqcommon::kLibraryTolerance;

struct Node {
    Box2d box;
    int first = 0;  // edges [first, last)
    int last = 0;
    int left = -1;  // children, or -1 for a leaf
    int right = -1;

    bool IsLeaf() const { return left < 0; }
};

class ChainTree {
  public:
    ChainTree(const std::vector<EdgeCurve>& edges, bool closed, double jointTol)
        : m_edges(edges), m_closed(closed), m_jointTol(jointTol) {
        m_nodes.reserve(2 * edges.size() / kLeafSize + 2);
        Build(0, static_cast<int>(edges.size()));
    }

    bool MeetsItself() const {
        std::vector<std::pair<int, int>> pending{{0, 0}};
        while (!pending.empty()) {
            const auto [a, b] = pending.back();
            pending.pop_back();
            const Node& na = m_nodes[static_cast<size_t>(a)];
            const Node& nb = m_nodes[static_cast<size_t>(b)];
            if (a == b) {
                if (na.IsLeaf()) {
                    if (LeavesMeet(na, nb)) return true;
                    continue;
                }
                pending.emplace_back(na.left, na.left);
                pending.emplace_back(na.right, na.right);
                pending.emplace_back(na.left, na.right);
                continue;
            }
            if (!na.box.Overlaps(nb.box, kMeetTol)) continue;
            if (na.IsLeaf() && nb.IsLeaf()) {
                if (LeavesMeet(na, nb)) return true;
                continue;
            }
            // Open up the larger group (or the one that is not a leaf).
            const bool splitA =
                nb.IsLeaf() || (!na.IsLeaf() && na.last - na.first >= nb.last - nb.first);
            if (splitA) {
                pending.emplace_back(na.left, b);
                pending.emplace_back(na.right, b);
            } else {
                pending.emplace_back(a, nb.left);
                pending.emplace_back(a, nb.right);
            }
        }
        return false;
    }

  private:
    int Build(int first, int last) {
        const int index = static_cast<int>(m_nodes.size());
        m_nodes.push_back(Node{m_edges[static_cast<size_t>(first)].Box(), first, last});
        if (last - first <= kLeafSize) {
            for (int i = first + 1; i < last; ++i)
                m_nodes[static_cast<size_t>(index)].box.Include(
                    m_edges[static_cast<size_t>(i)].Box());
            return index;
        }
        const int middle = first + (last - first) / 2;
        const int left = Build(first, middle);
        const int right = Build(middle, last);
        Node& node = m_nodes[static_cast<size_t>(index)];
        node.left = left;
        node.right = right;
        node.box = m_nodes[static_cast<size_t>(left)].box;
        node.box.Include(m_nodes[static_cast<size_t>(right)].box);
        return index;
    }

    bool LeavesMeet(const Node& a, const Node& b) const {
        for (int i = a.first; i < a.last; ++i)
            for (int j = (&a == &b ? i + 1 : b.first); j < b.last; ++j)
                if (EdgesMeet(i < j ? i : j, i < j ? j : i)) return true;
        return false;
    }

    // i < j.
    bool EdgesMeet(int i, int j) const {
        const EdgeCurve& a = m_edges[static_cast<size_t>(i)];
        const EdgeCurve& b = m_edges[static_cast<size_t>(j)];
        const CommonPoints found = FindCommonPoints(a, b, kMeetTol);
        if (found.count == 0) return false;
        const int n = static_cast<int>(m_edges.size());
        const bool followed = j == i + 1;
        const bool wrapped = m_closed && i == 0 && j == n - 1;
        for (int k = 0; k < found.count; ++k) {
            const AcGePoint2d& p = found.points[k];
            const bool atJoint = (followed && (vqcommon::IsSamePt(p, a.End(), m_jointTol) ||
                                               vqcommon::IsSamePt(p, b.Start(), m_jointTol))) ||
                                 (wrapped && (vqcommon::IsSamePt(p, b.End(), m_jointTol) ||
                                              vqcommon::IsSamePt(p, a.Start(), m_jointTol)));
            if (!atJoint) return true;
        }
        return false;
    }

    const std::vector<EdgeCurve>& m_edges;
    bool m_closed;
    double m_jointTol;
    std::vector<Node> m_nodes;
};

}  // namespace

bool ChainMeetsItself(const std::vector<EdgeCurve>& edges, bool closed, double jointTol) {
    if (edges.size() < 2) return false;
    return ChainTree(edges, closed, jointTol).MeetsItself();
}

bool PolyMeetsItself(const PolyVertices& poly) {
    std::vector<EdgeCurve> edges;
    edges.reserve(static_cast<size_t>(poly.EdgeCount()));
    for (int i = 0; i < poly.EdgeCount(); ++i) {
        EdgeCurve edge = poly.Edge(i);
        if (!edge.IsNull()) edges.push_back(std::move(edge));
    }
    return ChainMeetsItself(edges, EndsWhereItStarts(poly), vqcommon::kLibraryTolerance);
}

}  // namespace cadbase
