#include "editing/LaterNeighbours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace VqFun {
namespace ent {
namespace {

// Cells are at least this fraction of the largest coordinate wide, so that every cell index
// stays far inside the range of a 64-bit integer whatever the tolerance.
constexpr double kLeastCellShare = 1e-9;
// Cells are made this much wider than the tolerance, so that two points closer than the
// tolerance never lie more than one cell apart after the rounding of the division.
constexpr double kCellMargin = 1e-6;

template <int N>
using Coords = std::array<double, N>;

Coords<2> CoordsOf(const AcGePoint2d& p) { return {p.x, p.y}; }
Coords<3> CoordsOf(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

template <int N>
using Cell = std::array<std::int64_t, N>;

template <int N>
struct CellHash {
    size_t operator()(const Cell<N>& cell) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::int64_t c : cell) {
            h ^= static_cast<std::uint64_t>(c) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        }
        return static_cast<size_t>(h);
    }
};

template <int N>
bool IsFinite(const Coords<N>& coords) {
    return std::all_of(coords.begin(), coords.end(), [](double c) { return std::isfinite(c); });
}

template <int N>
Cell<N> CellOf(const Coords<N>& coords, double width) {
    Cell<N> cell;
    for (int k = 0; k < N; ++k) cell[k] = static_cast<std::int64_t>(std::floor(coords[k] / width));
    return cell;
}

// Calls visit(neighbour) for the cell and every cell touching it, until visit returns true.
template <int N, class Visit>
bool AnyNeighbourCell(const Cell<N>& centre, Visit visit) {
    int steps = 1;
    for (int k = 0; k < N; ++k) steps *= 3;
    for (int step = 0; step < steps; ++step) {
        Cell<N> neighbour = centre;
        int rest = step;
        for (int k = 0; k < N; ++k, rest /= 3) neighbour[k] += rest % 3 - 1;
        if (visit(neighbour)) return true;
    }
    return false;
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
    const double width = std::max(tol, largest * kLeastCellShare) * (1.0 + kCellMargin);

    // Walking from the back, the grid holds exactly the later points; each cell keeps its
    // points as a chain through `next`, the earliest first.
    std::unordered_map<Cell<N>, int, CellHash<N>> firstInCell;
    firstInCell.reserve(static_cast<size_t>(count));
    std::vector<int> next(static_cast<size_t>(count), -1);
    for (int i = count - 1; i >= 0; --i) {
        const Coords<N> coords = CoordsOf(points[i]);
        if (!IsFinite<N>(coords)) continue;
        const Cell<N> cell = CellOf<N>(coords, width);
        closer[static_cast<size_t>(i)] = AnyNeighbourCell<N>(cell, [&](const Cell<N>& near) {
            const auto found = firstInCell.find(near);
            if (found == firstInCell.end()) return false;
            for (int j = found->second; j >= 0; j = next[static_cast<size_t>(j)]) {
                if (points[i].distanceTo(points[j]) < tol) return true;
            }
            return false;
        });
        const auto [slot, isNew] = firstInCell.try_emplace(cell, i);
        if (!isNew) {
            next[static_cast<size_t>(i)] = slot->second;
            slot->second = i;
        }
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
