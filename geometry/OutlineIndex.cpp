/*
 * Sorts the items of an outline into parallel slabs so that a query looks at few of them. SlabsFor
 * builds the slabs of a ray direction on first use and keeps them, so later calls must pass the
 * same outline. Extents are taken wide rather than tight: an extra candidate costs only time,
 * while a missed one would change an answer.
 */
#include "geometry/OutlineIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vqgeo {
namespace {

// Slabs are made so narrow that the items' entries add up to about this many per item.
constexpr double kEntriesPerItem = 2.0;
// Relative rounding of a position across a direction, generously.
constexpr double kRelativeRounding = 1e-12;

}  // namespace

OutlineIndex::OutlineIndex(const PlanarOutline& outline)
    : m_box(ExtentsOf(outline)), m_roundingSlack(kRelativeRounding) {
    double largest = 0.0;
    for (size_t i = 0; i < outline.count; ++i)
        largest =
            std::max({largest, std::abs(outline.vertices[i].x), std::abs(outline.vertices[i].y)});
    m_roundingSlack = kRelativeRounding * (1.0 + largest);
}

size_t OutlineIndex::Slabs::SlabOf(double across) const {
    const double slab = std::floor((across - origin) / width);
    // Written negated so that NaN lands in slab 0 too. Positions beyond either end go to the end
    // slabs, and the clamp comes before the cast because converting an out-of-range double is
    // undefined.
    if (!(slab > 0.0)) return 0;
    const auto last = static_cast<double>(starts.size() - 2);
    return static_cast<size_t>(std::min(slab, last));
}

std::unique_ptr<OutlineIndex::Slabs> OutlineIndex::Bin(const PlanarOutline& outline,
                                                       const AcGeVector2d& direction) {
    auto slabs = std::make_unique<Slabs>();
    const size_t count = outline.count;
    const auto acrossOf = [&](const OutlineVertex& v) {
        return direction.x * v.y - direction.y * v.x;
    };
    std::vector<double> highest(count);
    slabs->lowest.resize(count);
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double spans = 0.0;
    for (size_t item = 0; item < count; ++item) {
        const OutlineVertex& a = outline.vertices[item];
        double from = acrossOf(a), to = from;
        if (outline.HasSegment(item)) {
            const OutlineVertex& b = outline.SegmentEnd(item);
            const double acrossB = acrossOf(b);
            // An arc can bulge past its end points, so its extent is widened on both sides alike.
            const double reach = a.bulge == 0.0 ? 0.0 : ArcReach(a, b, nullptr);
            from = std::min(from, acrossB) - reach;
            to = std::max(to, acrossB) + reach;
        }
        slabs->lowest[item] = from;
        highest[item] = to;
        low = std::min(low, from);
        high = std::max(high, to);
        spans += to - from;
    }
    const double range = high - low;
    // Aims at slabs half as wide as the mean extent. 100 items with a range of 1000 and spans of
    // 4000 want 50 slabs of width 20, against a mean extent of 40.
    const double wanted = range > 0.0 && spans > 0.0
                              ? kEntriesPerItem * static_cast<double>(count) * range / spans
                              : 1.0;
    const size_t slabCount =
        static_cast<size_t>(std::clamp(wanted, 1.0, static_cast<double>(count)));
    slabs->origin = low;
    slabs->width = range > 0.0 ? range / static_cast<double>(slabCount) : 1.0;
    // Counts go in one place up, so that the running sum turns them into offsets: 2, 0, 3 become
    // 0, 2, 2, 5. SlabOf reads origin, width and the size of starts, so all three must be set
    // before the loop.
    slabs->starts.assign(slabCount + 1, 0);
    for (size_t item = 0; item < count; ++item) {
        const size_t first = slabs->SlabOf(slabs->lowest[item]);
        const size_t last = slabs->SlabOf(highest[item]);
        for (size_t slab = first; slab <= last; ++slab) ++slabs->starts[slab + 1];
    }
    for (size_t slab = 0; slab < slabCount; ++slab) slabs->starts[slab + 1] += slabs->starts[slab];
    slabs->items.resize(slabs->starts[slabCount]);
    // Write positions that advance while starts keeps the beginnings. The same SlabOf calls as in
    // the count fill each slab exactly.
    std::vector<std::uint32_t> filled(slabs->starts.begin(), slabs->starts.end() - 1);
    for (size_t item = 0; item < count; ++item) {
        const size_t first = slabs->SlabOf(slabs->lowest[item]);
        const size_t last = slabs->SlabOf(highest[item]);
        for (size_t slab = first; slab <= last; ++slab)
            slabs->items[filled[slab]++] = static_cast<std::uint32_t>(item);
    }
    return slabs;
}

const OutlineIndex::Slabs& OutlineIndex::SlabsFor(const PlanarOutline& outline, int ray) {
    std::unique_ptr<Slabs>& slabs = m_slabs[static_cast<size_t>(ray)];
    if (!slabs) slabs = Bin(outline, RayDirections()[static_cast<size_t>(ray)]);
    return *slabs;
}

double OutlineIndex::NearestWithin(const PlanarOutline& outline, double x, double y, double reach) {
    double nearest = std::numeric_limits<double>::infinity();
    // Any indexed direction would do: the gap across it is never more than the true distance, so
    // no segment within reach is missed.
    ForItemsNear(outline, 0, x, y, reach, [&](size_t item) {
        if (outline.HasSegment(item))
            nearest = std::min(nearest, SegmentDistanceWithin(outline, item, x, y, reach));
    });
    return nearest;
}

}  // namespace vqgeo
