#include "editing/LaterNeighbours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace VqFun {
namespace ent {
namespace {

// Cells are at least this fraction of the largest coordinate wide, so that every cell index
// stays far inside the range of a 64-bit integer whatever the tolerance.
constexpr double kLeastCellShare = 1e-9;
// Cells are this many tolerances wide: a point has to look into a neighbouring cell only
// when it lies within the tolerance of that side, which few do.
constexpr double kTolerancesPerCell = 8.0;
// Slack of the test for lying near a side of the cell, against the rounding of the cell
// index, relative to the coordinate.
constexpr double kSideSlack = 1e-12;
constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

template <int N>
using Coords = std::array<double, N>;

Coords<2> CoordsOf(const AcGePoint2d& p) { return {p.x, p.y}; }
Coords<3> CoordsOf(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

template <int N>
using Cell = std::array<std::int64_t, N>;

template <int N>
bool IsFinite(const Coords<N>& coords) {
    return std::all_of(coords.begin(), coords.end(), [](double c) { return std::isfinite(c); });
}

// The cells that hold points, each with its chain of points (through `next`, the earliest
// first) in a table of open addressing: a slot holds the first point of its cell, whose
// coordinates give the cell back.
template <int N, class Point>
class CellTable {
  public:
    CellTable(const AcArray<Point>& points, double width)
        : m_points(points), m_width(width), m_next(static_cast<size_t>(points.length()), kEmpty) {
        size_t slots = 16;
        while (slots < 2 * static_cast<size_t>(points.length())) slots *= 2;
        m_slots.assign(slots, kEmpty);
    }

    Cell<N> CellOf(const Coords<N>& coords) const {
        Cell<N> cell;
        for (int k = 0; k < N; ++k)
            cell[k] = static_cast<std::int64_t>(std::floor(coords[k] / m_width));
        return cell;
    }
    double Width() const { return m_width; }

    // The slot of the cell: the one holding it, or the empty one where it would go.
    std::uint32_t& Slot(const Cell<N>& cell) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::int64_t c : cell) h = (h ^ static_cast<std::uint64_t>(c)) * 0xFF51AFD7ED558CCDull;
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = (h ^ (h >> 29)) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t first = m_slots[slot];
            if (first == kEmpty || CellOf(CoordsOf(m_points[static_cast<int>(first)])) == cell)
                return m_slots[slot];
        }
    }
    // Whether a point of the cell lies closer than tol to point i.
    bool AnyCloser(const Cell<N>& cell, int i, double tol) {
        for (std::uint32_t j = Slot(cell); j != kEmpty; j = m_next[j])
            if (m_points[i].distanceTo(m_points[static_cast<int>(j)]) < tol) return true;
        return false;
    }
    void Insert(const Cell<N>& cell, int i) {
        std::uint32_t& first = Slot(cell);
        m_next[static_cast<size_t>(i)] = first;
        first = static_cast<std::uint32_t>(i);
    }

  private:
    const AcArray<Point>& m_points;
    double m_width;
    std::vector<std::uint32_t> m_next;
    std::vector<std::uint32_t> m_slots;
};

template <int N, class Point>
std::vector<bool> HasCloserLater(const AcArray<Point>& points, double tol) {
    const int count = points.length();
    std::vector<bool> closer(static_cast<size_t>(count), false);
    if (!(tol > 0.0) || count < 2) return closer;

    double largest = 0.0;
    for (const Point& point : points) {
        const Coords<N> coords = CoordsOf(point);
        if (!IsFinite<N>(coords)) continue;
        for (double c : coords) largest = std::max(largest, std::abs(c));
    }
    const double width = std::max(kTolerancesPerCell * tol, largest * kLeastCellShare);
    CellTable<N, Point> table(points, width);

    // Walking from the back, the table holds exactly the later points. A point looks into its
    // own cell and into the neighbours on the sides it lies within the tolerance of.
    for (int i = count - 1; i >= 0; --i) {
        const Coords<N> coords = CoordsOf(points[i]);
        if (!IsFinite<N>(coords)) continue;
        const Cell<N> cell = table.CellOf(coords);
        std::array<int, N> low{}, high{};
        for (int k = 0; k < N; ++k) {
            const double reach = tol + kSideSlack * (std::abs(coords[k]) + width);
            const double fromLow = coords[k] - static_cast<double>(cell[k]) * width;
            low[k] = fromLow < reach ? -1 : 0;
            high[k] = width - fromLow < reach ? 1 : 0;
        }
        bool found = false;
        Cell<N> near = cell;
        // Every combination of the offsets low..high on each axis.
        const auto visit = [&](const auto& self, int axis) -> void {
            if (found) return;
            if (axis == N) {
                found = table.AnyCloser(near, i, tol);
                return;
            }
            for (int offset = low[axis]; offset <= high[axis]; ++offset) {
                near[axis] = cell[axis] + offset;
                self(self, axis + 1);
            }
            near[axis] = cell[axis];
        };
        visit(visit, 0);
        closer[static_cast<size_t>(i)] = found;
        table.Insert(cell, i);
    }
    return closer;
}

}  // namespace

std::vector<bool> HasCloserLaterPoint(const AcGePoint2dArray& points, double tol) {
    return HasCloserLater<2>(points, tol);
}

std::vector<bool> HasCloserLaterPoint(const AcGePoint3dArray& points, double tol) {
    return HasCloserLater<3>(points, tol);
}

}  // namespace ent
}  // namespace VqFun
