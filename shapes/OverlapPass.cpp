// The overlap pass of the outline repair. Edges are compared pairwise in list order, but
// only with the edges that the straight-edge index lists as possible overlaps: every other
// pair has overlap code 0 and would be passed over anyway. Cut edges are unlinked from a
// chain over their original positions (whose order cuts never change) and the array is
// re-built once at the end.

#include <algorithm>
#include <vector>

#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/RepairPasses.h"
#include "shapes/StraightEdgeIndex.h"
#include "support/logicdata/UIFunction.h"

namespace vqshapes {

namespace {

constexpr int kNone = -1;

class OverlapScan {
  public:
    OverlapScan(CArray<CPolyline_BianInfo*>& edges, const AcGeVector3d& normal, const AcGeTol& tol)
        : m_array(edges),
          m_edges(edges.begin(), edges.end()),
          m_next(m_edges.size()),
          m_prev(m_edges.size()),
          m_index(m_edges, normal),
          m_tol(tol) {
        const int n = static_cast<int>(m_edges.size());
        for (int k = 0; k < n; ++k) {
            m_next[k] = k + 1 < n ? k + 1 : kNone;
            m_prev[k] = k - 1;
        }
    }

    void Run() {
        for (int i = m_edges.empty() ? kNone : 0; i != kNone; i = m_next[i]) i = ScanEdge(i);
        m_array.RemoveAll();
        for (CPolyline_BianInfo* edge : m_edges) {
            if (edge != nullptr) m_array.Add(edge);
        }
    }

  private:
    // Compares edge i with the edges after it and makes the cuts they call for. Returns the
    // edge whose successor the scan goes on with.
    int ScanEdge(int i) {
        m_index.Candidates(i, m_candidates);
        int j = m_next[i];
        while (j != kNone) {
            int code = 0;
            j = FirstOverlap(i, j, code);
            if (j == kNone) break;
            const bool before = code == 1 || code == 3 || code == 4;
            const bool after = code == 2 || code == 3 || code == 5;
            const int first = before ? m_prev[i] : i;
            const int last = after ? m_next[j] : j;
            if (first == kNone || last == kNone) {
                j = m_next[j];
                continue;
            }
            AcGePoint3d crossing;
            if (code == 1 || code == 2) {
                AcGePoint3dArray crossings;
                m_edges[first]->intersectWith(m_edges[last], crossings, m_tol);
                if (crossings.length() != 1) {
                    UIFunction::VQMessageBox(L"处理出现未知情况!", L"", UIFunction::kStyleOk);
                    return i;
                }
                crossing = crossings[0];
            }
            // For code 1 the cut itself starts the later edge at edge i's start, which lies on
            // its line where the two cross.
            if (code == 2) MoveEnd(first, crossing);
            const int cut = CutBetween(first, last);
            if (code == 2) MoveStart(last, crossing);
            // The scan goes on from the earlier edge, at the position after the one the later
            // edge had before the cut.
            i = first;
            m_index.Candidates(i, m_candidates);
            j = Skip(last, cut + 1);
        }
        return i;
    }

    // The first edge from j on that overlaps edge i with a code other than 0 and 6, or
    // kNone. Only the candidates of edge i can overlap it.
    int FirstOverlap(int i, int j, int& code) const {
        for (auto k = std::lower_bound(m_candidates.begin(), m_candidates.end(), j);
             k != m_candidates.end(); ++k) {
            if (m_edges[*k] == nullptr) continue;
            code = m_edges[i]->IsOverlap(m_edges[*k]);
            if (code != 0 && code != 6) return *k;
        }
        return kNone;
    }

    // Removes every edge strictly between `first` and `last`; `last` then starts where the
    // first edge removed started, as it would after removing them one by one from the back.
    // Returns how many were removed.
    int CutBetween(int first, int last) {
        int removed = 0;
        const int firstCut = m_next[first];
        if (firstCut != last) MoveStart(last, StartOf(firstCut));
        for (int k = firstCut; k != last; k = m_next[k]) {
            delete m_edges[k];
            m_edges[k] = nullptr;
            ++removed;
        }
        m_next[first] = last;
        m_prev[last] = first;
        return removed;
    }

    // The edge `steps` edges after `from`, or kNone.
    int Skip(int from, int steps) const {
        int k = from;
        for (int s = 0; s < steps && k != kNone; ++s) k = m_next[k];
        return k;
    }

    AcGePoint3d StartOf(int k) const { return m_edges[k]->GetStartPointInfo()->GetPointPt3d(); }

    void MoveStart(int k, const AcGePoint3d& point) {
        m_edges[k]->GetStartPointInfo()->SetPointPt3d(point);
        Moved(k);
    }

    void MoveEnd(int k, const AcGePoint3d& point) {
        m_edges[k]->GetEndPointInfo()->SetPointPt3d(point);
        Moved(k);
    }

    void Moved(int k) {
        m_edges[k]->ClearCurve3d();
        m_index.Update(k);
    }

    CArray<CPolyline_BianInfo*>& m_array;
    std::vector<CPolyline_BianInfo*> m_edges;  // by original position; null once cut
    std::vector<int> m_next;
    std::vector<int> m_prev;
    StraightEdgeIndex m_index;
    std::vector<int> m_candidates;  // of the edge being scanned
    AcGeTol m_tol;
};

}  // namespace

void RemoveOverlaps(CArray<CPolyline_BianInfo*>& edges, const AcGeVector3d& normal,
                    const AcGeTol& tol) {
    OverlapScan(edges, normal, tol).Run();
}

}  // namespace vqshapes
