/*
 * Turns coded outlines into polylines and back, derives variants of them and decides whether two
 * outlines agree. An edge list is read by way of its polyline for the points and bulges and by way
 * of its edges for the codes, and both then meet in the reader that takes a polyline with a code
 * text. The codes travel apart from the polyline, so the two have to be passed on together. The
 * comparison checks counts first, then area and length, and only then single vertices, since the
 * later steps index by the counts.
 */
#include "CodedOutline.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "host/mfc/CStringArray.h"
#include "host/mfc/WideConvert.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "support/baseclass/VqMfcFun.h"
#include "support/cadbase/LoopArea.h"
#include "support/cadbase/PolylineVertices.h"

namespace vqtest {

// An empty open outline would give -1, hence the lower bound of 0; three vertices give 2 edges
// open and 3 closed.
int CodedOutline::EdgeCount() const {
    const int n = static_cast<int>(vertices.size());
    return closed ? n : std::max(0, n - 1);
}

CString CodedOutline::CodeText() const {
    CString text;
    for (size_t k = 0; k < vertices.size(); ++k)
        text.AppendFormat(k == 0 ? L"%d" : L"|%d", vertices[k].code);
    return text;
}

std::unique_ptr<AcDbPolyline> CodedOutline::ToPolyline() const {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const CodedVertex& v : vertices)
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    polyline->setClosed(closed);
    return polyline;
}

std::string CodedOutline::Describe() const {
    std::ostringstream text;
    // Twelve digits still show a difference of 1e-5 at 654321.25, which the stream's default of
    // six would hide.
    text.precision(12);
    text << (closed ? "closed" : "open");
    for (const CodedVertex& v : vertices)
        text << " (" << v.x << ", " << v.y << ", " << v.bulge << ", " << v.code << ")";
    return text.str();
}

CodedOutline OutlineOf(const AcDbPolyline& polyline, const CString& codes) {
    const cadbase::PolyVertices poly = cadbase::ReadVertices(polyline);
    CStringArray parts;
    VqMfc::Fun::SplitCString(codes, L"|", parts);
    CodedOutline outline;
    outline.closed = poly.closed;
    for (int k = 0; k < poly.VertexCount(); ++k) {
        // Vertices beyond the last code get 0, as does the end vertex of an open edge list: two
        // edges give two codes but three vertices.
        const int code = k < parts.GetSize() ? _wtoi(parts[k]) : 0;
        outline.vertices.push_back({poly.points[k].x, poly.points[k].y, poly.bulges[k], code});
    }
    return outline;
}

CString EdgeCodeText(const CVQ_SpecPolyline& list) {
    CString codes;
    for (int k = 0; k < list.GetBianCount(); ++k) {
        // The data pointer holds the code itself, not an address, so it is read as a number and
        // never dereferenced.
        const auto data = reinterpret_cast<std::intptr_t>(list.GetPolylineBian(k)->GetDataInfo());
        codes.AppendFormat(k == 0 ? L"%d" : L"|%d", static_cast<int>(data));
    }
    return codes;
}

CodedOutline OutlineOf(const CVQ_SpecPolyline& list) {
    const std::unique_ptr<AcDbPolyline> polyline(list.GetPolyline());
    return OutlineOf(*polyline, EdgeCodeText(list));
}

CodedOutline Reversed(const CodedOutline& outline) {
    const int n = static_cast<int>(outline.vertices.size());
    CodedOutline reversed;
    reversed.closed = outline.closed;
    for (int m = 0; m < n; ++m) {
        // Vertex m of the reversed outline and the original edge that now starts there.
        const int vertex = outline.closed ? (n - m) % n : n - 1 - m;
        // With n = 4 closed, the vertices come in the order 0, 3, 2, 1 and the edges in the order
        // 3, 2, 1, 0. With n = 3 open, the vertices are 2, 1, 0 and the edges 1, 0, -1, where -1
        // marks the end vertex that starts no edge.
        const int edge = outline.closed ? (2 * n - m - 1) % n : n - 2 - m;
        CodedVertex v = outline.vertices[vertex];
        v.bulge = edge >= 0 ? -outline.vertices[edge].bulge : 0.0;
        v.code = edge >= 0 ? outline.vertices[edge].code : 0;
        reversed.vertices.push_back(v);
    }
    return reversed;
}

CodedOutline StartedAt(const CodedOutline& outline, int start) {
    CodedOutline started = outline;
    const int n = static_cast<int>(outline.vertices.size());
    // `start` must not be negative, as the remainder would then index before the first vertex.
    for (int k = 0; k < n; ++k) started.vertices[k] = outline.vertices[(start + k) % n];
    return started;
}

CodedOutline Moved(const CodedOutline& outline, double scale, double dx, double dy) {
    CodedOutline moved = outline;
    // Bulges stay as they are, because uniform scaling and moving keep the angle of an arc.
    for (CodedVertex& v : moved.vertices) {
        v.x = v.x * scale + dx;
        v.y = v.y * scale + dy;
    }
    return moved;
}

OutlineMeasure Measure(const CodedOutline& outline) {
    cadbase::PolyVertices poly;
    poly.closed = outline.closed;
    for (const CodedVertex& v : outline.vertices) {
        poly.points.append(AcGePoint2d(v.x, v.y));
        poly.bulges.append(v.bulge);
    }
    const cadbase::LoopMeasure measure = cadbase::MeasureLoop(poly);
    return {measure.area, measure.length};
}

namespace {

bool SameVertex(const CodedVertex& a, const CodedVertex& b, bool hasEdge, double tol) {
    // Without an edge only the point counts: an edge list's polyline repeats the last bulge on its
    // end vertex, while a reversed open outline has 0 there.
    return std::hypot(a.x - b.x, a.y - b.y) <= tol &&
           (!hasEdge || (std::fabs(a.bulge - b.bulge) <= 1e-12 && a.code == b.code));
}

// Whether `actual` is `expected` started at vertex `shift`.
bool SameFrom(const CodedOutline& actual, const CodedOutline& expected, int shift, double tol) {
    const int n = static_cast<int>(expected.vertices.size());
    for (int k = 0; k < n; ++k) {
        const bool hasEdge = expected.closed || k + 1 < n;
        if (!SameVertex(actual.vertices[k], expected.vertices[(k + shift) % n], hasEdge, tol))
            return false;
    }
    return true;
}

}  // namespace

::testing::AssertionResult SameOutline(const CodedOutline& actual, const CodedOutline& expected,
                                       double tol) {
    const auto failure = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << "\n  actual   " << actual.Describe()
                                             << "\n  expected " << expected.Describe();
    };
    if (actual.vertices.size() != expected.vertices.size() || actual.closed != expected.closed)
        return failure("other vertex count or closed flag");
    const OutlineMeasure a = Measure(actual), e = Measure(expected);
    // The floor of 1 keeps the tolerance from vanishing on tiny outlines. A length of 400 allows
    // 4e-6 in length and 1.6e-3 in area.
    const double scale = std::max(1.0, e.length);
    if (std::fabs(a.area - e.area) > kOutlineMeasureTol * scale * scale ||
        std::fabs(a.length - e.length) > kOutlineMeasureTol * scale)
        return failure("area " + std::to_string(a.area) + " and length " +
                       std::to_string(a.length) + " instead of " + std::to_string(e.area) +
                       " and " + std::to_string(e.length));
    // An open outline has a fixed first vertex, so only shift 0 is tried; an empty closed one
    // still gets one pass, which succeeds.
    const int shifts = expected.closed ? static_cast<int>(expected.vertices.size()) : 1;
    for (int shift = 0; shift < std::max(shifts, 1); ++shift)
        if (SameFrom(actual, expected, shift, tol)) return ::testing::AssertionSuccess();
    return failure("other vertices");
}

}  // namespace vqtest
