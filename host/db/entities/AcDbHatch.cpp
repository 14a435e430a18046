/*
 * Fills closed boundaries of straight and arc edges with pattern lines or a solid fill, and
 * measures, transforms, draws and files the result. Loops are kept as 2D vertices with one bulge
 * per edge, in the coordinates of the plane given by the normal; elevation is added only on the
 * way to world space. Pattern settings become line families in patternLines, which computeLines
 * clips against the flattened loops. Changing loops, pattern or style drops the stored lines, so
 * evaluateHatch must run again before the line queries return anything. Both readers fill a
 * temporary hatch and copy it over only after their checks pass.
 */
#include "host/db/entities/AcDbHatch.h"

#include <cmath>

#include "host/db/core/ObjectAccess.h"
#include "host/db/entities/CurveGeometry.h"
#include "host/db/entities/EntityFiling.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, L"HATCH", vqdb::NewObject<AcDbHatch>);

namespace {

// The predefined patterns known by name: families of continuous lines, at scale 1, with
// the spacings of the metric pattern file (millimetres).
struct Family {
    // Compared through SameName. A pattern made of crossing families has one row for each of them.
    const wchar_t* pattern;
    // The direction at a hatch angle of zero; the hatch's own angle is added to it.
    double angleDegrees;
    // The perpendicular distance between neighbouring lines, multiplied by the pattern scale.
    double spacing;
};
// ANSI31 at scale 2 and angle 0 gives lines at 45 degrees, 6.35 apart. A predefined name without a
// row here is accepted by the setters and readers but yields no lines.
constexpr Family kPredefined[] = {
    {L"ANSI31", 45.0, 3.175}, {L"ANSI37", 45.0, 3.175}, {L"ANSI37", 135.0, 3.175},
    {L"LINE", 0.0, 3.175},    {L"NET", 0.0, 3.175},     {L"NET", 90.0, 3.175},
};

// Bits of the DXF boundary path flags (group 92).
constexpr std::int32_t kPolylinePath = 2;
// DXF edge types (group 72 of an edge path).
constexpr std::int16_t kLineEdge = 1;
constexpr std::int16_t kArcEdge = 2;
// This and the spline type are named so that they are refused as not implemented, while an unknown
// type is refused as invalid.
constexpr std::int16_t kEllipseEdge = 3;
constexpr std::int16_t kSplineEdge = 4;

// Two vertices are enough because bulged edges can enclose an area: two vertices with bulges 1 and
// 1 make a full circle. Code that walks a loop indexes bulges by the vertex index, so the sizes
// must be equal.
bool isLoopValid(const vqdb::HatchLoop& loop) {
    if (loop.vertices.size() < 2 || loop.bulges.size() != loop.vertices.size()) return false;
    for (size_t i = 0; i < loop.vertices.size(); ++i)
        if (!gemath::isFinite(loop.vertices[i].x, loop.vertices[i].y, loop.bulges[i])) return false;
    // A loop that passes has finite coordinates and bulges, but it may still cross itself or
    // repeat vertices.
    return true;
}

// Walks the items of the hatch subclass in order; the DXF layout of a hatch is sequential
// (group 10 means the elevation, a vertex or a seed point by where it stands).
class ItemCursor {
  public:
    // The filer is used only to report errors; the items have already been read from it.
    ItemCursor(AcDbDxfFiler* filer, std::vector<resbuf> items)
        : m_filer(filer), m_items(std::move(items)) {}

    bool done() const { return m_next >= m_items.size(); }
    // Does not test for the end, so call done() first. The reference stays good while the cursor
    // moves on, because the item list is not changed after construction.
    const resbuf& take() { return m_items[m_next++]; }
    // The next item when it has this code; else an error naming the code.
    Acad::ErrorStatus expect(int code, const resbuf*& item) {
        // A mismatch leaves the cursor where it stands and the caller's pointer unchanged.
        if (done() || m_items[m_next].restype != code) {
            m_filer->setError(Acad::eBadDxfSequence, L"\nError: expected group code %d", code);
            return Acad::eBadDxfSequence;
        }
        item = &m_items[m_next++];
        return Acad::eOk;
    }
    // Consumes the next item when it has this code.
    const resbuf* optional(int code) {
        // On a mismatch the item stays in place for whoever reads next, which lets a missing bulge
        // or source reference be passed over.
        return !done() && m_items[m_next].restype == code ? &m_items[m_next++] : nullptr;
    }

  private:
    AcDbDxfFiler* m_filer;
    std::vector<resbuf> m_items;
    size_t m_next = 0;
};

// Takes the bulge flag, closed flag and vertex count in that fixed order, then the vertices. The
// closed flag is read to get past it; the loop is treated as closed in either case.
Acad::ErrorStatus readPolylinePath(ItemCursor& cursor, vqdb::HatchLoop& loop) {
    const resbuf *hasBulge = nullptr, *closed = nullptr, *count = nullptr;
    Acad::ErrorStatus status;
    if ((status = cursor.expect(72, hasBulge)) != Acad::eOk ||
        (status = cursor.expect(73, closed)) != Acad::eOk ||
        (status = cursor.expect(93, count)) != Acad::eOk)
        return status;
    // A count larger than the vertices present ends in eBadDxfSequence at the first missing one. A
    // zero or negative count leaves the loop empty, and isLoopValid then refuses it.
    for (std::int32_t i = 0; i < count->resval.rlong; ++i) {
        const resbuf* vertex = nullptr;
        if ((status = cursor.expect(10, vertex)) != Acad::eOk) return status;
        loop.vertices.emplace_back(vertex->resval.rpoint[0], vertex->resval.rpoint[1]);
        // With the flag set, a vertex without a 42 has a straight edge. With the flag clear a 42
        // is not consumed, so the next expect fails on it.
        const resbuf* bulge = hasBulge->resval.rint != 0 ? cursor.optional(42) : nullptr;
        loop.bulges.push_back(bulge != nullptr ? bulge->resval.rreal : 0.0);
    }
    return Acad::eOk;
}

// An edge path of lines and circular arcs, as vertices with bulges: each edge starts at
// its own first point (consecutive edges meet, so its end is the next edge's start).
Acad::ErrorStatus readEdgePath(AcDbDxfFiler* filer, ItemCursor& cursor, vqdb::HatchLoop& loop) {
    // Appends one vertex and one bulge per edge, so the two lists stay equal in length. The caller
    // checks the finished loop.
    const resbuf* count = nullptr;
    Acad::ErrorStatus status = cursor.expect(93, count);
    if (status != Acad::eOk) return status;
    for (std::int32_t i = 0; i < count->resval.rlong; ++i) {
        const resbuf* type = nullptr;
        if ((status = cursor.expect(72, type)) != Acad::eOk) return status;
        if (type->resval.rint == kLineEdge) {
            const resbuf *start = nullptr, *end = nullptr;
            if ((status = cursor.expect(10, start)) != Acad::eOk ||
                (status = cursor.expect(11, end)) != Acad::eOk)
                return status;
            // The end point was read to move the cursor past it and is not stored.
            loop.vertices.emplace_back(start->resval.rpoint[0], start->resval.rpoint[1]);
            loop.bulges.push_back(0.0);
        } else if (type->resval.rint == kArcEdge) {
            const resbuf *centre = nullptr, *radius = nullptr, *from = nullptr, *to = nullptr,
                         *ccw = nullptr;
            if ((status = cursor.expect(10, centre)) != Acad::eOk ||
                (status = cursor.expect(40, radius)) != Acad::eOk ||
                (status = cursor.expect(50, from)) != Acad::eOk ||
                (status = cursor.expect(51, to)) != Acad::eOk ||
                (status = cursor.expect(73, ccw)) != Acad::eOk)
                return status;
            // A clockwise edge gives its angles negated, measured the other way round.
            const double sign = ccw->resval.rint != 0 ? 1.0 : -1.0;
            // For a clockwise edge from 270 to 360 degrees, the start is at -270, which is the top
            // of the circle. The edge then runs a quarter turn down to -360, its right side.
            const double start = sign * vqdb::radiansOf(from->resval.rreal);
            // Taken from the unsigned angles, so the direction does not matter here. An edge from
            // 350 to 10 degrees has a difference of -340, which becomes a sweep of 20.
            const double sweep =
                gemath::normalizedAngle(vqdb::radiansOf(to->resval.rreal - from->resval.rreal));
            loop.vertices.emplace_back(
                centre->resval.rpoint[0] + radius->resval.rreal * std::cos(start),
                centre->resval.rpoint[1] + radius->resval.rreal * std::sin(start));
            // A bulge is the tangent of a quarter of the sweep, positive for counterclockwise: 90
            // degrees gives 0.414 and a half circle gives 1. The clockwise quarter above gives
            // -0.414.
            loop.bulges.push_back(sign * std::tan((sweep == 0.0 ? gemath::kTwoPi : sweep) / 4.0));
        } else if (type->resval.rint == kEllipseEdge || type->resval.rint == kSplineEdge) {
            // Loops of lines and arcs only: the reader keeps such a hatch as it was read.
            return vqdb::refuseDxf(filer, Acad::eNotImplementedYet,
                                   L"a hatch boundary edge of an ellipse or a spline");
        } else {
            return vqdb::refuseDxf(
                filer, Acad::eInvalidInput,
                L"a hatch boundary edge that is no line, arc, ellipse or spline");
        }
    }
    return Acad::eOk;
}

}  // namespace

// The loop is built and checked apart from m_loops, so a refused one leaves the hatch and its
// computed lines as they were.
Acad::ErrorStatus AcDbHatch::appendLoop(std::int32_t loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
    assertWriteEnabled();
    vqdb::HatchLoop loop;
    loop.type = loopType;
    for (int i = 0; i < vertices.length(); ++i) loop.vertices.push_back(vertices[i]);
    for (int i = 0; i < bulges.length(); ++i) loop.bulges.push_back(bulges[i]);
    // No bulges at all means straight edges throughout. A list that is neither empty nor as long
    // as the vertices is refused by the check below.
    if (loop.bulges.empty()) loop.bulges.assign(loop.vertices.size(), 0.0);
    if (!isLoopValid(loop)) return Acad::eInvalidInput;
    m_loops.push_back(std::move(loop));
    invalidateLines();
    return Acad::eOk;
}

int AcDbHatch::numLoops() const {
    assertReadEnabled();
    return static_cast<int>(m_loops.size());
}

// Replaces what the arrays held. With a bad index the outputs are left untouched.
Acad::ErrorStatus AcDbHatch::getLoopAt(int index, std::int32_t& loopType,
                                       AcGePoint2dArray& vertices, AcGeDoubleArray& bulges) const {
    assertReadEnabled();
    if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
    const vqdb::HatchLoop& loop = m_loops[index];
    loopType = loop.type;
    vertices.setLogicalLength(0);
    bulges.setLogicalLength(0);
    for (const AcGePoint2d& p : loop.vertices) vertices.append(p);
    for (double b : loop.bulges) bulges.append(b);
    return Acad::eOk;
}

// Later loops move down by one index, so remove from the highest index when removing several.
Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
    assertWriteEnabled();
    if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
    m_loops.erase(m_loops.begin() + index);
    invalidateLines();
    return Acad::eOk;
}

AcDbHatch::HatchPatternType AcDbHatch::patternType() const {
    assertReadEnabled();
    return m_patternType;
}

// The pointer belongs to the hatch's own string; copy the text if it must outlive a change of the
// name.
const wchar_t* AcDbHatch::patternName() const {
    assertReadEnabled();
    return m_patternName.GetString();
}

// The name is not looked up here. An unknown predefined name, or any custom one, is stored and
// filed, but patternLines gives nothing for it.
Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const wchar_t* name) {
    if (name == nullptr || type < kUserDefined || type > kCustomDefined) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternType = type;
    m_patternName = name;
    invalidateLines();
    return Acad::eOk;
}

// Derived from type and name rather than stored, so it follows setPattern at once. A user-defined
// pattern called SOLID is not a solid fill.
bool AcDbHatch::isSolidFill() const {
    assertReadEnabled();
    return m_patternType == kPreDefined && vqdb::SameName(m_patternName.GetString(), L"SOLID");
}

double AcDbHatch::patternAngle() const {
    assertReadEnabled();
    return m_patternAngle;
}

Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Radians, brought to the normal range before storing.
    m_patternAngle = gemath::normalizedAngle(angle);
    invalidateLines();
    return Acad::eOk;
}

double AcDbHatch::patternScale() const {
    assertReadEnabled();
    return m_patternScale;
}

// Affects the lines of predefined patterns only; user-defined ones are spaced by patternSpace. The
// value is stored and filed in either case.
Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternScale = scale;
    invalidateLines();
    return Acad::eOk;
}

double AcDbHatch::patternSpace() const {
    assertReadEnabled();
    return m_patternSpace;
}

// The distance between the lines of a user-defined pattern, in drawing units and not multiplied by
// the scale.
Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
    if (!std::isfinite(space) || space <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternSpace = space;
    invalidateLines();
    return Acad::eOk;
}

bool AcDbHatch::patternDouble() const {
    assertReadEnabled();
    return m_patternDouble;
}

// Adds a second family at right angles, for user-defined patterns only. Predefined ones get their
// crossing lines from the table.
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
    assertWriteEnabled();
    m_patternDouble = isDouble;
    invalidateLines();
    return Acad::eOk;
}

AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const {
    assertReadEnabled();
    return m_style;
}

// The style decides which loops count in boundaryLoops, which changes the clipped lines, the area
// and the solid fill.
Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
    if (style < kNormal || style > kIgnore) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_style = style;
    invalidateLines();
    return Acad::eOk;
}

bool AcDbHatch::associative() const {
    assertReadEnabled();
    return m_associative;
}

// The flag takes no part in the geometry, so computed lines stay valid.
Acad::ErrorStatus AcDbHatch::setAssociative(bool isAssociative) {
    assertWriteEnabled();
    m_associative = isAssociative;
    return Acad::eOk;
}

double AcDbHatch::elevation() const {
    assertReadEnabled();
    return m_elevation;
}

// Computed lines are 2D and get the elevation when drawn, so moving the plane along its normal
// does not make them stale.
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
    if (!std::isfinite(elevation)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_elevation = elevation;
    return Acad::eOk;
}

AcGeVector3d AcDbHatch::normal() const {
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Stored at unit length whatever length was passed. Vertices and lines keep their plane
    // coordinates, so the hatch turns with the new normal.
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

// The flag is separate from the list because an evaluated hatch can have no lines at all, as a
// solid fill does.
void AcDbHatch::invalidateLines() {
    m_lines.clear();
    m_evaluated = false;
}

// Each family starts at the plane's origin and repeats by an offset perpendicular to its lines. A
// user-defined pattern at angle 0 and space 5 has horizontal lines with an offset of length 5.
// Solid and custom patterns return an empty list.
std::vector<vqdb::PatternLine> AcDbHatch::patternLines() const {
    std::vector<vqdb::PatternLine> lines;
    const auto add = [&](double angle, double spacing) {
        const AcGeVector2d across = AcGeVector2d(std::cos(angle), std::sin(angle)).perpVector();
        lines.push_back(vqdb::PatternLine{angle, AcGePoint2d::kOrigin, across * spacing});
    };
    if (m_patternType == kUserDefined) {
        add(m_patternAngle, m_patternSpace);
        if (m_patternDouble) add(m_patternAngle + gemath::kPi / 2.0, m_patternSpace);
    } else if (m_patternType == kPreDefined) {
        // Goes through the whole table rather than stopping at the first match, since ANSI37 and
        // NET each need both of their rows.
        for (const Family& family : kPredefined)
            if (vqdb::SameName(family.pattern, m_patternName.GetString()))
                add(vqdb::radiansOf(family.angleDegrees) + m_patternAngle,
                    family.spacing * m_patternScale);
    }
    return lines;
}

// The pointers lead into m_loops and go stale when loops are added, removed or replaced.
std::vector<const vqdb::HatchLoop*> AcDbHatch::boundaryLoops() const {
    std::vector<const vqdb::HatchLoop*> loops;
    // The ignore style keeps only loops flagged external; the other styles take every loop.
    for (const vqdb::HatchLoop& loop : m_loops)
        if (m_style != kIgnore || (loop.type & kExternal) != 0) loops.push_back(&loop);
    // Without this a hatch in ignore style whose loops carry no external flag would have no
    // boundary and draw nothing.
    if (loops.empty())
        for (const vqdb::HatchLoop& loop : m_loops) loops.push_back(&loop);
    return loops;
}

// Appends to the list. On false it may already hold lines of an earlier family, so both callers
// clear it. With no families it succeeds and adds nothing.
bool AcDbHatch::computeLines(std::vector<vqdb::HatchLine>& lines) const {
    std::vector<std::vector<AcGePoint2d>> polygons;
    for (const vqdb::HatchLoop* loop : boundaryLoops())
        polygons.push_back(vqdb::flattenLoop(*loop));
    for (const vqdb::PatternLine& family : patternLines())
        if (!vqdb::clipPatternLines(polygons, family, kMaxHatchLines, lines)) return false;
    return true;
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
    assertWriteEnabled();
    invalidateLines();
    if (!computeLines(m_lines)) {
        // Drops partial results, so a failed evaluation leaves the hatch unevaluated rather than
        // half filled.
        invalidateLines();
        return Acad::eInvalidInput;
    }
    m_evaluated = true;
    return Acad::eOk;
}

// Zero until evaluateHatch succeeds, even though drawing an unevaluated hatch shows lines.
int AcDbHatch::numHatchLines() const {
    assertReadEnabled();
    return static_cast<int>(m_lines.size());
}

Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int index, AcGePoint2d& start,
                                                AcGePoint2d& end) const {
    assertReadEnabled();
    if (index < 0 || index >= numHatchLines()) return Acad::eInvalidIndex;
    start = m_lines[index].start;
    end = m_lines[index].end;
    return Acad::eOk;
}

// Works from the loops alone, so no evaluation is needed. A 10 by 10 square with a 4 by 4 hole has
// area 84; in ignore style, with only the square flagged external, it has 100.
Acad::ErrorStatus AcDbHatch::getArea(double& area) const {
    assertReadEnabled();
    area = vqdb::evenOddArea(boundaryLoops());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    vqdb::PlaneImage image;
    // Tested before any field changes, so a refused transform leaves the hatch intact.
    if (!vqdb::transformPlane(transform, m_normal, image)) return Acad::eNotApplicable;
    // Read right to left: old plane coordinates to world, the transform, then world to the
    // coordinates of the new plane.
    const AcGeMatrix3d map =
        AcGeMatrix3d::worldToPlane(image.normal) * transform * AcGeMatrix3d::planeToWorld(m_normal);
    // Mapped as a vector, so a translation does not affect the angle.
    const AcGeVector3d patternDirection =
        map * AcGeVector3d(std::cos(m_patternAngle), std::sin(m_patternAngle), 0.0);
    // All points of the old plane land at one height in the new coordinates, so a single point is
    // enough to find it. Scaling by 2 about the origin takes elevation 3 to 6.
    m_elevation = (map * AcGePoint3d(0.0, 0.0, m_elevation)).z;
    for (vqdb::HatchLoop& loop : m_loops) {
        for (AcGePoint2d& p : loop.vertices) {
            const AcGePoint3d moved = map * AcGePoint3d(p.x, p.y, 0.0);
            p.set(moved.x, moved.y);
        }
        // Vertices keep their order, so when the map reverses the plane a counterclockwise arc
        // becomes clockwise and its bulge must change sign.
        if (image.reversed)
            for (double& b : loop.bulges) b = -b;
    }
    // Measured from the mapped direction, which covers both rotation and mirroring: a quarter turn
    // about the normal takes 30 degrees to 120.
    m_patternAngle = gemath::normalizedAngle(std::atan2(patternDirection.y, patternDirection.x));
    m_patternScale *= image.scale;
    m_patternSpace *= image.scale;
    m_normal = image.normal;
    // Must be read before invalidateLines clears the flag. An evaluated hatch is evaluated again;
    // one that never was stays that way.
    const bool wasEvaluated = m_evaluated;
    invalidateLines();
    // If the new evaluation fails, its status is returned with the hatch already transformed and
    // without lines.
    return wasEvaluated ? evaluateHatch() : Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    if (m_loops.empty()) return Acad::eInvalidExtents;
    // Every loop counts here, including those the ignore style leaves out of the fill.
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    vqdb::Box3d box;
    // The remainder joins the last vertex to the first, closing the loop. Each edge gives the box
    // of its own curve, since an arc can reach beyond its end points.
    for (const vqdb::HatchLoop& loop : m_loops)
        for (size_t i = 0; i < loop.vertices.size(); ++i)
            box.add(vqdb::bulgeEdge(loop.vertices[i], loop.vertices[(i + 1) % loop.vertices.size()],
                                    loop.bulges[i], m_elevation, m_normal, toWorld)
                        .box());
    extents = AcDbExtents(box.min, box.max);
    return Acad::eOk;
}

bool AcDbHatch::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    const auto world = [&](const AcGePoint2d& p) {
        return toWorld * AcGePoint3d(p.x, p.y, m_elevation);
    };
    if (isSolidFill()) {
        AcGiSubEntityTraits& traits = draw->subEntityTraits();
        // Saved and put back after the loops, so the fill setting does not carry over to what is
        // drawn next.
        const AcGiFillType fill = traits.fillType();
        traits.setFillType(kAcGiFillAlways);
        for (const vqdb::HatchLoop* loop : boundaryLoops()) {
            std::vector<AcGePoint3d> points;
            for (const AcGePoint2d& p : vqdb::flattenLoop(*loop)) points.push_back(world(p));
            // A polyline does not close itself, so the first point is repeated. The test guards
            // front(), which must not be called on an empty list.
            if (!points.empty()) points.push_back(points.front());
            draw->geometry().polyline(static_cast<std::uint32_t>(points.size()), points.data(),
                                      &m_normal);
        }
        traits.setFillType(fill);
        return true;
    }
    // A hatch drawn before it is evaluated draws the lines it would have, and stays as it
    // is: drawing needs only a read open.
    std::vector<vqdb::HatchLine> computed;
    // Computes only when nothing is stored. If that fails, the partial lines are dropped and
    // nothing is drawn.
    if (!m_evaluated && !computeLines(computed)) computed.clear();
    // Both choices are lists of the same type, so the loop refers to one of them without copying
    // it.
    for (const vqdb::HatchLine& line : m_evaluated ? m_lines : computed) {
        const AcGePoint3d points[2] = {world(line.start), world(line.end)};
        draw->geometry().polyline(2, points, &m_normal);
    }
    return true;
}

// dwgInFields reads the same values in the same order and widths, so change both together.
// Computed lines are not filed.
Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeDouble(m_elevation);
    filer->writeVector3d(m_normal);
    filer->writeString(m_patternName);
    filer->writeInt16(static_cast<std::int16_t>(m_patternType));
    filer->writeDouble(m_patternAngle);
    filer->writeDouble(m_patternScale);
    filer->writeDouble(m_patternSpace);
    filer->writeBool(m_patternDouble);
    filer->writeInt16(static_cast<std::int16_t>(m_style));
    filer->writeBool(m_associative);
    filer->writeUInt32(static_cast<std::uint32_t>(m_loops.size()));
    for (const vqdb::HatchLoop& loop : m_loops) {
        filer->writeInt32(loop.type);
        // One count serves both lists, because a loop has as many bulges as vertices.
        filer->writeUInt32(static_cast<std::uint32_t>(loop.vertices.size()));
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->writePoint2d(loop.vertices[i]);
            filer->writeDouble(loop.bulges[i]);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    // Receives the hatch's own fields. The entity part above has already been read into this
    // object, so a failure below leaves only the hatch fields unchanged.
    AcDbHatch read;
    // Read as plain integers so that the range can be checked before the casts to the enums.
    std::int16_t type = 0, style = 0;
    std::uint32_t loops = 0;
    filer->readDouble(&read.m_elevation);
    filer->readVector3d(&read.m_normal);
    filer->readString(read.m_patternName);
    filer->readInt16(&type);
    filer->readDouble(&read.m_patternAngle);
    filer->readDouble(&read.m_patternScale);
    filer->readDouble(&read.m_patternSpace);
    filer->readBool(&read.m_patternDouble);
    filer->readInt16(&style);
    filer->readBool(&read.m_associative);
    filer->readUInt32(&loops);
    // Loops and vertices are added as they are read, so a count larger than the stream
    // ends in a filer error rather than a huge allocation.
    for (std::uint32_t k = 0; k < loops && filer->filerStatus() == Acad::eOk; ++k) {
        vqdb::HatchLoop loop;
        std::uint32_t count = 0;
        filer->readInt32(&loop.type);
        filer->readUInt32(&count);
        for (std::uint32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcGePoint2d p;
            double bulge = 0.0;
            filer->readPoint2d(&p);
            filer->readDouble(&bulge);
            loop.vertices.push_back(p);
            loop.bulges.push_back(bulge);
        }
        // A loop cut short by a filer error is not judged here, so the caller gets the filer's
        // error instead of eInvalidInput.
        if (filer->filerStatus() == Acad::eOk && !isLoopValid(loop)) return Acad::eInvalidInput;
        read.m_loops.push_back(std::move(loop));
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // The form !(x > 0.0) also catches NaN, for which x <= 0.0 would be false. Infinity is caught
    // by the isfinite tests.
    if (!std::isfinite(read.m_elevation) || !vqdb::isUsableDirection(read.m_normal) ||
        type < kUserDefined || type > kCustomDefined || style < kNormal || style > kIgnore ||
        !std::isfinite(read.m_patternAngle) || !(read.m_patternScale > 0.0) ||
        !(read.m_patternSpace > 0.0) || !std::isfinite(read.m_patternScale) ||
        !std::isfinite(read.m_patternSpace))
        return Acad::eInvalidInput;
    m_elevation = read.m_elevation;
    m_normal = vqdb::unitOf(read.m_normal);
    m_patternName = read.m_patternName;
    m_patternType = static_cast<HatchPatternType>(type);
    m_patternAngle = read.m_patternAngle;
    m_patternScale = read.m_patternScale;
    m_patternSpace = read.m_patternSpace;
    m_patternDouble = read.m_patternDouble;
    m_style = static_cast<HatchStyle>(style);
    m_associative = read.m_associative;
    m_loops = std::move(read.m_loops);
    invalidateLines();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    const bool solid = isSolidFill();
    filer->writeItem(100, L"AcDbHatch");
    // Only z carries a value here; the reader takes the elevation from it.
    filer->writePoint3d(10, AcGePoint3d(0.0, 0.0, m_elevation));
    filer->writeVector3d(210, m_normal);
    filer->writeString(2, m_patternName);
    // The reader does not use this flag: it finds a solid fill again from the type and name.
    filer->writeInt16(70, solid ? 1 : 0);
    filer->writeInt16(71, m_associative ? 1 : 0);
    filer->writeInt32(91, static_cast<std::int32_t>(m_loops.size()));
    for (const vqdb::HatchLoop& loop : m_loops) {
        // A loop that repeats its first vertex is written without the repeat: a DXF
        // polyline path closes by its flag.
        size_t count = loop.vertices.size();
        // A square stored as five points is written as four. The dropped point's bulge belongs to
        // the edge from it to the equal first point. Two-vertex loops keep both, as the reader
        // needs at least two.
        if (count > 2 && loop.vertices.back().isEqualTo(loop.vertices.front())) --count;
        // Bulges are written for every vertex or for none, in step with the flag in group 72.
        bool bulges = false;
        for (size_t i = 0; i < count; ++i) bulges = bulges || loop.bulges[i] != 0.0;
        // Each loop is written as a polyline path, whichever form it was read from. The reader
        // removes this bit again.
        filer->writeInt32(92, loop.type | kPolylinePath);
        filer->writeInt16(72, bulges ? 1 : 0);
        filer->writeInt16(73, 1);
        filer->writeInt32(93, static_cast<std::int32_t>(count));
        for (size_t i = 0; i < count; ++i) {
            filer->writePoint2d(10, loop.vertices[i]);
            if (bulges) filer->writeDouble(42, loop.bulges[i]);
        }
        // No source objects are listed, but the count must be there: dxfInFields expects a 97
        // after each path.
        filer->writeInt32(97, 0);
    }
    filer->writeInt16(75, static_cast<std::int16_t>(m_style));
    filer->writeInt16(76, static_cast<std::int16_t>(m_patternType));
    // A solid fill is written without angle, scale or lines, so its pattern scale comes back as 1.
    if (!solid) {
        filer->writeDouble(52, vqdb::degreesOf(m_patternAngle));
        // One group holds either value, chosen by the pattern type. The value not written comes
        // back as 1.
        filer->writeDouble(41, m_patternType == kUserDefined ? m_patternSpace : m_patternScale);
        filer->writeInt16(77, m_patternDouble ? 1 : 0);
        const std::vector<vqdb::PatternLine> lines = patternLines();
        filer->writeInt16(78, static_cast<std::int16_t>(lines.size()));
        for (const vqdb::PatternLine& line : lines) {
            // The table angle plus the hatch angle can pass a full turn: 135 and 300 degrees make
            // 435, written as 75.
            filer->writeDouble(53, vqdb::degreesOf(gemath::normalizedAngle(line.angle)));
            filer->writeDouble(43, line.base.x);
            filer->writeDouble(44, line.base.y);
            filer->writeDouble(45, line.offset.x);
            filer->writeDouble(46, line.offset.y);
            // No dash lengths follow, which makes the line continuous.
            filer->writeInt16(79, 0);
        }
    }
    filer->writeInt32(98, 0);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbHatch")) != Acad::eOk) return status;
    // The items are gathered first so that the path readers can look at the next code without
    // consuming it.
    std::vector<resbuf> items;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        items.push_back(item);
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    ItemCursor cursor(filer, std::move(items));
    AcDbHatch read;
    // Held until the loop ends, since whether it is a spacing or a scale depends on the pattern
    // type in group 76.
    double spacingOrScale = 1.0;
    std::int16_t type = kPreDefined, style = kNormal;
    while (!cursor.done() && status == Acad::eOk) {
        // Cases 91 and 98 advance the cursor while still using this item's count, which works
        // because the cursor's list does not move.
        const resbuf& item = cursor.take();
        switch (item.restype) {
            case 10:
                // Vertices are consumed within case 91 and seed points within case 98, which
                // leaves this case the elevation.
                read.m_elevation = item.resval.rpoint[2];
                break;
            case 210:
                read.m_normal = vqdb::vectorOf(item);
                break;
            case 2:
                read.m_patternName = item.resval.rstring != nullptr ? item.resval.rstring : L"";
                break;
            case 71:
                read.m_associative = item.resval.rint != 0;
                break;
            case 75:
                style = item.resval.rint;
                break;
            case 76:
                type = item.resval.rint;
                break;
            case 52:
                read.m_patternAngle = vqdb::radiansOf(item.resval.rreal);
                break;
            case 41:
                spacingOrScale = item.resval.rreal;
                break;
            case 77:
                read.m_patternDouble = item.resval.rint != 0;
                break;
            case 91:
                for (std::int32_t k = 0; k < item.resval.rlong && status == Acad::eOk; ++k) {
                    const resbuf* flags = nullptr;
                    if ((status = cursor.expect(92, flags)) != Acad::eOk) break;
                    vqdb::HatchLoop loop;
                    // The bit describes the file's layout, not the loop, so it is not kept in the
                    // type.
                    loop.type = flags->resval.rlong & ~kPolylinePath;
                    status = (flags->resval.rlong & kPolylinePath) != 0
                                 ? readPolylinePath(cursor, loop)
                                 : readEdgePath(filer, cursor, loop);
                    const resbuf* sources = nullptr;
                    if (status == Acad::eOk) status = cursor.expect(97, sources);
                    // Source references are skipped and not kept. Fewer than the count is no
                    // error; the loop stops at the first other code.
                    for (std::int32_t s = 0; status == Acad::eOk && s < sources->resval.rlong; ++s)
                        if (cursor.optional(330) == nullptr) break;
                    if (status == Acad::eOk && !isLoopValid(loop))
                        status = vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a hatch boundary");
                    // A refused loop is added too, but the status ends both loops and the
                    // temporary hatch is discarded.
                    read.m_loops.push_back(std::move(loop));
                }
                break;
            case 98:
                // Seed points follow their count; they are not kept.
                for (std::int32_t k = 0; k < item.resval.rlong; ++k)
                    if (cursor.optional(10) == nullptr) break;
                break;
            default:
                break;  // the pattern's own lines (53 to 79) follow from its name
        }
    }
    if (status != Acad::eOk) return status;
    // Angle, scale and spacing are checked as read; type and style must be in range before they
    // are cast.
    if (!std::isfinite(read.m_elevation) || !vqdb::isUsableDirection(read.m_normal) ||
        !std::isfinite(read.m_patternAngle) || !std::isfinite(spacingOrScale) ||
        !(spacingOrScale > 0.0) || type < kUserDefined || type > kCustomDefined ||
        style < kNormal || style > kIgnore)
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a hatch elevation, normal or pattern");
    m_elevation = read.m_elevation;
    m_normal = vqdb::unitOf(read.m_normal);
    m_patternName = read.m_patternName;
    m_patternType = static_cast<HatchPatternType>(type);
    m_patternAngle = gemath::normalizedAngle(read.m_patternAngle);
    // A user-defined hatch with 5 in group 41 gets space 5 and scale 1; a predefined one gets
    // scale 5 and space 1.
    m_patternScale = m_patternType == kUserDefined ? 1.0 : spacingOrScale;
    m_patternSpace = m_patternType == kUserDefined ? spacingOrScale : 1.0;
    m_patternDouble = read.m_patternDouble;
    m_style = static_cast<HatchStyle>(style);
    m_associative = read.m_associative;
    m_loops = std::move(read.m_loops);
    invalidateLines();
    return Acad::eOk;
}
