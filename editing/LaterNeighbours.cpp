#include "editing/LaterNeighbours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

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
constexpr size_t kStepsPerRun = 32;
// Cells this many typical steps wide hold a few points each; once the points compared pass
// kMostComparedPerPoint per point the list is crowded, and cells as narrow as the tolerance
// allows are taken instead.
constexpr double kStepsPerCell = 4.0;
constexpr size_t kMostComparedPerPoint = 16;
// How many runs ahead the cell counts are asked for.
constexpr size_t kRunsAhead = 16;
// Lists this short are compared pair by pair.
constexpr size_t kMostPairwise = 16;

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

template <int N, class Point>
bool Closer(const Point& a, const Point& b, double tol) {
    return !SurelyApart<N>(CoordsOf(a), CoordsOf(b), tol) && a.distanceTo(b) < tol;
}

template <int N>
bool IsFinite(const Coords<N>& coords) {
    return std::all_of(coords.begin(), coords.end(), [](double c) { return std::isfinite(c); });
}

// A grid of cells, each point in the cell of its coordinates' floors in cell widths.
template <int N>
class Grid {
  public:
    explicit Grid(double width) : m_width(width), m_inverse(1.0 / width) {}

    double Width() const { return m_width; }
    // The floor of each coordinate in cell widths, the quotients being far inside the range
    // of the index. Any rounding of the quotient is met by the slack of NearSides.
    Cell<N> CellOf(const Coords<N>& coords) const {
        Cell<N> cell;
        for (int k = 0; k < N; ++k) {
            const double quotient = coords[k] * m_inverse;
            cell[k] = static_cast<std::int64_t>(quotient);
            if (quotient < static_cast<double>(cell[k])) --cell[k];
        }
        return cell;
    }
    // The sides of the cell that the point lies within `tol` of: on each axis -1 (the low
    // side), 1 (the high one) or 0 in `low` and `high`; true when there is any.
    bool NearSides(const Coords<N>& coords, const Cell<N>& cell, double tol,
                   std::array<int, N>& low, std::array<int, N>& high) const {
        bool near = false;
        for (int k = 0; k < N; ++k) {
            const double reach = tol + kSideSlack * (std::abs(coords[k]) + m_width);
            const double fromLow = coords[k] - static_cast<double>(cell[k]) * m_width;
            low[k] = fromLow < reach ? -1 : 0;
            high[k] = m_width - fromLow < reach ? 1 : 0;
            near = near || low[k] != 0 || high[k] != 0;
        }
        return near;
    }

  private:
    double m_width;
    double m_inverse;
};

// Calls visit(cell) for every cell whose index differs from `cell` by low..high on each axis,
// but `cell` itself, until a call returns true; true then.
template <int N, class Visit>
bool AnyNeighbour(const Cell<N>& cell, const std::array<int, N>& low,
                  const std::array<int, N>& high, Visit visit) {
    Cell<N> near = cell;
    const auto step = [&](const auto& self, int axis) -> bool {
        if (axis == N) return !SameCell<N>(near, cell) && visit(near);
        for (int offset = low[axis]; offset <= high[axis]; ++offset) {
            near[axis] = cell[axis] + offset;
            if (self(self, axis + 1)) return true;
        }
        near[axis] = cell[axis];
        return false;
    };
    return step(step, 0);
}

// Consecutive points of one cell: points [first, end) of the list.
template <int N>
struct Run {
    Cell<N> cell;
    std::uint32_t first;
    std::uint32_t end;
};

// For each cell, whether one run or more than one lies in it, kept in a table of two bits a
// cell far larger than the number of runs and indexed by a hash of the cell, so that it stays
// in the cache. Cells of one entry may seem to hold more runs than they do, never fewer.
template <int N>
class RunCounts {
  public:
    explicit RunCounts(size_t runs) {
        size_t entries = 64;
        while (entries < kEntriesPerRun * runs) entries *= 2;
        m_mask = entries - 1;
        m_counts.assign(entries / 32, 0);
        m_needed.assign(entries / 64, 0);
    }

    void Add(const Cell<N>& cell) {
        const size_t entry = Entry(cell);
        std::uint64_t& word = m_counts[entry / 32];
        const std::uint64_t seen = std::uint64_t{1} << (2 * (entry % 32));
        word |= (word & seen) << 1 | seen;
    }
    // Asks for the cell's entry ahead of its use: the entries of consecutive runs lie far
    // apart.
    void Prefetch(const Cell<N>& cell) const { __builtin_prefetch(&m_counts[Entry(cell) / 32]); }
    bool Holds(const Cell<N>& cell) const { return Count(cell) != 0; }
    bool HoldsMore(const Cell<N>& cell) const { return Count(cell) > 1; }
    // Marks the cell as one whose runs are looked at one by one.
    void Need(const Cell<N>& cell) {
        const size_t entry = Entry(cell);
        m_needed[entry / 64] |= std::uint64_t{1} << (entry % 64);
    }
    bool Needed(const Cell<N>& cell) const {
        const size_t entry = Entry(cell);
        return (m_needed[entry / 64] >> (entry % 64) & 1) != 0;
    }

  private:
    static constexpr size_t kEntriesPerRun = 32;

    size_t Entry(const Cell<N>& cell) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::int64_t c : cell) {
            h = (h ^ static_cast<std::uint64_t>(c)) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        return static_cast<size_t>(h) & m_mask;
    }
    unsigned Count(const Cell<N>& cell) const {
        const size_t entry = Entry(cell);
        return static_cast<unsigned>(m_counts[entry / 32] >> (2 * (entry % 32)) & 3);
    }

    size_t m_mask = 0;
    std::vector<std::uint64_t> m_counts;
    std::vector<std::uint64_t> m_needed;
};

// The middle step between consecutive finite points, of runs of steps taken along the list:
// runs rather than single steps, so that a list that repeats a pattern of steps (an arc's
// points, then a line's) shows all of its steps.
template <int N, class Point>
double TypicalStep(const Point* points, size_t count) {
    std::vector<double> steps;
    for (int run = 0; run < kSampledRuns; ++run) {
        const size_t from = 1 + count * static_cast<size_t>(run) / kSampledRuns;
        for (size_t i = from; i < std::min(count, from + kStepsPerRun); ++i) {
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
bool FindCloserLater(const Point* points, size_t count, double tol, double width,
                     size_t mostCompared, std::vector<bool>& closer) {
    const Grid<N> grid(width);
    size_t compared = 0;
    // Whether a point of [from, end) lies closer than tol to point i.
    const auto closerAmong = [&](size_t i, size_t from, size_t end) {
        for (size_t j = from; j < end; ++j) {
            ++compared;
            if (Closer<N>(points[i], points[j], tol)) return true;
        }
        return false;
    };

    std::vector<Run<N>> runs;
    for (size_t i = 0; i < count; ++i) {
        const Coords<N> coords = CoordsOf(points[i]);
        if (!IsFinite<N>(coords)) continue;
        const Cell<N> cell = grid.CellOf(coords);
        if (!runs.empty() && runs.back().end == i && SameCell<N>(runs.back().cell, cell)) {
            ++runs.back().end;
        } else {
            runs.push_back(
                {cell, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
        }
    }
    RunCounts<N> counts(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r + kRunsAhead < runs.size()) counts.Prefetch(runs[r + kRunsAhead].cell);
        counts.Add(runs[r].cell);
    }

    // A point is compared with the later points of its own run first. Only one that finds
    // none there, and whose cell may hold other runs or that lies near a side of a cell that
    // may hold any, is held over for the other runs of those cells.
    std::vector<std::uint32_t> held;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r + kRunsAhead < runs.size()) counts.Prefetch(runs[r + kRunsAhead].cell);
        const Run<N>& run = runs[r];
        const bool shared = counts.HoldsMore(run.cell);
        for (size_t i = run.first; i < run.end; ++i) {
            if (closerAmong(i, i + 1, run.end)) {
                closer[i] = true;
                continue;
            }
            std::array<int, N> low{}, high{};
            bool hold = shared;
            if (grid.NearSides(CoordsOf(points[i]), run.cell, tol, low, high)) {
                AnyNeighbour<N>(run.cell, low, high, [&](const Cell<N>& near) {
                    if (counts.Holds(near)) {
                        counts.Need(near);
                        hold = true;
                    }
                    return false;
                });
            }
            if (!hold) continue;
            counts.Need(run.cell);
            held.push_back(static_cast<std::uint32_t>(i));
        }
        if (compared > mostCompared) return false;
    }
    if (held.empty()) return true;

    // The runs of the cells that the held points look into, in the order of their cells and,
    // within a cell, of their points.
    std::vector<Run<N>> looked;
    for (const Run<N>& run : runs)
        if (counts.Needed(run.cell)) looked.push_back(run);
    const auto before = [](const Run<N>& a, const Run<N>& b) {
        return a.cell < b.cell || (SameCell<N>(a.cell, b.cell) && a.first < b.first);
    };
    std::sort(looked.begin(), looked.end(), before);
    // Whether a run of the cell that starts after point i holds a point closer than tol to
    // it. A run that starts at i or before ends before i unless it is i's own.
    const auto closerInCell = [&](size_t i, const Cell<N>& cell) {
        const Run<N> key{cell, static_cast<std::uint32_t>(i + 1), 0};
        for (auto run = std::lower_bound(looked.begin(), looked.end(), key, before);
             run != looked.end() && SameCell<N>(run->cell, cell); ++run) {
            if (closerAmong(i, run->first, run->end)) return true;
        }
        return false;
    };
    for (std::uint32_t i : held) {
        const Coords<N> coords = CoordsOf(points[i]);
        const Cell<N> cell = grid.CellOf(coords);
        std::array<int, N> low{}, high{};
        closer[i] = closerInCell(i, cell) ||
                    (grid.NearSides(coords, cell, tol, low, high) &&
                     AnyNeighbour<N>(cell, low, high,
                                     [&](const Cell<N>& near) { return closerInCell(i, near); }));
        if (compared > mostCompared) return false;
    }
    return true;
}

template <int N, class Point>
std::vector<bool> HasCloserLater(const Point* points, size_t count, double tol) {
    std::vector<bool> closer(count, false);
    if (!(tol > 0.0) || count < 2) return closer;
    if (count <= kMostPairwise) {
        for (size_t i = 0; i < count; ++i) {
            for (size_t j = i + 1; j < count && !closer[i]; ++j)
                closer[i] = IsFinite<N>(CoordsOf(points[i])) && IsFinite<N>(CoordsOf(points[j])) &&
                            Closer<N>(points[i], points[j], tol);
        }
        return closer;
    }

    double largest = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const Coords<N> coords = CoordsOf(points[i]);
        if (!IsFinite<N>(coords)) continue;
        for (double c : coords) largest = std::max(largest, std::abs(c));
    }
    const double narrowest = std::max(kTolerancesPerCell * tol, largest * kLeastCellShare);
    const double typical = kStepsPerCell * TypicalStep<N>(points, count);
    if (typical > narrowest &&
        FindCloserLater<N>(points, count, tol, typical, kMostComparedPerPoint * count, closer))
        return closer;
    FindCloserLater<N>(points, count, tol, narrowest, std::numeric_limits<size_t>::max(), closer);
    return closer;
}

template <int N, class Point>
void RemoveIfCloser(AcArray<Point>& points, double tol, int from) {
    from = std::clamp(from, 0, points.length());
    Point* const tail = points.asArrayPtr() + from;
    const size_t count = static_cast<size_t>(points.length() - from);
    const std::vector<bool> closer = HasCloserLater<N>(tail, count, tol);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!closer[i]) tail[kept++] = tail[i];
    }
    points.setLogicalLength(from + static_cast<int>(kept));
}

}  // namespace

void RemoveIfCloserLater(AcGePoint2dArray& points, double tol, int from) {
    RemoveIfCloser<2>(points, tol, from);
}

void RemoveIfCloserLater(AcGePoint3dArray& points, double tol, int from) {
    RemoveIfCloser<3>(points, tol, from);
}

}  // namespace ent
}  // namespace VqFun
