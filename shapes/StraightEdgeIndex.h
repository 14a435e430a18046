#pragma once
// A spatial index of the straight edges of an outline that can overlap others, so that the
// overlap scan compares an edge only with edges that may lie on it instead of with every
// later edge.
//
// Two edges can overlap only when both are straight and of some length (HasDirection),
// parallel, and an end of one lies on the other's reaching curve. The index keeps every
// such edge under the grid cells that its reaching segment passes and under the bucket of
// its direction (an angle in [0, π)); the edges that can overlap a given one share one of
// its cells and lie in its direction's bucket or a neighbouring one. The grid works in the
// plane of the outline's normal. Should an edge stand steeply out of that plane, where
// directions do not carry over to the plane, every edge becomes a candidate of every other.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/ge/AcGeMatrix3d.h"

class CPolyline_BianInfo;

namespace vqshapes {

class StraightEdgeIndex {
  public:
    // Indexes the edges (ids are positions in `edges`, which must outlive the index) in the
    // plane of `normal` (the Z axis when it is zero).
    StraightEdgeIndex(const std::vector<CPolyline_BianInfo*>& edges, const AcGeVector3d& normal);

    // Indexes edge `id` again after its points moved. Its old places stay behind; they only
    // add candidates that the caller's own test rejects.
    void Update(int id);

    // Replaces `ids` with the ids of edges that may overlap edge `id` as it lies now,
    // ascending, each once; it may include `id` and edges no longer in the outline. None
    // when edge `id` has no direction.
    void Candidates(int id, std::vector<int>& ids);

  private:
    struct Cell {
        std::int64_t x;
        std::int64_t y;
        int bucket;
        bool operator==(const Cell& other) const {
            return x == other.x && y == other.y && bucket == other.bucket;
        }
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };
    // The reaching segment of an edge in the grid's plane.
    struct Reach {
        double x0, y0, x1, y1;
    };

    Reach ReachOf(const CPolyline_BianInfo& edge) const;
    // Whether the edge keeps its direction in the plane (false when it stands steeply out).
    bool LiesAlongPlane(const CPolyline_BianInfo& edge) const;
    int BucketOf(const Reach& reach) const;
    // The cells (bucket left 0) that the reaching segment passes, each once.
    void CellsOf(const Reach& reach, std::vector<Cell>& cells) const;
    void Insert(int id);

    const std::vector<CPolyline_BianInfo*>& m_edges;
    AcGeMatrix3d m_toPlane;
    double m_cellSize = 1.0;
    bool m_everyEdge = false;  // some edge stands out of the plane
    // Per cell and bucket the edges kept there, as a chain through m_entries (newest first):
    // one pool instead of a small array per cell.
    struct Entry {
        int id;
        int next;  // the entry kept there before, or -1
    };
    std::unordered_map<Cell, int, CellHash> m_heads;
    std::vector<Entry> m_entries;
    std::vector<unsigned> m_seen;  // per edge: the last query that listed it
    unsigned m_query = 0;
    std::vector<Cell> m_scratch;
};

}  // namespace vqshapes
