#include "OutlineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "support/cadbase/BulgeArc.h"

namespace cadbase_test {
namespace {

std::string WithoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

std::string FileName(const std::string& name) {
    std::string file;
    for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return file + ".svg";
}

struct Extent {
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
        if (bulge != 0.0 && cadbase::MakeBulgeArc(a, b, bulge, arc)) {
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
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << "cannot read " << path;
    std::vector<OutlineCase> cases;
    OutlineCase current;
    bool inBlock = false;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        std::istringstream line(WithoutComment(text));
        std::string word;
        if (!(line >> word)) continue;
        if (word == "outline") {
            EXPECT_FALSE(inBlock) << path << ":" << number << ": block not ended";
            current = OutlineCase();
            std::getline(line >> std::ws, current.name);
            current.line = number;
            inBlock = true;
        } else if (word == "closed" || word == "open") {
            current.poly.closed = word == "closed";
        } else if (word == "v") {
            double x = 0, y = 0, bulge = 0;
            EXPECT_TRUE(line >> x >> y >> bulge) << path << ":" << number;
            current.poly.points.append(AcGePoint2d(x, y));
            current.poly.bulges.append(bulge);
        } else if (word == "crosses") {
            EXPECT_TRUE(line >> current.crosses) << path << ":" << number;
        } else if (word == "clean") {
            CleanExpectation expectation;
            EXPECT_TRUE(line >> expectation.mode) << path << ":" << number;
            for (int index = 0; line >> index;) expectation.kept.push_back(index);
            current.cleanUps.push_back(expectation);
        } else if (word == "end") {
            EXPECT_TRUE(inBlock) << path << ":" << number << ": end without outline";
            cases.push_back(current);
            inBlock = false;
        } else {
            ADD_FAILURE() << path << ":" << number << ": unknown line \"" << text << "\"";
        }
    }
    EXPECT_FALSE(inBlock) << path << ": last block not ended";
    return cases;
}

void WriteSvg(const std::string& name, const cadbase::PolyVertices& input,
              const cadbase::PolyVertices& result) {
    Extent extent;
    extent.Include(input);
    extent.Include(result);
    const double margin = 0.05 * std::max(extent.maxX - extent.minX, extent.maxY - extent.minY) + 1;
    const double width = extent.maxX - extent.minX + 2 * margin;
    const double height = extent.maxY - extent.minY + 2 * margin;
    std::ofstream svg(FileName(name));
    svg.precision(12);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << extent.minX - margin << " "
        << -(extent.maxY + margin) << " " << width << " " << height << "\">\n"
        << "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-width=\"" << width / 400 << "\">\n"
        << "<path stroke=\"blue\" d=\"" << PathOf(input) << (input.closed ? " Z" : "") << "\"/>\n"
        << "<path stroke=\"red\" stroke-dasharray=\"" << width / 100 << "\" d=\"" << PathOf(result)
        << (result.closed ? " Z" : "") << "\"/>\n"
        << "</g>\n</svg>\n";
}

}  // namespace cadbase_test
