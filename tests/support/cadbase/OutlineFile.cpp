/*
 * Turns the text blocks of an outline file into OutlineCase records, and draws outlines as SVG
 * pictures. Reading is driven by callbacks: the shared block reader calls hooks that fill one
 * current case and store it when its block ends. Drawing first measures both outlines to size the
 * view, then writes each as a path inside a group flipped so that y points up.
 */
#include "OutlineFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "support/cadbase/BulgeArc.h"
#include "tests/support/OutlineCaseFile.h"

namespace cadbase_test {
namespace {

std::string FileName(const std::string& name) {
    std::string file;
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return file + ".svg";
}

struct Extent {
    // The limits start inverted so that the first vertex included replaces all four.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void Include(const cadbase::PolyVertices& poly) {
        for (const AcGePoint2d& p : poly.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
};

// An SVG path in a y-up frame: a positive bulge turns the positive way there.
std::string PathOf(const cadbase::PolyVertices& poly) {
    std::ostringstream path;
    path.precision(12);
    if (poly.VertexCount() == 0) return "";
    path << "M " << poly.points[0].x << " " << poly.points[0].y;
    for (int i = 0; i < poly.EdgeCount(); ++i) {
        const AcGePoint2d& a = poly.points[i];
        const AcGePoint2d& b = poly.points[poly.EdgeEnd(i)];
        const double bulge = poly.bulges[i];
        cadbase::BulgeArc arc;
        // A zero bulge is a straight edge. An edge for which no arc can be made is drawn straight
        // too, which keeps the path connected.
        if (bulge != 0.0 && cadbase::MakeBulgeArc(a, b, bulge, arc)) {
            // After the radii and the rotation come two flags: the first picks the arc longer than
            // a half turn, the second its turning sense. For an exact half circle the first flag
            // does not matter, as both arcs are equally long.
            path << " A " << arc.radius << " " << arc.radius << " 0 "
                 << (std::fabs(arc.sweep) > 3.14159265358979 ? 1 : 0) << " " << (bulge > 0 ? 1 : 0)
                 << " " << b.x << " " << b.y;
        } else {
            path << " L " << b.x << " " << b.y;
        }
    }
    return path.str();
}

}  // namespace

std::vector<OutlineCase> ReadOutlineCases(const std::string& path) {
    std::vector<OutlineCase> cases;
    OutlineCase current;
    vqtest::OutlineCaseHooks hooks;
    // Starting from a fresh case drops the vertices and clean-ups of the block before and sets
    // crosses back to -1.
    hooks.start = [&](const std::string& name, int line) {
        current = OutlineCase();
        current.name = name;
        current.line = line;
    };
    hooks.closed = [&](bool closed) { current.poly.closed = closed; };
    // Points and bulges grow together, so bulge i belongs to the edge that leaves point i.
    hooks.vertex = [&](double x, double y, double bulge) {
        current.poly.points.append(AcGePoint2d(x, y));
        current.poly.bulges.append(bulge);
    };
    hooks.word = [&](const std::string& word, std::istringstream& rest, int) {
        if (word == "crosses") return static_cast<bool>(rest >> current.crosses);
        if (word == "clean") {
            CleanExpectation expectation;
            // Whether the mode could be read is noted before the loop, because the loop ends by
            // driving the stream into failure. "clean 1 0 2 3" gives mode 1 and the kept vertices
            // 0, 2 and 3.
            const bool read = static_cast<bool>(rest >> expectation.mode);
            for (int index = 0; rest >> index;) expectation.kept.push_back(index);
            current.cleanUps.push_back(expectation);
            return read;
        }
        return false;
    };
    hooks.end = [&] {
        cases.push_back(current);
        return true;
    };
    // The hooks hold references to the locals above, so they are usable only while this function
    // runs.
    vqtest::ReadOutlineCaseFile(path, hooks);
    return cases;
}

void WriteSvg(const std::string& name, const cadbase::PolyVertices& input,
              const cadbase::PolyVertices& result) {
    Extent extent;
    extent.Include(input);
    extent.Include(result);
    // The added 1 keeps the view from having no size when all vertices coincide. A 10 by 10
    // outline gets a margin of 1.5 and a view 13 wide.
    const double margin = 0.05 * std::max(extent.maxX - extent.minX, extent.maxY - extent.minY) + 1;
    const double width = extent.maxX - extent.minX + 2 * margin;
    const double height = extent.maxY - extent.minY + 2 * margin;
    std::ofstream svg(FileName(name));
    // The default of six digits would round a coordinate such as 987654.25 to 987654.
    svg.precision(12);
    // The flip maps y to -y, so the top of the view is the negated largest y: with y from 0 to 10
    // and margin 1.5 the view starts at -11.5.
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << extent.minX - margin << " "
        << -(extent.maxY + margin) << " " << width << " " << height << "\">\n"
        << "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-width=\"" << width / 400 << "\">\n"
        << "<path stroke=\"blue\" d=\"" << PathOf(input) << (input.closed ? " Z" : "") << "\"/>\n"
        << "<path stroke=\"red\" stroke-dasharray=\"" << width / 100 << "\" d=\"" << PathOf(result)
        << (result.closed ? " Z" : "") << "\"/>\n"
        << "</g>\n</svg>\n";
}

}  // namespace cadbase_test
