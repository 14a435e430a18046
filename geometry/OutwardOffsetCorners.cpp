#include "geometry/OutwardOffsetCorners.h"

#include <algorithm>
#include <cmath>

#include "support/cadbase/VqCommonGeometry.h"

namespace vqgeo {
namespace {

AcGePoint2d Flat(const AcGePoint3d& p) { return p.convert2d(); }

// The signed angle from `from` to `to` about +Z, in (−π, π].
double AngleBetween(const AcGeVector2d& from, const AcGeVector2d& to) {
    return std::atan2(from.x * to.y - from.y * to.x, from.dotProduct(to));
}

// The moved edge, re-trimmed from `from` to `to`, would run against itself: a line whose
// corners swapped, an arc whose corners come in the wrong order about its middle.
bool TurnsRound(const CGeBorder& edge, const AcGePoint2d& from, const AcGePoint2d& to) {
    if (vqcommon::Compare(from, to)) return false;
    const AcGePoint2d begin = Flat(edge.GetPointBegin());
    if (!edge.IsArc()) return (to - from).dotProduct(Flat(edge.GetPointEnd()) - begin) < 0.0;
    AcGePoint3d centre3d;
    if (!edge.GetPointCent(centre3d)) return false;
    const AcGePoint2d centre = Flat(centre3d);
    const AcGeVector2d middle = Flat(edge.GetPointLCent()) - centre;
    const double sense = edge.GetBulge() > 0.0 ? 1.0 : -1.0;
    return sense * (AngleBetween(middle, to - centre) - AngleBetween(middle, from - centre)) < 0.0;
}

// The kept edges in order, linked both ways; -1 past the ends of an open chain.
class KeptEdges {
  public:
    KeptEdges(const std::vector<bool>& dropped, bool closed)
        : m_previous(dropped.size(), -1), m_next(dropped.size(), -1) {
        const int n = static_cast<int>(dropped.size());
        int last = -1;
        int first = -1;
        for (int i = 0; i < n; ++i) {
            if (dropped[i]) continue;
            if (last >= 0) {
                m_next[last] = i;
                m_previous[i] = last;
            } else {
                first = i;
            }
            last = i;
            ++m_count;
        }
        if (closed && m_count > 0) {
            m_next[last] = first;
            m_previous[first] = last;
        }
    }

    int Count() const { return m_count; }
    int Previous(int i) const { return m_previous[i]; }
    int Next(int i) const { return m_next[i]; }

    void Drop(int i) {
        const int p = m_previous[i];
        const int j = m_next[i];
        m_next[p] = j;
        m_previous[j] = p;
        --m_count;
    }

  private:
    std::vector<int> m_previous;
    std::vector<int> m_next;
    int m_count = 0;
};

// Dropped edges take the corner of the next kept edge, or the chain's end corner after the
// last kept edge of an open chain.
void DroppedCornersFollow(const std::vector<bool>& dropped, bool closed,
                          AcGePoint2dArray& corners) {
    const int n = static_cast<int>(dropped.size());
    // Backwards from a kept edge (or the end of the chain), so that every run of dropped
    // edges sees its follower.
    int start = n - 1;
    if (closed) {
        while (dropped[start]) --start;
    }
    AcGePoint2d follower = closed ? corners[start] : corners[n];
    for (int j = 0; j < n; ++j) {
        const int i = ((start - j) % n + n) % n;
        if (dropped[i]) {
            corners[i] = follower;
        } else {
            follower = corners[i];
        }
    }
}

}  // namespace

bool FindCorners(const CArray<CGeBorder>& input, const CArray<CGeBorder>& moved,
                 const AcGeDoubleArray& distances, bool closed, bool dropTurned,
                 const CornerFinder& meet, std::vector<bool>& dropped, AcGePoint2dArray& corners) {
    const int n = moved.GetSize();
    KeptEdges kept(dropped, closed);
    if (kept.Count() < (closed ? 2 : 1)) return false;
    corners.setLogicalLength(0);
    for (int i = 0; i < n; ++i) corners.append(Flat(input[i].GetPointBegin()));
    if (!closed) corners.append(Flat(input[n - 1].GetPointEnd()));
    // The old vertex picks between two crossings; past dropped edges, the middle of the
    // first of them does.
    const auto referenceBetween = [&](int previous, int i) {
        const int after = (previous + 1) % n;
        return after == i ? Flat(input[i].GetPointBegin()) : Flat(input[after].GetPointLCent());
    };
    // The corner of kept neighbours keeps its distance from the input edges between them.
    const auto clearOfBetween = [&](int previous, int i, const AcGePoint2d& corner) {
        const double least = std::min(std::fabs(distances[previous]), std::fabs(distances[i]));
        for (int j = (previous + 1) % n; j != i; j = (j + 1) % n) {
            const AcGePoint3d at(corner.x, corner.y, input[j].GetPointBegin().z);
            const double distance = Flat(input[j].GetClosestPoint(at, 0)).distanceTo(corner);
            if (vqcommon::CompareDbl(distance, least) < 0) return false;
        }
        return true;
    };
    int last = -1;
    for (int i = 0; i < n; ++i) {
        if (dropped[i]) continue;
        const int previous = kept.Previous(i);
        if (previous < 0) {
            corners[i] = Flat(moved[i].GetPointBegin());
        } else if (!meet(i, previous, referenceBetween(previous, i), corners[i]) ||
                   !clearOfBetween(previous, i, corners[i])) {
            return false;
        }
        last = i;
    }
    if (!closed) corners[n] = Flat(moved[last].GetPointEnd());

    if (dropTurned) {
        std::vector<int> work;
        for (int i = n - 1; i >= 0; --i) {
            if (!dropped[i]) work.push_back(i);
        }
        while (!work.empty() && kept.Count() > (closed ? 2 : 1)) {
            const int i = work.back();
            work.pop_back();
            const int previous = kept.Previous(i);
            const int next = kept.Next(i);
            // The ends of an open chain stay where the chain ends.
            if (dropped[i] || previous < 0 || next < 0) continue;
            if (!TurnsRound(moved[i], corners[i], corners[next])) continue;
            AcGePoint2d corner;
            if (!meet(next, previous, Flat(input[i].GetPointLCent()), corner) ||
                !clearOfBetween(previous, next, corner)) {
                continue;
            }
            dropped[i] = true;
            kept.Drop(i);
            corners[next] = corner;
            work.push_back(next);
            work.push_back(previous);
        }
    }
    DroppedCornersFollow(dropped, closed, corners);
    return true;
}

}  // namespace vqgeo
