#pragma once
// The point-in-outline cases of a text file under tests/data (format at the top of the
// file), and an SVG picture of a case that fails.

#include <string>
#include <vector>

#include "tests/geometry/PolylineShapes.h"

namespace vqtest {

struct PointExpectation {
    double x = 0.0;
    double y = 0.0;
    int in = 0;   // what IsPtIn answers
    int out = 0;  // what IsPtOut answers with `tol`
    double tol = 0.0;
    int line = 0;
};

struct PointCase {
    std::string name;
    int line = 0;  // where the block starts
    bool closed = false;
    std::vector<PolyVertex> vertices;
    std::vector<PointExpectation> points;
};

// Reads every block of the file; a malformed block fails the test that reads it.
std::vector<PointCase> ReadPointCases(const std::string& path);

// Writes `<name>.svg` in the working folder: the outline and a small circle at the point.
void WriteSvg(const std::string& name, const AcDbPolyline& outline, const AcGePoint3d& point);

}  // namespace vqtest
