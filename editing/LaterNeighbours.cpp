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
// Cells are at least this many tolerances wide: a point has to look into a neighbouring cell
// only when it lies within the tolerance of that side, which few do.
constexpr double kTolerancesPerCell = 8.0;
// Slack of the test for lying near a side of the cell, against the rounding of the cell
// index, relative to the coordinate.
constexpr double kSideSlack = 1e-12;
// The steps between consecutive points sampled to size the cells: runs of steps spread
// over the list.
constexpr int kSampledRuns = 8;
constexpr int kStepsPerRun = 32;
// Cells this many typical steps wide hold a few points each; once the points compared pass
// kMostComparedPerPoint per point the list is crowded, and cells as narrow as the tolerance
// allows are taken instead.
constexpr double kStepsPerCell = 4.0;
constexpr size_t kMostComparedPerPoint = 16;
constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

template <int N>
using Coords = std::array<double, N>;

Coords<2> CoordsOf(const AcGePoint2d& p) { return {p.x, p.y}; }
Coords<3> CoordsOf(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

template <int N>
using Cell = std::array<std::int64_t, N>;

template <int N>
bool SameCell(const Cell<N>& a, const Cell<N>& b) {
    for (int k = 0; k < N; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

// Points with a coordinate at least tol apart are not closer than tol: the rounded root of
// a rounded sum of squares is never below the largest term's root, for numbers whose squares
// keep clear of the smallest doubles.
constexpr double kLeastSquaredTol = 1e-150;

template <int N>
bool SurelyApart(const Coords<N>& a, const Coords<N>& b, double tol) {
    if (!(tol >= kLeastSquaredTol)) return false;
    for (int k = 0; k < N; ++k)
        if (std::abs(a[k] - b[k]) >= tol) return true;
    return false;
}

template <int N>
bool IsFinite(const Coords<N>& coords) {
    return std::all_of(coords.begin(), coords.end(), [](double c) { return std::isfinite(c); });
}

// The cells that hold points, each with its chain of points (through `next`, the earliest
// first) in a table of open addressing that keeps the cell beside its first point.
template <int N, class Point>
class CellTable {
  public:
    CellTable(const AcArray<Point>& points, double width)
        : m_points(points), m_width(width), m_next(static_cast<size_t>(points.length()), kEmpty) {
        // A few points share a cell: the table starts for a quarter as many cells as points,
        // and grows to stay at most half full.
        size_t slots = size_t{1} << (2 * N);
        while (slots < static_cast<size_t>(points.length()) / 4) slots *= 2;
        m_slots.assign(slots, Slot{});
    }

    Cell<N> CellOf(const Coords<N>& coords) const {
        Cell<N> cell;
        for (int k = 0; k < N; ++k) {
            // The floor, the quotient being far inside the range of the index.
            const double quotient = coords[k] / m_width;
            cell[k] = static_cast<std::int64_t>(quotient);
            if (quotient < static_cast<double>(cell[k])) --cell[k];
        }
        return cell;
    }
    double Width() const { return m_width; }
    size_t Compared() const { return m_compared; }

    // The first point of the cell's chain; kEmpty for a cell that holds none yet, whose slot
    // then takes the cell. The reference holds until the next Insert.
    std::uint32_t& Head(const Cell<N>& cell) {
        Slot& at = Find(cell);
        if (at.first == kEmpty) at.cell = cell;
        return at.first;
    }
    // Whether a point of the chain from `first` lies closer than tol to point i.
    bool AnyCloser(std::uint32_t first, int i, double tol) {
        for (std::uint32_t j = first; j != kEmpty; j = m_next[j]) {
            ++m_compared;
            const Point& other = m_points[static_cast<int>(j)];
            if (!SurelyApart<N>(CoordsOf(m_points[i]), CoordsOf(other), tol) &&
                m_points[i].distanceTo(other) < tol)
                return true;
        }
        return false;
    }
    void Insert(std::uint32_t& first, int i) {
        if (first == kEmpty) ++m_cells;
        m_next[static_cast<size_t>(i)] = first;
        first = static_cast<std::uint32_t>(i);
        if (2 * m_cells > m_slots.size()) Grow();
    }

  private:
    struct Slot {
        Cell<N> cell{};
        std::uint32_t first = kEmpty;
    };

    // The cell's slot, or the empty one where it would go. Blocks of 4 cells a side take
    // consecutive slots, so that points that follow one another along an outline mostly find
    // their cells in memory already read.
    Slot& Find(const Cell<N>& cell) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        size_t inBlock = 0;
        for (std::int64_t c : cell) {
            h = (h ^ static_cast<std::uint64_t>(c >> 2)) * 0xFF51AFD7ED558CCDull;
            inBlock = (inBlock << 2) | static_cast<size_t>(c & 3);
        }
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = (((h ^ (h >> 29)) << (2 * N)) | inBlock) & mask;;
             slot = (slot + 1) & mask) {
            Slot& at = m_slots[slot];
            if (at.first == kEmpty || SameCell<N>(at.cell, cell)) return at;
        }
    }
    void Grow() {
        std::vector<Slot> old(2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.first != kEmpty) Find(slot.cell) = slot;
    }

    const AcArray<Point>& m_points;
    double m_width;
    std::vector<std::uint32_t> m_next;
    std::vector<Slot> m_slots;
    size_t m_cells = 0;
    size_t m_compared = 0;
};

// The middle step between consecutive finite points, of runs of steps taken along the list:
// runs rather than single steps, so that a list that repeats a pattern of steps (an arc's
// points, then a line's) shows all of its steps.
template <int N, class Point>
double TypicalStep(const AcArray<Point>& points) {
    std::vector<double> steps;
    const int count = points.length();
    for (int run = 0; run < kSampledRuns; ++run) {
        const int from =
            1 + static_cast<int>(static_cast<std::int64_t>(count) * run / kSampledRuns);
        for (int i = from; i < std::min(count, from + kStepsPerRun); ++i) {
            if (IsFinite<N>(CoordsOf(points[i - 1])) && IsFinite<N>(CoordsOf(points[i])))
                steps.push_back(points[i - 1].distanceTo(points[i]));
        }
    }
    if (steps.empty()) return 0.0;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// Fills `closer` with cells of the given width; false when the points compared pass
// `mostCompared` first.
template <int N, class Point>
bool FindCloserLater(const AcArray<Point>& points, double tol, double width, size_t mostCompared,
                     std::vector<bool>& closer) {
    CellTable<N, Point> table(points, width);
    // Walking from the back, the table holds exactly the later points. A point looks into its
    // own cell and into the neighbours on the sides it lies within the tolerance of.
    for (int i = points.length() - 1; i >= 0; --i) {
        const Coords<N> coords = CoordsOf(points[i]);
        if (!IsFinite<N>(coords)) continue;
        const Cell<N> cell = table.CellOf(coords);
        std::array<int, N> low{}, high{};
        bool nearSide = false;
        for (int k = 0; k < N; ++k) {
            const double reach = tol + kSideSlack * (std::abs(coords[k]) + width);
            const double fromLow = coords[k] - static_cast<double>(cell[k]) * width;
            low[k] = fromLow < reach ? -1 : 0;
            high[k] = width - fromLow < reach ? 1 : 0;
            nearSide = nearSide || low[k] != 0 || high[k] != 0;
        }
        std::uint32_t& own = table.Head(cell);
        bool found = table.AnyCloser(own, i, tol);
        Cell<N> near = cell;
        // Every combination of the offsets low..high on each axis but the own cell's.
        const auto visit = [&](const auto& self, int axis) -> void {
            if (found) return;
            if (axis == N) {
                if (!SameCell<N>(near, cell)) found = table.AnyCloser(table.Head(near), i, tol);
                return;
            }
            for (int offset = low[axis]; offset <= high[axis]; ++offset) {
                near[axis] = cell[axis] + offset;
                self(self, axis + 1);
            }
            near[axis] = cell[axis];
        };
        if (nearSide) visit(visit, 0);
        closer[static_cast<size_t>(i)] = found;
        // Looking into other cells may have given the own cell's slot, while still empty, to
        // another cell: the own cell is then found again.
        table.Insert(nearSide ? table.Head(cell) : own, i);
        if (table.Compared() > mostCompared) return false;
    }
    return true;
}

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
    const double narrowest = std::max(kTolerancesPerCell * tol, largest * kLeastCellShare);
    const double typical = kStepsPerCell * TypicalStep<N>(points);
    if (typical > narrowest &&
        FindCloserLater<N>(points, tol, typical, kMostComparedPerPoint * static_cast<size_t>(count),
                           closer))
        return closer;
    FindCloserLater<N>(points, tol, narrowest, std::numeric_limits<size_t>::max(), closer);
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
