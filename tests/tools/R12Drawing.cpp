/*
 * Builds an R12 DXF as text and writes it to disk in one go. Writer turns group codes and values
 * into pairs of lines and numbers the entities it starts. WriteR12Polylines fills one Writer with
 * the polylines and a second with the header, then joins them in file order. Only the polylines'
 * own handles go back to the caller, in input order.
 */
#include "tests/tools/R12Drawing.h"

#include <fstream>
#include <sstream>

namespace vqtest {

namespace {

// Polyline flags: 1 closed, 4 spline fit, 8 3D polyline. Vertex flag 32: of a 3D polyline.
int PolylineFlags(const OldPolyline& polyline) {
    const int closed = polyline.outline.closed ? 1 : 0;
    switch (polyline.kind) {
        case OldKind::SplineFit:
            return closed | 4;
        case OldKind::Polyline3d:
            return closed | 8;
        case OldKind::Simple:
            break;
    }
    return closed;
}

class Writer {
  public:
    void group(int code, const std::string& value) { m_text << code << '\n' << value << '\n'; }
    void group(int code, double value) { group(code, Number(value)); }
    // Starts an entity with the next handle; gives the handle.
    std::string entity(const std::string& type, const std::string& layer) {
        std::ostringstream handle;
        handle << std::hex << std::uppercase << m_next++;
        group(0, type);
        group(5, handle.str());
        group(8, layer);
        return handle.str();
    }
    std::string text() const { return m_text.str(); }

  private:
    static std::string Number(double value) {
        std::ostringstream text;
        // 17 significant digits bring a finite double back unchanged when the file is read.
        text.precision(17);
        text << value;
        return text.str();
    }

    std::ostringstream m_text;
    // Vertices and SEQENDs use up handles too: a first polyline of 4 vertices gets 100, its
    // vertices 101 to 104 and its SEQEND 105, so the next polyline is 106.
    unsigned m_next = 0x100;
};

}  // namespace

std::vector<std::string> WriteR12Polylines(const std::filesystem::path& file,
                                           const std::vector<OldPolyline>& polylines) {
    Writer body;
    std::vector<std::string> handles;
    for (const OldPolyline& polyline : polylines) {
        handles.push_back(body.entity("POLYLINE", polyline.layer));
        body.group(66, "1");
        body.group(10, 0.0);
        body.group(20, 0.0);
        body.group(30, 0.0);
        body.group(70, std::to_string(PolylineFlags(polyline)));
        // The normal (0, 0, -1) flips the x axis of a planar polyline's own coordinates. The
        // vertices are written unchanged, so a reader puts (3, 4) at (-3, 4) in the world.
        if (polyline.outline.mirrored) {
            body.group(210, 0.0);
            body.group(220, 0.0);
            body.group(230, -1.0);
        }
        for (const Vertex& vertex : polyline.outline.vertices) {
            body.entity("VERTEX", polyline.layer);
            body.group(10, vertex.x);
            body.group(20, vertex.y);
            body.group(30, 0.0);
            if (vertex.bulge != 0.0) body.group(42, vertex.bulge);
            body.group(70, polyline.kind == OldKind::Polyline3d ? "32" : "0");
        }
        body.entity("SEQEND", polyline.layer);
    }
    Writer drawing;
    drawing.group(0, "SECTION");
    drawing.group(2, "HEADER");
    drawing.group(9, "$ACADVER");
    drawing.group(1, "AC1009");
    // Tells readers that the entities carry handles in group 5.
    drawing.group(9, "$HANDLING");
    drawing.group(70, "1");
    drawing.group(0, "ENDSEC");
    drawing.group(0, "SECTION");
    drawing.group(2, "ENTITIES");
    std::ofstream out(file);
    out << drawing.text() << body.text() << "0\nENDSEC\n0\nEOF\n";
    EXPECT_TRUE(out.good()) << file;
    return handles;
}

}  // namespace vqtest
