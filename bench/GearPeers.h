#pragma once
// The gear in the forms of the open-source peers measured beside this project, for those
// that bench/CMakeLists.txt found: Clipper 1 (VQ_BENCH_CLIPPER), GEOS through its C interface
// (VQ_BENCH_GEOS) and Boost.Geometry (VQ_BENCH_BOOST_GEOMETRY).

#include <vector>

#include "bench/Gear.h"

#ifdef VQ_BENCH_CLIPPER
#include <polyclipping/clipper.hpp>
#endif
#ifdef VQ_BENCH_GEOS
#include <geos_c.h>
#endif
#ifdef VQ_BENCH_BOOST_GEOMETRY
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#endif

namespace vqbench {

#ifdef VQ_BENCH_CLIPPER
// Clipper works on integers: micrometres.
constexpr double kClipperUnitsPerMm = 1000.0;

inline ClipperLib::IntPoint ClipperPoint(const GearPoint& p) {
    return ClipperLib::IntPoint(
        static_cast<ClipperLib::cInt>(std::llround(p.x * kClipperUnitsPerMm)),
        static_cast<ClipperLib::cInt>(std::llround(p.y * kClipperUnitsPerMm)));
}

inline ClipperLib::Path ClipperGear(int vertices, bool withArcs) {
    ClipperLib::Path path;
    for (const GearPoint& p : GearChordPoints(vertices, withArcs)) path.push_back(ClipperPoint(p));
    return path;
}
#endif

#ifdef VQ_BENCH_GEOS
// One GEOS context for the whole benchmark program.
inline GEOSContextHandle_t GeosContext() {
    static const GEOSContextHandle_t context = GEOS_init_r();
    return context;
}

// A polygon the caller destroys with GEOSGeom_destroy_r.
inline GEOSGeometry* GeosGear(int vertices, bool withArcs) {
    const std::vector<GearPoint> points = GearChordPoints(vertices, withArcs);
    GEOSContextHandle_t context = GeosContext();
    GEOSCoordSequence* ring =
        GEOSCoordSeq_create_r(context, static_cast<unsigned int>(points.size() + 1), 2);
    for (size_t i = 0; i <= points.size(); ++i) {
        const GearPoint& p = points[i % points.size()];
        GEOSCoordSeq_setXY_r(context, ring, static_cast<unsigned int>(i), p.x, p.y);
    }
    return GEOSGeom_createPolygon_r(context, GEOSGeom_createLinearRing_r(context, ring), nullptr,
                                    0);
}

inline GEOSGeometry* GeosPoint(const GearPoint& p) {
    return GEOSGeom_createPointFromXY_r(GeosContext(), p.x, p.y);
}
#endif

#ifdef VQ_BENCH_BOOST_GEOMETRY
using BoostPoint = boost::geometry::model::d2::point_xy<double>;
// Counter-clockwise and open, as the gear is given.
using BoostPolygon = boost::geometry::model::polygon<BoostPoint, false, false>;

inline BoostPolygon BoostGear(int vertices, bool withArcs) {
    BoostPolygon polygon;
    for (const GearPoint& p : GearChordPoints(vertices, withArcs))
        polygon.outer().push_back(BoostPoint(p.x, p.y));
    return polygon;
}
#endif

}  // namespace vqbench
