#include "shapes/StraightEdgeIndex.h"

#include <algorithm>
#include <cmath>

#include "geometry/GeoAngles.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/RepairTolerances.h"
#include "shapes/StraightEdge.h"

namespace vqshapes {

namespace {

using VqFun::geo::kPi;

// Direction buckets over [0, π): each about 0.18°, far wider than the parallel tolerance,
// so parallel edges lie in one bucket or two neighbouring ones.
constexpr int kBuckets = 1024;

// Edges are indexed with this margin (mm) round their reaching segment: far more than the
// host's on-curve tolerance, so that rounding never keeps an edge out of a cell it touches.
constexpr double kCellMargin = 1e-3;

// An edge that keeps at least this share of its length in the plane keeps its direction
// there to within a few times the parallel tolerance.
constexpr double kAlongPlane = 0.5;

// The cell coordinate of a plane coordinate, kept inside the 64-bit range.
std::int64_t CellCoord(double value, double cellSize) {
    constexpr double kLimit = 4e18;
    return static_cast<std::int64_t>(std::clamp(std::floor(value / cellSize), -kLimit, kLimit));
}

}  // namespace

std::size_t StraightEdgeIndex::CellHash::operator()(const Cell& cell) const {
    std::uint64_t h = static_cast<std::uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(cell.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(cell.bucket) + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

StraightEdgeIndex::StraightEdgeIndex(const std::vector<CPolyline_BianInfo*>& edges,
                                     const AcGeVector3d& normal)
    : m_edges(edges),
      m_toPlane(AcGeMatrix3d::worldToPlane(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal)),
      m_seen(edges.size(), 0) {
    double totalLength = 0.0;
    int indexed = 0;
    for (const CPolyline_BianInfo* edge : m_edges) {
        if (!HasDirection(*edge)) continue;
        if (!LiesAlongPlane(*edge)) {
            m_everyEdge = true;
            break;
        }
        const Reach r = ReachOf(*edge);
        totalLength += std::hypot(r.x1 - r.x0, r.y1 - r.y0);
        ++indexed;
    }
    if (indexed == 0 || m_everyEdge) return;
    // Cells as long as the average reaching segment: an edge passes a few cells, and the
    // cells of all edges together grow with their number.
    m_cellSize = totalLength / indexed;
    if (!std::isfinite(m_cellSize) || !(m_cellSize > 0.0)) {
        m_everyEdge = true;
        return;
    }
    // An edge passes two or three cells on average.
    m_heads.reserve(3 * static_cast<size_t>(indexed));
    m_entries.reserve(4 * static_cast<size_t>(indexed));
    for (int id = 0; id < static_cast<int>(m_edges.size()) && !m_everyEdge; ++id) {
        if (HasDirection(*m_edges[id])) Insert(id);
    }
}

void StraightEdgeIndex::Update(int id) {
    const CPolyline_BianInfo& edge = *m_edges[id];
    if (m_everyEdge || !HasDirection(edge)) return;
    if (!LiesAlongPlane(edge)) {
        m_everyEdge = true;
        return;
    }
    Insert(id);
}

void StraightEdgeIndex::Candidates(int id, std::vector<int>& ids) {
    ids.clear();
    const CPolyline_BianInfo& edge = *m_edges[id];
    if (!HasDirection(edge)) return;
    if (m_everyEdge) {
        for (int other = 0; other < static_cast<int>(m_edges.size()); ++other) ids.push_back(other);
        return;
    }
    if (++m_query == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_query = 1;
    }
    const Reach reach = ReachOf(edge);
    const int bucket = BucketOf(reach);
    CellsOf(reach, m_scratch);
    for (Cell cell : m_scratch) {
        for (int step : {-1, 0, 1}) {
            cell.bucket = (bucket + step + kBuckets) % kBuckets;
            const auto found = m_heads.find(cell);
            if (found == m_heads.end()) continue;
            for (int e = found->second; e >= 0; e = m_entries[e].next) {
                const int other = m_entries[e].id;
                if (m_seen[other] == m_query) continue;
                m_seen[other] = m_query;
                ids.push_back(other);
            }
        }
    }
    std::sort(ids.begin(), ids.end());
}

StraightEdgeIndex::Reach StraightEdgeIndex::ReachOf(const CPolyline_BianInfo& edge) const {
    const AcGePoint3d start = m_toPlane * edge.GetStartPointInfo()->GetPointPt3d();
    const AcGePoint3d end = m_toPlane * edge.GetEndPointInfo()->GetPointPt3d();
    double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    dx = dx / length * kLineReach;
    dy = dy / length * kLineReach;
    return {start.x - dx, start.y - dy, end.x + dx, end.y + dy};
}

bool StraightEdgeIndex::LiesAlongPlane(const CPolyline_BianInfo& edge) const {
    const AcGeVector3d along = m_toPlane * (edge.GetEndPointInfo()->GetPointPt3d() -
                                            edge.GetStartPointInfo()->GetPointPt3d());
    return std::hypot(along.x, along.y) >= kAlongPlane * along.length();
}

int StraightEdgeIndex::BucketOf(const Reach& reach) const {
    double angle = std::atan2(reach.y1 - reach.y0, reach.x1 - reach.x0);
    if (angle < 0.0) angle += kPi;
    const int bucket = static_cast<int>(std::floor(angle / kPi * kBuckets));
    return std::clamp(bucket, 0, kBuckets - 1);
}

void StraightEdgeIndex::CellsOf(const Reach& reach, std::vector<Cell>& cells) const {
    cells.clear();
    const double length = std::hypot(reach.x1 - reach.x0, reach.y1 - reach.y0);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / m_cellSize)));
    for (int p = 0; p < pieces; ++p) {
        const double t0 = static_cast<double>(p) / pieces;
        const double t1 = static_cast<double>(p + 1) / pieces;
        const double ax = reach.x0 + (reach.x1 - reach.x0) * t0;
        const double ay = reach.y0 + (reach.y1 - reach.y0) * t0;
        const double bx = reach.x0 + (reach.x1 - reach.x0) * t1;
        const double by = reach.y0 + (reach.y1 - reach.y0) * t1;
        const std::int64_t x0 = CellCoord(std::min(ax, bx) - kCellMargin, m_cellSize);
        const std::int64_t x1 = CellCoord(std::max(ax, bx) + kCellMargin, m_cellSize);
        const std::int64_t y0 = CellCoord(std::min(ay, by) - kCellMargin, m_cellSize);
        const std::int64_t y1 = CellCoord(std::max(ay, by) + kCellMargin, m_cellSize);
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y) cells.push_back({x, y, 0});
    }
    std::sort(cells.begin(), cells.end(),
              [](const Cell& a, const Cell& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

void StraightEdgeIndex::Insert(int id) {
    const Reach reach = ReachOf(*m_edges[id]);
    // An edge far longer than all the others together (moved there by a cut) would fill
    // the grid; the index then gives up and lists every edge.
    const double length = std::hypot(reach.x1 - reach.x0, reach.y1 - reach.y0);
    if (!(length <= m_cellSize * (4.0 * static_cast<double>(m_edges.size()) + 4.0))) {
        m_everyEdge = true;
        return;
    }
    const int bucket = BucketOf(reach);
    CellsOf(reach, m_scratch);
    for (Cell cell : m_scratch) {
        cell.bucket = bucket;
        int& head = m_heads.try_emplace(cell, -1).first->second;
        m_entries.push_back({id, head});
        head = static_cast<int>(m_entries.size()) - 1;
    }
}

}  // namespace vqshapes
