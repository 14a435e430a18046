#pragma once
// The offset cases of a text file under tests/data/border (format at the top of the file),
// their metamorphic variants, the invariants of a result and an SVG picture of a case that
// fails.

#include <string>
#include <vector>

#include "tests/geometry/PolylineShapes.h"

namespace vqtest {

struct BorderCase {
    std::string name;
    int line = 0;  // where the block starts
    bool closed = false;
    std::vector<PolyVertex> vertices;
    std::vector<double> dists;  // one per edge
    std::vector<PolyVertex> expected;
};

// Reads every block of the file; a malformed block fails the test that reads it.
std::vector<BorderCase> ReadBorderCases(const std::string& path);

// The outline run the other way round, each edge keeping its arc with its bulge negated, and
// its distances in the new edge order.
void Reverse(std::vector<PolyVertex>& vertices, std::vector<double>& dists, bool closed);
// The ring started at vertex `first`, its distances alike.
void StartAt(std::vector<PolyVertex>& vertices, std::vector<double>& dists, size_t first);

// What stays the same when an outline is started elsewhere: the number of vertices, the
// signed area (bulges included), the length and the extents (of the vertices and of every
// arc's extreme points).
struct OutlineMeasure {
    int vertices = 0;
    double area = 0.0;
    double length = 0.0;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};
OutlineMeasure Measure(const AcDbPolyline& polyline);

// A 32-tooth gear of `vertices` straight edges, counter-clockwise about the origin: vertices
// evenly spaced in angle, at radius 1000 on the teeth and 850 between them, times `scale`.
std::vector<PolyVertex> StraightGear(int vertices, double scale);

// Writes `<name>.svg` in the working folder: the input outline and the result.
void WriteSvg(const std::string& name, const AcDbPolyline& input, const AcDbPolyline* result);

}  // namespace vqtest
