#pragma once
// Outlines with one integer code per edge, as the outline repair takes and gives them, with
// their metamorphic variants and the comparisons the repair tests make.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CString.h"

class CVQ_SpecPolyline;

namespace vqtest {

// Outlines are millimetre drawings with coordinates up to 10^6: points computed from them
// by the repair (crossings of extended edges) carry rounding far below this, while the
// smallest distances the cases tell apart are 1e-5.
constexpr double kOutlinePointTol = 1e-7;
// Areas and lengths, relative to the outline's length (its square for areas): sums over
// the same edges in another order or far from the origin differ by rounding only.
constexpr double kOutlineMeasureTol = 1e-8;

struct CodedVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
    int code = 0;  // of the edge that starts here; none on the last vertex of an open outline
};

struct CodedOutline {
    std::vector<CodedVertex> vertices;
    bool closed = false;

    int EdgeCount() const;
    // One code per vertex, joined by "|", as the repair takes them.
    CString CodeText() const;
    std::unique_ptr<AcDbPolyline> ToPolyline() const;
    std::string Describe() const;
};

// The vertices of a polyline with one code per edge from a "|" separated text.
CodedOutline OutlineOf(const AcDbPolyline& polyline, const CString& codes);
// The codes that the edges of a list carry, joined by "|".
CString EdgeCodeText(const CVQ_SpecPolyline& list);
// The vertices of an edge list (through its polyline) with the codes its edges carry.
CodedOutline OutlineOf(const CVQ_SpecPolyline& list);

// The same outline run the other way round: every edge keeps its code and negates its bulge.
CodedOutline Reversed(const CodedOutline& outline);
// A closed outline started at vertex `start`.
CodedOutline StartedAt(const CodedOutline& outline, int start);
// Scaled about the origin by `scale`, then moved by (dx, dy).
CodedOutline Moved(const CodedOutline& outline, double scale, double dx, double dy);

struct OutlineMeasure {
    double area = 0.0;  // signed, positive counter-clockwise, with the closing edge
    double length = 0.0;
};
OutlineMeasure Measure(const CodedOutline& outline);

// The same vertex count, signed area and length, and the same vertices (points within
// `tol`, bulges and codes); a closed outline may start at another of its vertices.
::testing::AssertionResult SameOutline(const CodedOutline& actual, const CodedOutline& expected,
                                       double tol = kOutlinePointTol);

}  // namespace vqtest
