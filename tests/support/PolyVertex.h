#pragma once
// A polyline's vertex with the bulge of the edge it starts: the vertices of a polyline, and
// the same outline in another order.

#include <cstddef>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"

namespace vqtest {

struct PolyVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

std::vector<PolyVertex> VerticesOf(const AcDbPolyline& polyline);

// The same outline run the other way round: each edge keeps its arc, its bulge negated; the
// last vertex of an open outline starts no edge.
std::vector<PolyVertex> Reversed(const std::vector<PolyVertex>& vertices, bool closed);

// The same ring started at element `first`.
template <class T>
std::vector<T> StartedAt(const std::vector<T>& ring, size_t first) {
    std::vector<T> started;
    for (size_t j = 0; j < ring.size(); ++j) started.push_back(ring[(first + j) % ring.size()]);
    return started;
}

}  // namespace vqtest
