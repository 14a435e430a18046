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
// stays inside the range of a 32-bit integer whatever the tolerance.
constexpr double kLeastCellShare = 1e-9;
// No point lies farther than this many cell widths from the origin: more than the cells
// sized by kLeastCellShare reach, and less than 32-bit cell indices do.
constexpr double kMostCellsFromOrigin = 1.5e9;
// Cells are at least this many tolerances wide: a point has to look into a neighbouring cell
// only when it lies within the tolerance of that side, which few do.
constexpr double kTolerancesPerCell = 8.0;
// Cells are never narrower than this, so that the inverse of the width stays finite.
constexpr double kLeastCellWidth = 1e-300;
// Slack of the test for lying near a side of the cell, against the rounding of the cell
// index, relative to the cell's coordinates.
constexpr double kSideSlack = 1e-12;
// The steps between consecutive points sampled to size the cells: stretches of steps spread
// over the list.
constexpr int kSampledStretches = 8;
constexpr size_t kStepsPerStretch = 32;
// Cells this many typical steps wide hold a few points each; once the points compared pass
// kMostComparedPerPoint per point the list is crowded, and cells as narrow as the tolerance
// allows are taken instead.
constexpr double kStepsPerCell = 4.0;
constexpr size_t kMostComparedPerPoint = 16;
// How many runs ahead the entry of a run's cell is asked for.
constexpr size_t kRunsAhead = 64;
// Lists this short are compared pair by pair.
constexpr size_t kMostPairwise = 16;

template <int N>
using Coords = std::array<double, N>;

Coords<2> CoordsOf(const AcGePoint2d& p) { return {p.x, p.y}; }
Coords<3> CoordsOf(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

template <int N>
using Cell = std::array<std::int32_t, N>;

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

// The sides of a cell, and how near a point must lie to one to look across it: the
// tolerance, and a slack against the rounding of the cell index relative to the cell's
// coordinates.
template <int N>
struct CellSides {
    Coords<N> low;
    Coords<N> reach;
    double width;

    // The sides of the cell that a point of it lies within reach of: on each axis -1 (the
    // low side), 1 (the high one) or 0 in `lowSide` and `highSide`; true when there is any.
    bool Near(const Coords<N>& coords, std::array<int, N>& lowSide,
              std::array<int, N>& highSide) const {
        bool near = false;
        for (int k = 0; k < N; ++k) {
            const double fromLow = coords[k] - low[k];
            lowSide[k] = fromLow < reach[k] ? -1 : 0;
            highSide[k] = width - fromLow < reach[k] ? 1 : 0;
            near = near || lowSide[k] != 0 || highSide[k] != 0;
        }
        return near;
    }
    // Whether a point of the cell lies within reach of any side: what Near tells, sooner.
    bool AnyNear(const Coords<N>& coords) const {
        bool near = false;
        for (int k = 0; k < N; ++k) {
            const double fromMiddle = std::abs(coords[k] - low[k] - 0.5 * width);
            near = near || !(fromMiddle <= 0.5 * width - reach[k]);
        }
        return near;
    }
};

// A grid of cells, each point in the cell of its coordinates' floors in cell widths.
template <int N>
class Grid {
  public:
    explicit Grid(double width) : m_width(width), m_inverse(1.0 / width) {}

    double Width() const { return m_width; }
    // The floor of each coordinate in cell widths, for coordinates at most
    // kMostCellsFromOrigin cells from the origin. Any rounding of the quotient is met by the
    // slack of the cell's sides.
    Cell<N> CellOf(const Coords<N>& coords) const {
        Cell<N> cell;
        for (int k = 0; k < N; ++k) {
            const double quotient = coords[k] * m_inverse;
            cell[k] = static_cast<std::int32_t>(quotient);
            if (quotient < static_cast<double>(cell[k])) --cell[k];
        }
        return cell;
    }
    // The sides of the cell: how near to each a point of the cell must lie to look across.
    CellSides<N> SidesOf(const Cell<N>& cell, double tol) const {
        CellSides<N> sides;
        sides.width = m_width;
        for (int k = 0; k < N; ++k) {
            sides.low[k] = static_cast<double>(cell[k]) * m_width;
            const double farthest =
                std::max(std::abs(sides.low[k]), std::abs(sides.low[k] + m_width));
            sides.reach[k] = tol + kSideSlack * (farthest + m_width);
        }
        return sides;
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

// A hash of the cell whose lowest bits are the cell's place in its block of 64 cells (8 a
// side in the plane, 4 in space), so that a table of entries the hash indexes keeps the cells
// of a block side by side: runs that follow one another mostly find their entries in memory
// already read.
template <int N>
std::uint64_t BlockHash(const Cell<N>& cell) {
    constexpr int kBlockBits = 6 / N;
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    std::uint64_t inBlock = 0;
    for (std::int32_t c : cell) {
        h = (h ^ static_cast<std::uint64_t>(c >> kBlockBits)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        inBlock = inBlock << kBlockBits | static_cast<std::uint64_t>(c & ((1 << kBlockBits) - 1));
    }
    return h << (N * kBlockBits) | inBlock;
}

// The number of entries of a table for `cells` cells: a power of two, far more than the
// cells, so that few cells share an entry.
inline size_t EntriesFor(size_t cells) {
    constexpr size_t kEntriesPerCell = 32;
    size_t entries = 64;
    while (entries < kEntriesPerCell * cells) entries *= 2;
    return entries;
}

// A set of cells in one bit an entry, indexed by the cells' block hash: a cell outside it
// may seem to be in it, one inside always is.
template <int N>
class CellSet {
  public:
    // Room for about `cells` cells.
    explicit CellSet(size_t cells)
        : m_mask(EntriesFor(cells) - 1), m_bits(EntriesFor(cells) / 64, 0) {}
    explicit CellSet(const std::vector<Cell<N>>& cells) : CellSet(cells.size()) {
        for (const Cell<N>& cell : cells) Add(cell);
    }

    // Inserts the cell; whether it seemed to be in the set before.
    bool Add(const Cell<N>& cell) {
        const size_t entry = Entry(cell);
        std::uint64_t& word = m_bits[entry / 64];
        const std::uint64_t bit = std::uint64_t{1} << (entry % 64);
        const bool had = (word & bit) != 0;
        word |= bit;
        return had;
    }
    bool Has(const Cell<N>& cell) const {
        const size_t entry = Entry(cell);
        return (m_bits[entry / 64] >> (entry % 64) & 1) != 0;
    }
    // Asks for the cell's entry ahead of its use.
    void Prefetch(const Cell<N>& cell) const { __builtin_prefetch(&m_bits[Entry(cell) / 64]); }

  private:
    size_t Entry(const Cell<N>& cell) const { return BlockHash<N>(cell) & m_mask; }

    size_t m_mask;
    std::vector<std::uint64_t> m_bits;
};

// The middle step between consecutive finite points, of stretches of steps taken along the
// list: stretches rather than single steps, so that a list that repeats a pattern of steps
// (an arc's points, then a line's) shows all of its steps.
template <int N, class Point>
double TypicalStep(const Point* points, size_t count) {
    std::vector<double> steps;
    for (int stretch = 0; stretch < kSampledStretches; ++stretch) {
        const size_t from = 1 + count * static_cast<size_t>(stretch) / kSampledStretches;
        for (size_t i = from; i < std::min(count, from + kStepsPerStretch); ++i) {
            if (IsFinite<N>(CoordsOf(points[i - 1])) && IsFinite<N>(CoordsOf(points[i])))
                steps.push_back(points[i - 1].distanceTo(points[i]));
        }
    }
    if (steps.empty()) return 0.0;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// The search with cells of one width.
template <int N, class Point>
class LaterNeighbourSearch {
  public:
    LaterNeighbourSearch(const Point* points, size_t count, double tol, double width,
                         size_t mostCompared)
        : m_points(points),
          m_count(count),
          m_tol(tol),
          m_grid(width),
          m_mostCompared(mostCompared) {}

    // Fills `closer`; false when the points compared pass `mostCompared` first, or when a
    // coordinate is too large for cells this narrow.
    bool Search(std::vector<bool>& closer) {
        closer.assign(m_count, false);
        if (!TakeRuns(closer)) return false;
        std::vector<Cell<N>> needed;
        const std::vector<std::uint32_t> held = HeldOver(closer, needed);
        if (held.empty()) return true;
        SortRunsLookedInto(CellSet<N>(needed));
        for (std::uint32_t i : held) {
            const Coords<N> coords = CoordsOf(m_points[i]);
            const Cell<N> cell = m_grid.CellOf(coords);
            std::array<int, N> low{}, high{};
            closer[i] = CloserInCell(i, cell) ||
                        (m_grid.SidesOf(cell, m_tol).Near(coords, low, high) &&
                         AnyNeighbour<N>(cell, low, high, [&](const Cell<N>& near) {
                             return CloserInCell(i, near);
                         }));
            if (m_compared > m_mostCompared) return false;
        }
        return true;
    }

  private:
    // Whether a point of [from, end) lies closer than the tolerance to point i.
    bool CloserAmong(size_t i, size_t from, size_t end) {
        const Point& point = m_points[i];
        const double tol = m_tol;
        for (size_t j = from; j < end; ++j) {
            if (Closer<N>(point, m_points[j], tol)) {
                m_compared += j + 1 - from;
                return true;
            }
        }
        m_compared += end - from;
        return false;
    }

    // Splits the finite points into runs, and compares each point with the later points of
    // its own run while they are at hand. The points that find none there and lie near a side
    // of their cell are noted. False when a coordinate is too large for the cells.
    bool TakeRuns(std::vector<bool>& closer) {
        // Room for a run a point: memory that no run takes is never touched.
        m_runs.reserve(m_count);
        const double largest = kMostCellsFromOrigin * m_grid.Width();
        for (size_t i = 0; i < m_count; ++i) {
            const Coords<N> coords = CoordsOf(m_points[i]);
            bool within = true;
            for (double c : coords) within = within && std::abs(c) <= largest;
            if (!within) {
                if (IsFinite<N>(coords)) return false;
                continue;
            }
            const Cell<N> cell = m_grid.CellOf(coords);
            if (!m_runs.empty() && m_runs.back().end == i &&
                SameCell<N>(m_runs.back().cell, cell)) {
                ++m_runs.back().end;
                continue;
            }
            if (!m_runs.empty() && !CompareWithinRun(m_runs.back(), closer)) return false;
            m_runs.push_back(
                {cell, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
        }
        return m_runs.empty() || CompareWithinRun(m_runs.back(), closer);
    }
    bool CompareWithinRun(const Run<N>& run, std::vector<bool>& closer) {
        const CellSides<N> sides = m_grid.SidesOf(run.cell, m_tol);
        for (size_t i = run.first; i < run.end; ++i) {
            if (CloserAmong(i, i + 1, run.end))
                closer[i] = true;
            else if (sides.AnyNear(CoordsOf(m_points[i])))
                m_nearSide.push_back(static_cast<std::uint32_t>(i));
        }
        return m_compared <= m_mostCompared;
    }

    // The points that found no closer point in their run and that may find one in another:
    // those of a cell that may hold later runs, and those near a side of a cell that may hold
    // any. Walking the runs from the back, the set holds the cells of the later runs. The
    // cells the points look into go to `needed`.
    std::vector<std::uint32_t> HeldOver(const std::vector<bool>& closer,
                                        std::vector<Cell<N>>& needed) {
        std::vector<std::uint32_t> held;
        CellSet<N> later(m_runs.size());
        size_t nearBefore = m_nearSide.size();
        for (size_t r = m_runs.size(); r-- > 0;) {
            if (r >= kRunsAhead) later.Prefetch(m_runs[r - kRunsAhead].cell);
            const Run<N>& run = m_runs[r];
            const bool shared = later.Add(run.cell);
            if (shared) {
                needed.push_back(run.cell);
                for (size_t i = run.first; i < run.end; ++i)
                    if (!closer[i]) held.push_back(static_cast<std::uint32_t>(i));
            }
            // The points near a side were noted in the order of the runs.
            for (; nearBefore > 0 && m_nearSide[nearBefore - 1] >= run.first; --nearBefore) {
                const std::uint32_t i = m_nearSide[nearBefore - 1];
                std::array<int, N> low{}, high{};
                m_grid.SidesOf(run.cell, m_tol).Near(CoordsOf(m_points[i]), low, high);
                bool looks = false;
                AnyNeighbour<N>(run.cell, low, high, [&](const Cell<N>& near) {
                    if (later.Has(near)) {
                        needed.push_back(near);
                        looks = true;
                    }
                    return false;
                });
                if (looks && !shared) {
                    needed.push_back(run.cell);
                    held.push_back(i);
                }
            }
        }
        return held;
    }

    static bool Before(const Run<N>& a, const Run<N>& b) {
        return a.cell < b.cell || (SameCell<N>(a.cell, b.cell) && a.first < b.first);
    }
    // Keeps the runs of the needed cells, in the order of their cells and, within a cell, of
    // their points.
    void SortRunsLookedInto(const CellSet<N>& needed) {
        m_runs.erase(std::remove_if(m_runs.begin(), m_runs.end(),
                                    [&](const Run<N>& run) { return !needed.Has(run.cell); }),
                     m_runs.end());
        std::sort(m_runs.begin(), m_runs.end(), Before);
    }
    // Whether a run of the cell that starts after point i holds a point closer than the
    // tolerance to it. A run that starts at i or before ends before i unless it is i's own.
    bool CloserInCell(size_t i, const Cell<N>& cell) {
        const Run<N> key{cell, static_cast<std::uint32_t>(i + 1), 0};
        for (auto run = std::lower_bound(m_runs.begin(), m_runs.end(), key, Before);
             run != m_runs.end() && SameCell<N>(run->cell, cell); ++run) {
            if (CloserAmong(i, run->first, run->end)) return true;
        }
        return false;
    }

    const Point* m_points;
    size_t m_count;
    double m_tol;
    Grid<N> m_grid;
    size_t m_mostCompared;
    size_t m_compared = 0;
    std::vector<Run<N>> m_runs;
    // The points near a side of their cell that found no closer point in their run.
    std::vector<std::uint32_t> m_nearSide;
};

template <int N, class Point>
std::vector<bool> HasCloserLater(const Point* points, size_t count, double tol) {
    std::vector<bool> closer(count, false);
    if (!(tol > 0.0) || count < 2) return closer;
    if (count <= kMostPairwise) {
        for (size_t i = 0; i < count; ++i) {
            for (size_t j = i + 1; j < count && !closer[i]; ++j)
                closer[i] = Closer<N>(points[i], points[j], tol);
        }
        return closer;
    }

    // Cells sized to the steps fit most lists; a crowded list, or one whose coordinates are
    // too large for cells that narrow, takes cells as narrow as tolerance and coordinates
    // allow.
    const double least = std::max(kTolerancesPerCell * tol, kLeastCellWidth);
    const double typical = kStepsPerCell * TypicalStep<N>(points, count);
    if (typical > least &&
        LaterNeighbourSearch<N, Point>(points, count, tol, typical, kMostComparedPerPoint * count)
            .Search(closer))
        return closer;
    double largest = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const Coords<N> coords = CoordsOf(points[i]);
        if (!IsFinite<N>(coords)) continue;
        for (double c : coords) largest = std::max(largest, std::abs(c));
    }
    const double narrowest = std::max(least, largest * kLeastCellShare);
    LaterNeighbourSearch<N, Point>(points, count, tol, narrowest,
                                   std::numeric_limits<size_t>::max())
        .Search(closer);
    return closer;
}

template <int N, class Point>
void RemoveIfCloser(AcArray<Point>& points, double tol, int from) {
    from = std::clamp(from, 0, points.length());
    Point* const tail = points.asArrayPtr() + from;
    const size_t count = static_cast<size_t>(points.length() - from);
    const std::vector<bool> closer = HasCloserLater<N>(tail, count, tol);
    // Points before the first one removed stay where they are.
    size_t kept = 0;
    while (kept < count && !closer[kept]) ++kept;
    for (size_t i = kept; i < count; ++i) {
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
