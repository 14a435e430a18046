#pragma once
// The ring the geometry benchmarks run on: a polyline about a circle, every second edge an arc.

#include <cmath>

#include "host/db/entities/AcDbPolyline.h"

namespace vqbench {

// Fills `ring` with `vertices` vertices evenly about the circle of `radius` round the origin,
// every second edge an arc of `arcBulge`, and closes it.
inline void FillRing(AcDbPolyline& ring, int vertices, double radius, double arcBulge) {
    constexpr double kPi = 3.14159265358979323846;
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * kPi * i / vertices;
        ring.addVertexAt(i, AcGePoint2d(radius * std::cos(angle), radius * std::sin(angle)),
                         i % 2 == 1 ? arcBulge : 0.0);
    }
    ring.setClosed(true);
}

}  // namespace vqbench
