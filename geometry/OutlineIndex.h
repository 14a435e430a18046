#pragma once
// An index of a planar outline for repeated inside and outside tests, kept with the polyline
// (AcDbObject::keepDerivedData) until it is opened for write or changed.
//
// For each ray direction that a query needs, the items of the outline (vertex and
// segment) are binned into slabs across the direction, each item into every slab that its
// extent across the direction touches. A ray then visits only the slabs within the vertex
// clearance of its own line, and a point's nearest-edge test only those within its tolerance.
// What is decided per item is decided by the same code as the full scan, so the answers are
// the same.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/PlanarOutline.h"
#include "geometry/RayScan.h"
#include "host/db/core/AcDbObject.h"

namespace vqgeo {

class OutlineIndex : public vqdb::DerivedData {
  public:
    // Only the first few ray directions are indexed, which nearly every query settles on;
    // later ones scan the outline, so that the index stays within a few times its size.
    static constexpr int kIndexedRays = 8;

    explicit OutlineIndex(const PlanarOutline& outline);

    const OutlineBox& Box() const { return m_box; }
    // The distance from (x, y) to the nearest segment when it is at most `reach`, larger
    // otherwise.
    double NearestWithin(const PlanarOutline& outline, double x, double y, double reach);
    // Calls visit(item) once for every item whose extent across ray direction `ray` (one of
    // the first kIndexedRays) comes within `reach` of the line through (x, y) along it.
    template <class Visit>
    void ForItemsNear(const PlanarOutline& outline, int ray, double x, double y, double reach,
                      Visit visit);

  private:
    struct Slabs {
        double origin = 0.0;
        double width = 1.0;
        std::vector<std::uint32_t> starts;  // per slab, into `items`; one more at the end
        std::vector<std::uint32_t> items;
        std::vector<double> lowest;  // per item, its least position across the direction
        size_t SlabOf(double across) const;
    };
    const Slabs& SlabsFor(const PlanarOutline& outline, int ray);
    static std::unique_ptr<Slabs> Bin(const PlanarOutline& outline, const AcGeVector2d& direction);

    OutlineBox m_box;
    // Positions across a direction computed from the origin rather than from the query
    // point differ by rounding; slabs are searched this much wider.
    double m_roundingSlack;
    std::array<std::unique_ptr<Slabs>, kIndexedRays> m_slabs;
};

template <class Visit>
void OutlineIndex::ForItemsNear(const PlanarOutline& outline, int ray, double x, double y,
                                double reach, Visit visit) {
    const Slabs& slabs = SlabsFor(outline, ray);
    const AcGeVector2d& d = RayDirections()[static_cast<size_t>(ray)];
    const double across = d.x * y - d.y * x;
    const double slack = reach + m_roundingSlack * (1.0 + std::abs(x) + std::abs(y));
    const size_t first = slabs.SlabOf(across - slack);
    const size_t last = slabs.SlabOf(across + slack);
    for (size_t slab = first; slab <= last; ++slab) {
        for (std::uint32_t k = slabs.starts[slab]; k < slabs.starts[slab + 1]; ++k) {
            const std::uint32_t item = slabs.items[k];
            // An item in several of these slabs is visited in the first of them.
            if (slab != first && slabs.SlabOf(slabs.lowest[item]) != slab) continue;
            visit(static_cast<size_t>(item));
        }
    }
}

}  // namespace vqgeo
