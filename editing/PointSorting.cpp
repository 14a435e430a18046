/*
 * Each sort here computes one number per point, turns those numbers into a permutation of
 * positions, and rebuilds the list in that order. All keys are computed before a list is touched,
 * so a sort that cannot find a key returns 0 with its input as it was. Because the permutation is
 * separate from the points, it can also be applied to a second array that runs parallel to them.
 */
#include "editing/PointSorting.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "editing/CurveParameters.h"
#include "host/ge/AcGeLinearEnt3d.h"
#include "host/ge/GeMath.h"
#include "support/cadbase/GeBorder.h"

namespace VqFun {
namespace ent {
namespace {

// The order in which an exchange sort that swaps neighbours only when the first key is
// strictly greater leaves the points: a stable ascending order. A key that is not a number
// compares with nothing, so such a point stays where it is and nothing passes it; the runs
// between such points are sorted on their own.
std::vector<int> AscendingOrder(const std::vector<double>& keys) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    const auto byKey = [&keys](int a, int b) { return keys[a] < keys[b]; };
    auto runStart = order.begin();
    while (runStart != order.end()) {
        // std::stable_sort needs a consistent ordering, which a NaN key would break, so each run
        // ends just before one. Keys 3, 1, NaN, 2, 0 give the order 1, 0, 2, 4, 3.
        const auto runEnd =
            std::find_if(runStart, order.end(), [&keys](int i) { return std::isnan(keys[i]); });
        std::stable_sort(runStart, runEnd, byKey);
        // Steps over the NaN, which keeps its position; at the end there is nothing to step over,
        // and adding 1 would leave the vector.
        runStart = runEnd == order.end() ? runEnd : runEnd + 1;
    }
    return order;
}

// order[k] is the old position of the item that ends up at k. The result is built in a second
// array because writing into `items` directly would overwrite entries still to be read.
template <class T>
void Reorder(AcArray<T>& items, const std::vector<int>& order) {
    AcArray<T> sorted(items.length());
    for (int index : order) sorted.append(items[index]);
    items = sorted;
}

template <class KeyOf>
std::vector<double> KeysOf(const AcGePoint3dArray& points, KeyOf keyOf) {
    std::vector<double> keys;
    keys.reserve(static_cast<size_t>(points.length()));
    for (const AcGePoint3d& point : points) keys.push_back(keyOf(point));
    return keys;
}

// Parameters of every point, false when one cannot be found.
template <class ParamOf>
bool ParamsOf(const AcGePoint3dArray& points, ParamOf paramOf, std::vector<double>& params) {
    params.clear();
    params.reserve(static_cast<size_t>(points.length()));
    for (const AcGePoint3d& point : points) {
        double param = 0.0;
        // `params` is then only partly filled; the callers drop it and return 0.
        if (!paramOf(point, param)) return false;
        params.push_back(param);
    }
    return true;
}

// The size of a key is the full distance from the first point, not its projection on `direction`:
// along +X, an offset of (3, 4, 0) gives 5 and (-3, 4, 0) gives -5. An exact right angle counts as
// positive. The list must not be empty, which the callers ensure by returning early for fewer than
// two points.
std::vector<double> SignedDistancesAlong(const AcGePoint3dArray& points,
                                         const AcGeVector3d& direction) {
    const AcGePoint3d first = points.first();
    return KeysOf(points, [&](const AcGePoint3d& point) {
        const AcGeVector3d offset = point - first;
        const double distance = offset.length();
        return offset.angleTo(direction) > gemath::kPi / 2.0 ? -distance : distance;
    });
}

}  // namespace

int SortPoints(AcGePoint3dArray& points, const AcDbCurve* curve) {
    if (curve == nullptr) return 0;
    std::vector<double> params;
    const auto onCurve = [curve](const AcGePoint3d& point, double& param) {
        return GetParamAtPoint(curve, point, param) == 1;
    };
    if (!ParamsOf(points, onCurve, params)) return 0;
    Reorder(points, AscendingOrder(params));
    return 1;
}

int SortPoints(AcGePoint3dArray& points, const CGeBorder& border) {
    std::vector<double> params;
    const auto onEdge = [&border](const AcGePoint3d& point, double& param) {
        return border.GetParamAtPoint(point, param) != 0;
    };
    if (!ParamsOf(points, onEdge, params)) return 0;
    Reorder(points, AscendingOrder(params));
    return 1;
}

int SortPoints(AcGePoint3dArray& points, const AcGeVector3d& direction) {
    if (points.length() < 2) return 1;
    Reorder(points, AscendingOrder(SignedDistancesAlong(points, direction)));
    return 1;
}

int SortPoints(AcGePoint3dArray& points, AcDbObjectIdArray& ids, const AcGeVector3d& direction) {
    // Tested before the short-list exit, so one point with no id gives 0, not 1.
    if (points.length() != ids.length()) return 0;
    if (points.length() < 2) return 1;
    // One permutation serves both arrays. It has to be computed before the points move, since the
    // keys are measured from whichever point is first.
    const std::vector<int> order = AscendingOrder(SignedDistancesAlong(points, direction));
    Reorder(points, order);
    Reorder(ids, order);
    return 1;
}

int SortPoints(AcGePoint3dArray& points, const AcGeLinearEnt3d* line) {
    if (line == nullptr) return 0;
    // Only the line's direction matters; distances still start at the first point, not at the
    // line's origin.
    return SortPoints(points, line->direction());
}

void SortByDist(const AcGePoint3d& point, AcGePoint3dArray& points) {
    const auto distance = [&point](const AcGePoint3d& item) { return point.distanceTo(item); };
    Reorder(points, AscendingOrder(KeysOf(points, distance)));
}

void SortByAng(const AcGePoint3d& base, const AcGeVector3d& reference, const AcGePoint3d& p2,
               AcGePoint3dArray& points) {
    const AcGeVector3d from = p2 - base;
    const auto angle = [&](const AcGePoint3d& item) {
        // Angles start at p2's direction, so a point just short of it in the turning sense gets
        // nearly 2π and sorts last.
        return from.angleTo(item - base, reference);
    };
    Reorder(points, AscendingOrder(KeysOf(points, angle)));
}

}  // namespace ent
}  // namespace VqFun
