/*
 * Turns recorded primitives into SVG text in two passes. The first grows one Extents over the
 * primitives; a Page built from that box fixes the scale, and the second has Element write each
 * primitive through it, so the box must be finished before a coordinate is written. Circular arcs
 * and bulged segments both become a FlatArc, which keeps bounding and drawing on the same
 * geometry. Layer colours are looked up while elements are written, not when they are recorded, so
 * the layers must still open then. RenderModelSpaceToSvg fills a GiRecorder from the database and
 * passes its list on.
 */
#include "host/gi/SvgWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ge/ClampedCount.h"
#include "host/gi/ShownEntities.h"
#include "host/mfc/Utf8.h"

namespace vqgi {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Text is drawn this wide per character, in text heights (a fair mean for a plain font).
constexpr double kCharacterWidth = 0.7;
// Arcs are bounded by points this far apart in angle.
constexpr int kArcBoundSamples = 64;

// The box round what is drawn, in the drawing's XY plane.
class Extents {
  public:
    void add(double x, double y) {
        // The running bound comes first because std::min and std::max return their first argument
        // when a comparison with NaN fails; a NaN coordinate thus leaves the box as it was.
        m_minX = std::min(m_minX, x);
        m_minY = std::min(m_minY, y);
        m_maxX = std::max(m_maxX, x);
        m_maxY = std::max(m_maxY, y);
    }
    // The bounds start at opposite infinities, so this holds until a point whose x is not NaN is
    // added. A single point makes the bounds equal, which is not empty.
    bool isEmpty() const { return m_minX > m_maxX; }
    double minX() const { return m_minX; }
    double maxY() const { return m_maxY; }
    // Half the width and height, which stay finite for extents up to the largest doubles.
    double halfWidth() const { return m_maxX / 2 - m_minX / 2; }
    double halfHeight() const { return m_maxY / 2 - m_minY / 2; }

  private:
    double m_minX = std::numeric_limits<double>::infinity();
    double m_minY = std::numeric_limits<double>::infinity();
    double m_maxX = -std::numeric_limits<double>::infinity();
    double m_maxY = -std::numeric_limits<double>::infinity();
};

// A circular arc in the XY view: its centre, radius, start angle and signed sweep (positive
// counter-clockwise as seen from above).
struct FlatArc {
    double cx, cy, radius, start, sweep;
    double x(double angle) const { return cx + radius * std::cos(angle); }
    double y(double angle) const { return cy + radius * std::sin(angle); }
};

FlatArc ArcOf(const Primitive& primitive) {
    // A missing normal counts as pointing up. Seen from above, a turn about a downward normal runs
    // the other way, so a recorded sweep of 1.5 becomes -1.5.
    const double turn = primitive.normal && primitive.normal->z < 0.0 ? -1.0 : 1.0;
    return {primitive.centre.x, primitive.centre.y, primitive.radius,
            std::atan2(primitive.startVector.y, primitive.startVector.x), turn * primitive.sweep};
}

// The arc of a polyline segment from a to b with a bulge.
FlatArc ArcOfBulge(const AcGePoint3d& a, const AcGePoint3d& b, double bulge) {
    // The bulge is the tangent of a quarter of the sweep and must not be zero, since tan and sin
    // of the half sweep are divisors below; the callers draw such segments straight. For a =
    // (0,0), b = (2,0) and bulge 0.4142 the sweep is 90 degrees, the offset 0.5, the centre (1,1)
    // and the radius 1.414.
    const double sweep = 4.0 * std::atan(bulge);
    const double chordX = b.x - a.x;
    const double chordY = b.y - a.y;
    const double chord = std::hypot(chordX, chordY);
    const double offset = 0.5 / std::tan(0.5 * sweep);  // in chord lengths, to the left
    // Goes from the chord's midpoint along (-chordY, chordX), the chord turned a quarter to the
    // left. A negative offset puts the centre on the right, as for a bulge of -0.5 or of 2.
    const double cx = a.x + 0.5 * chordX - offset * chordY;
    const double cy = a.y + 0.5 * chordY + offset * chordX;
    return {cx, cy, 0.5 * chord / std::fabs(std::sin(0.5 * sweep)), std::atan2(a.y - cy, a.x - cx),
            sweep};
}

// Takes 65 points, both ends included, because kArcBoundSamples counts steps. Over a full turn
// they lie 5.625 degrees apart, so the box can fall short of the true arc by about 0.12% of the
// radius.
void AddArc(const FlatArc& arc, Extents& extents) {
    for (int i = 0; i <= kArcBoundSamples; ++i) {
        const double angle = arc.start + arc.sweep * i / kArcBoundSamples;
        extents.add(arc.x(angle), arc.y(angle));
    }
}

// Only the direction's x and y matter and its length does not; a zero direction gives angle 0.
double TextAngle(const Primitive& primitive) {
    return std::atan2(primitive.direction.y, primitive.direction.x);
}

void AddPrimitive(const Primitive& primitive, Extents& extents) {
    switch (primitive.kind) {
        case PrimitiveKind::kPolyline:
            for (const AcGePoint3d& p : primitive.points) extents.add(p.x, p.y);
            break;
        case PrimitiveKind::kPline:
            for (std::size_t i = 0; i < primitive.points.size(); ++i) {
                const AcGePoint3d& a = primitive.points[i];
                extents.add(a.x, a.y);
                const std::size_t next = (i + 1) % primitive.points.size();
                // The last vertex of an open pline starts no segment, so its bulge is ignored; in
                // a closed one it bends the segment back to vertex 0. Straight segments need no
                // points of their own, as both ends are added as vertices.
                const bool hasSegment = i + 1 < primitive.points.size() || primitive.closed;
                if (hasSegment && primitive.bulges[i] != 0.0) {
                    AddArc(ArcOfBulge(a, primitive.points[next], primitive.bulges[i]), extents);
                }
            }
            break;
        case PrimitiveKind::kCircle:
            extents.add(primitive.centre.x - primitive.radius,
                        primitive.centre.y - primitive.radius);
            extents.add(primitive.centre.x + primitive.radius,
                        primitive.centre.y + primitive.radius);
            break;
        case PrimitiveKind::kCircularArc:
            AddArc(ArcOf(primitive), extents);
            break;
        case PrimitiveKind::kText: {
            const double angle = TextAngle(primitive);
            // An estimate, since no font is measured: ten characters of size 2 at xScale 1 count
            // as 0.7 * 2 * 10 = 14 units along the baseline.
            const double length = kCharacterWidth * primitive.style.size * primitive.style.xScale *
                                  static_cast<double>(primitive.text.size());
            const AcGePoint3d& p = primitive.position;
            extents.add(p.x, p.y);
            extents.add(p.x + length * std::cos(angle), p.y + length * std::sin(angle));
            extents.add(p.x - primitive.style.size * std::sin(angle),
                        p.y + primitive.style.size * std::cos(angle));
            break;
        }
    }
}

// Picture coordinates lie within the page; anything else (an entity at no finite place) is
// drawn at its edge rather than written as "nan" or a number of hundreds of digits.
constexpr double kFarthestPicturePoint = 1e9;

std::string Number(double value) {
    char text[32];
    // NaN has to be caught before the clamp, which would pass it through. The clamp also bounds
    // the text to 15 characters, as in "-1000000000.000", so it fits the buffer.
    const double shown =
        std::isnan(value) ? 0.0 : std::clamp(value, -kFarthestPicturePoint, kFarthestPicturePoint);
    // Values that would round to zero are replaced by 0.0, so that -0.0002 gives "0.000" and not
    // "-0.000".
    std::snprintf(text, sizeof text, "%.3f", std::fabs(shown) < 5e-4 ? 0.0 : shown);
    return text;
}

std::string EscapeXml(const std::wstring& text) {
    std::string escaped;
    // Escaping byte by byte works after the conversion because the bytes of a multi-byte UTF-8
    // character are all 0x80 or above and cannot match these ASCII characters.
    for (char c : vqmfc::WideToUtf8(text)) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string HexColour(std::uint32_t rgb) {
    // Holds '#', six digits and the terminator; the mask below keeps the number within six digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// The colour a primitive is shown in on white paper.
std::string ColourOf(const RecordedTraits& traits) {
    AcCmEntityColor colour = traits.trueColor;
    if (colour.isByLayer()) {
        AcDbLayerTableRecord* layer = nullptr;
        // Index 7 stands in when the layer cannot be opened, and ends up black.
        colour.setColorIndex(7);
        if (acdbOpenObject(layer, traits.layer, AcDb::kForRead) == Acad::eOk) {
            colour = layer->color().entityColor();
            layer->close();
        }
    }
    // Tested after the layer lookup, so that a true colour taken from the layer is kept as well.
    if (colour.isByColor()) {
        return HexColour((std::uint32_t{colour.red()} << 16) |
                         (std::uint32_t{colour.green()} << 8) | colour.blue());
    }
    const std::int16_t index = colour.colorIndex();
    // An index outside 1 to 255 has no palette colour to look up and is drawn black; the check
    // also makes the cast to eight bits below lossless.
    if (index < 1 || index > 255 || index == 7) return "#000000";
    return HexColour(AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(index)));
}

// Drawing coordinates to picture coordinates: scaled, y downwards.
class Page {
  public:
    // The drawing's larger side spans the width inside the margins.
    Page(const Extents& extents, const SvgOptions& options)
        : m_margin(options.margin), m_width(options.width) {
        // With nothing to show, the scale and origin keep their defaults and the page is just the
        // two margins high.
        if (extents.isEmpty()) {
            m_height = 2 * options.margin;
            return;
        }
        // At least 1, so that margins wider than the picture cannot give a zero or negative scale.
        const double inner = std::max(1, options.width - 2 * options.margin);
        m_minX = extents.minX();
        m_maxY = extents.maxY();
        // With the default options a drawing 62 wide and 31 high has a half span of 31, so the
        // half scale is 992 / 31 = 32 and the height 15.5 * 32 + 32 = 528. One 31 wide and 62 high
        // gets the same scale, a height of 1024, and lies against the left margin.
        const double halfSpan = std::max(extents.halfWidth(), extents.halfHeight());
        // A drawing that is a single point has no span to divide by; 2.0 per half unit is one
        // picture unit per drawing unit.
        m_halfScale = halfSpan > 0.0 ? inner / halfSpan : 2.0;
        // Extents too small to scale up (subnormal numbers) are drawn unscaled.
        if (!std::isfinite(m_halfScale)) m_halfScale = 2.0;
        m_height = gemath::ClampedCount(std::ceil(extents.halfHeight() * m_halfScale), 0) +
                   2 * options.margin;
    }
    std::string x(double value) const {
        return Number(halfFromLeft(value) * m_halfScale + m_margin);
    }
    std::string y(double value) const {
        // Measured down from the top edge, so the largest y lands on the margin. Both terms are
        // halved before the subtraction to keep it from overflowing.
        return Number((m_maxY / 2 - value / 2) * m_halfScale + m_margin);
    }
    // For sizes such as radii and widths: scaled but not shifted by the origin or the margin.
    std::string length(double value) const { return Number(value / 2 * m_halfScale); }
    int width() const { return m_width; }
    int height() const { return m_height; }

  private:
    int m_margin;
    int m_width;
    // Half the distance from the left edge, which cannot overflow.
    double halfFromLeft(double value) const { return value / 2 - m_minX / 2; }

    int m_height = 0;
    double m_halfScale = 2.0;  // picture units per half drawing unit
    double m_minX = 0.0;
    double m_maxY = 0.0;
};

// An SVG arc command to the arc's end; on the page y points down, so the turn flips.
std::string ArcTo(const Page& page, const FlatArc& arc) {
    // The command holds only the end point, so the path must already stand at the arc's start when
    // this is appended.
    const double end = arc.start + arc.sweep;
    const std::string radius = page.length(arc.radius);
    // The first flag picks the longer way round for sweeps over half a turn. The second is 0 for a
    // counter-clockwise arc, because SVG counts the clockwise direction on the page as positive.
    return " A " + radius + " " + radius + " 0 " + (std::fabs(arc.sweep) > kPi ? "1" : "0") + " " +
           (arc.sweep > 0.0 ? "0" : "1") + " " + page.x(arc.x(end)) + " " + page.y(arc.y(end));
}

std::string ArcPath(const Page& page, const FlatArc& arc) {
    // Sweeps of more than a full turn are also drawn as one circle.
    if (std::fabs(arc.sweep) >= 2.0 * kPi) {
        // A full turn: two halves, since one SVG arc cannot end where it starts.
        const FlatArc first{arc.cx, arc.cy, arc.radius, arc.start, arc.sweep > 0.0 ? kPi : -kPi};
        const FlatArc second{arc.cx, arc.cy, arc.radius, arc.start + first.sweep, first.sweep};
        return "M " + page.x(arc.x(arc.start)) + " " + page.y(arc.y(arc.start)) +
               ArcTo(page, first) + ArcTo(page, second);
    }
    return "M " + page.x(arc.x(arc.start)) + " " + page.y(arc.y(arc.start)) + ArcTo(page, arc);
}

std::string PlinePath(const Page& page, const Primitive& primitive) {
    std::string path;
    const std::vector<AcGePoint3d>& points = primitive.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            path = "M " + page.x(points[0].x) + " " + page.y(points[0].y);
            continue;
        }
        // A bulge belongs to the vertex its segment starts from, so the segment ending at point i
        // uses entry i - 1. The bulges must therefore be as many as the points.
        const double bulge = primitive.bulges[i - 1];
        path += bulge == 0.0 ? " L " + page.x(points[i].x) + " " + page.y(points[i].y)
                             : ArcTo(page, ArcOfBulge(points[i - 1], points[i], bulge));
    }
    if (primitive.closed && points.size() > 1) {
        const double bulge = primitive.bulges.back();
        // A bulged closing segment has to be drawn before the Z, which by itself closes the path
        // with a straight line.
        if (bulge != 0.0) path += ArcTo(page, ArcOfBulge(points.back(), points.front(), bulge));
        path += " Z";
    }
    return path;
}

// One SVG element; none for a polyline without points.
std::string Element(const Page& page, const Primitive& primitive) {
    const bool isPath =
        primitive.kind == PrimitiveKind::kPolyline || primitive.kind == PrimitiveKind::kPline;
    if (isPath && primitive.points.empty()) return "";
    const std::string colour = ColourOf(primitive.traits);
    const std::string stroke = " fill=\"none\" stroke=\"" + colour + "\"";
    switch (primitive.kind) {
        case PrimitiveKind::kPolyline: {
            std::string points;
            for (const AcGePoint3d& p : primitive.points) {
                points += (points.empty() ? "" : " ") + page.x(p.x) + "," + page.y(p.y);
            }
            return "<polyline points=\"" + points + "\"" + stroke + "/>";
        }
        case PrimitiveKind::kPline: {
            // A pline without a width gets a line one picture unit thick whatever the scale, while
            // a real width is scaled with the drawing.
            const std::string width = primitive.width > 0.0 ? page.length(primitive.width) : "1";
            return "<path d=\"" + PlinePath(page, primitive) + "\"" + stroke + " stroke-width=\"" +
                   width + "\"/>";
        }
        case PrimitiveKind::kCircle:
            return "<circle cx=\"" + page.x(primitive.centre.x) + "\" cy=\"" +
                   page.y(primitive.centre.y) + "\" r=\"" + page.length(primitive.radius) + "\"" +
                   stroke + "/>";
        case PrimitiveKind::kCircularArc:
            return "<path d=\"" + ArcPath(page, ArcOf(primitive)) + "\"" + stroke + "/>";
        case PrimitiveKind::kText: {
            const std::string x = page.x(primitive.position.x);
            const std::string y = page.y(primitive.position.y);
            // SVG rotates clockwise for positive angles, so the sign flips: text running straight
            // up, at 90 degrees, gets rotate(-90). The turn is about the text's own position,
            // which therefore stays put.
            const double degrees = -TextAngle(primitive) * 180.0 / kPi;
            return "<text x=\"" + x + "\" y=\"" + y + "\" font-family=\"sans-serif\" font-size=\"" +
                   page.length(primitive.style.size) + "\" fill=\"" + colour +
                   "\" transform=\"rotate(" + Number(degrees) + " " + x + " " + y + ")\">" +
                   EscapeXml(primitive.text) + "</text>";
        }
    }
    return "";
}

}  // namespace

std::string PrimitivesToSvg(const std::vector<Primitive>& primitives, const SvgOptions& options) {
    Extents extents;
    // The scale depends on all primitives together, so this loop has to finish before the page is
    // made.
    for (const Primitive& primitive : primitives) AddPrimitive(primitive, extents);
    const Page page(extents, options);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(page.width()) +
           "\" height=\"" + std::to_string(page.height()) + "\" viewBox=\"0 0 " +
           std::to_string(page.width()) + " " + std::to_string(page.height()) + "\">\n";
    // Comes before the primitives because SVG paints in document order; for the same reason later
    // primitives cover earlier ones.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const Primitive& primitive : primitives) {
        const std::string element = Element(page, primitive);
        if (!element.empty()) svg += element + "\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

std::string RenderModelSpaceToSvg(AcDbDatabase* database, const SvgOptions& options) {
    GiRecorder recorder(database);
    // The list holds ids of entities already closed again, so each is reopened below just for its
    // drawing. A null database gives an empty list and so a blank picture.
    const AcDbObjectIdArray shown = ShownModelSpaceEntities(database);
    for (int i = 0; i < shown.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, shown[i], AcDb::kForRead) != Acad::eOk) continue;
        recorder.drawEntity(entity);
        entity->close();
    }
    return PrimitivesToSvg(recorder.primitives(), options);
}

}  // namespace vqgi
