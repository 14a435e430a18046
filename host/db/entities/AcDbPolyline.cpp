/*
 * Implements a lightweight polyline: planar vertices with a bulge each and optional widths, lying
 * at one elevation in the plane of a normal. Vertices are stored in plane coordinates and become
 * world geometry through the plane-to-world matrix. Segment i runs from vertex i to the next one,
 * and segmentPiece turns it into a line or arc piece that drawing, curve paths and 3D arc queries
 * share. The width list is either empty, meaning zero everywhere, or exactly as long as the vertex
 * list; each edit of the vertices has to keep that so. Readers fill local lists and assign the
 * members only after all checks.
 */
#include "host/db/entities/AcDbPolyline.h"

#include <algorithm>
#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, L"LWPOLYLINE", vqdb::NewObject<AcDbPolyline>);

namespace {

// Bits of the DXF flags (group 70).
constexpr std::int16_t kClosedFlag = 1;
constexpr std::int16_t kPlinegenFlag = 128;

// A DXF vertex count larger than this is not taken as a hint for reserving memory.
constexpr std::int32_t kReserveLimit = 1 << 20;

// Accepts zero and positive finite widths. NaN, infinities and negative values fail.
bool isWidth(double width) { return std::isfinite(width) && width >= 0.0; }

}  // namespace

// Only reserves memory: the new polyline still has no vertices, and they are added with
// addVertexAt.
AcDbPolyline::AcDbPolyline(unsigned int numVerts) { m_vertices.reserve(numVerts); }

unsigned int AcDbPolyline::numVerts() const {
    assertReadEnabled();
    return static_cast<unsigned int>(m_vertices.size());
}

// An open polyline has one segment fewer than vertices, a closed one has as many: four vertices
// give 3 or 4. Fewer than two vertices give none, even when the closed flag is set.
unsigned int AcDbPolyline::segmentCount() const {
    const auto n = static_cast<unsigned int>(m_vertices.size());
    if (n < 2) return 0;
    return m_closed ? n : n - 1;
}

// Wraps from the last vertex to the first, whether or not the polyline is closed. Callers that
// must not follow the closing segment have to stop earlier, as those looping up to segmentCount
// do.
unsigned int AcDbPolyline::nextIndex(unsigned int index) const {
    return index + 1 == m_vertices.size() ? 0 : index + 1;
}

// Does not check the index; callers test it first with hasVertex or segType.
AcGePoint2d AcDbPolyline::point2d(unsigned int index) const {
    return AcGePoint2d(m_vertices[index].x, m_vertices[index].y);
}

// Turns the empty form of the width list into explicit zeros, one entry per vertex, so that a
// single entry can then be changed.
void AcDbPolyline::ensureWidths() {
    if (m_widths.empty()) m_widths.assign(m_vertices.size(), Widths{0.0, 0.0});
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point,
                                            double bulge, double startWidth, double endWidth) {
    assertWriteEnabled();
    // An index equal to the vertex count is allowed and appends; anything larger is refused.
    if (index > m_vertices.size()) return Acad::eInvalidIndex;
    if (!gemath::isFinite(point.x, point.y, bulge)) return Acad::eInvalidInput;
    // A width that is negative or not finite is replaced by zero here and does not fail the call,
    // whereas setWidthsAt refuses it.
    const Widths widths{isWidth(startWidth) ? startWidth : 0.0, isWidth(endWidth) ? endWidth : 0.0};
    m_vertices.insert(m_vertices.begin() + index, Vertex{point.x, point.y, bulge});
    // An existing width list must grow at the same index, or the later widths would slide onto the
    // wrong vertices.
    if (!m_widths.empty())
        m_widths.insert(m_widths.begin() + index, widths);
    else if (widths.start != 0.0 || widths.end != 0.0) {
        // The first width that is not zero creates the list. The vertex is already inserted, so
        // the size counts it: adding a vertex of width 0.5 at index 1 to three plain ones gives
        // four entries, with only entry 1 set.
        m_widths.assign(m_vertices.size(), Widths{0.0, 0.0});
        m_widths[index] = widths;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    assertWriteEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    m_vertices.erase(m_vertices.begin() + index);
    if (!m_widths.empty()) m_widths.erase(m_widths.begin() + index);
    return Acad::eOk;
}

// With reuse, the first numVerts vertices are kept and the rest dropped; a count at or above the
// present size changes nothing, so this never adds vertices. Without reuse, all vertices and
// widths go and numVerts only reserves memory. The flags, elevation, thickness and normal stay in
// both cases.
Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int numVerts) {
    assertWriteEnabled();
    if (reuse) {
        if (numVerts < m_vertices.size()) {
            m_vertices.resize(numVerts);
            if (!m_widths.empty()) m_widths.resize(numVerts);
        }
        return Acad::eOk;
    }
    m_vertices.clear();
    m_widths.clear();
    m_vertices.reserve(numVerts);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
    assertReadEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    point = point2d(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    // The elevation is the z coordinate in the plane's own system, so it is added before the
    // matrix takes the point to world coordinates.
    point = AcGeMatrix3d::planeToWorld(m_normal) *
            AcGePoint3d(m_vertices[index].x, m_vertices[index].y, m_elevation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
    assertWriteEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    if (!gemath::isFinite(point.x, point.y)) return Acad::eInvalidInput;
    m_vertices[index].x = point.x;
    m_vertices[index].y = point.y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    assertReadEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    assertWriteEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    if (!std::isfinite(bulge)) return Acad::eInvalidInput;
    m_vertices[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const {
    assertReadEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    // An empty width list stands for zero widths, so it must not be indexed.
    startWidth = m_widths.empty() ? 0.0 : m_widths[index].start;
    endWidth = m_widths.empty() ? 0.0 : m_widths[index].end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth,
                                            double endWidth) {
    assertWriteEnabled();
    if (!hasVertex(index)) return Acad::eInvalidIndex;
    if (!isWidth(startWidth) || !isWidth(endWidth)) return Acad::eInvalidInput;
    // Setting zeros where no widths are stored is already true, and returning here keeps the list
    // empty.
    if (m_widths.empty() && startWidth == 0.0 && endWidth == 0.0) return Acad::eOk;
    ensureWidths();
    m_widths[index] = Widths{startWidth, endWidth};
    return Acad::eOk;
}

// Succeeds when every start and end width equals the first one exactly, with no tolerance. Widths
// of 2, 2 and then 2, 3 give eNotApplicable, and the output argument is left untouched.
// dxfOutFields relies on this to choose between one common width and a pair per vertex.
Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
    assertReadEnabled();
    if (m_widths.empty()) {
        width = 0.0;
        return Acad::eOk;
    }
    const double first = m_widths.front().start;
    for (const Widths& w : m_widths)
        if (w.start != first || w.end != first) return Acad::eNotApplicable;
    width = first;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
    assertWriteEnabled();
    if (!isWidth(width)) return Acad::eInvalidInput;
    // A width of zero is stored as the empty list, not as a list of zeros.
    if (width == 0.0)
        m_widths.clear();
    else
        m_widths.assign(m_vertices.size(), Widths{width, width});
    return Acad::eOk;
}

// The entries have to be looked at, since a list that is not empty may still hold only zeros, for
// example after setWidthsAt has put a width back to zero.
bool AcDbPolyline::hasWidth() const {
    assertReadEnabled();
    return std::any_of(m_widths.begin(), m_widths.end(),
                       [](const Widths& w) { return w.start != 0.0 || w.end != 0.0; });
}

bool AcDbPolyline::hasBulges() const {
    assertReadEnabled();
    return std::any_of(m_vertices.begin(), m_vertices.end(),
                       [](const Vertex& v) { return v.bulge != 0.0; });
}

bool AcDbPolyline::isClosed() const {
    assertReadEnabled();
    return m_closed;
}

void AcDbPolyline::setClosed(bool closed) {
    assertWriteEnabled();
    m_closed = closed;
}

bool AcDbPolyline::hasPlinegen() const {
    assertReadEnabled();
    return m_plinegen;
}

void AcDbPolyline::setPlinegen(bool plinegen) {
    assertWriteEnabled();
    m_plinegen = plinegen;
}

double AcDbPolyline::elevation() const {
    assertReadEnabled();
    return m_elevation;
}

void AcDbPolyline::setElevation(double elevation) {
    assertWriteEnabled();
    // There is no status to return, so a value that is not finite is ignored and the old elevation
    // stays.
    if (std::isfinite(elevation)) m_elevation = elevation;
}

AcGeVector3d AcDbPolyline::normal() const {
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
    assertWriteEnabled();
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

double AcDbPolyline::thickness() const {
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
    assertWriteEnabled();
    if (!std::isfinite(thickness)) return Acad::eInvalidInput;
    m_thickness = thickness;
    return Acad::eOk;
}

// Classifies the segment that starts at the index. A lone vertex is kPoint, and an index that
// starts no segment is kEmpty, which includes the last vertex of an open polyline.
AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
    assertReadEnabled();
    if (m_vertices.size() == 1 && index == 0) return kPoint;
    if (!hasSegment(index)) return kEmpty;
    const AcGePoint2d start = point2d(index);
    const AcGePoint2d end = point2d(nextIndex(index));
    // This test comes before the bulge: coinciding ends have no chord to build an arc on, so such
    // a segment is kCoincident whatever its bulge.
    if (start.isEqualTo(end)) return kCoincident;
    return m_vertices[index].bulge == 0.0 ? kLine : kArc;
}

// Lines, coinciding ends and a lone vertex all give a segment, the last two without length. Only
// an arc is refused with eNotApplicable.
Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const {
    const SegType type = segType(index);
    if (type == kEmpty) return Acad::eInvalidIndex;
    if (type == kArc) return Acad::eNotApplicable;
    segment.set(point2d(index), point2d(type == kPoint ? index : nextIndex(index)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const {
    const SegType type = segType(index);
    if (type == kEmpty) return Acad::eInvalidIndex;
    if (type == kArc) return Acad::eNotApplicable;
    AcGePoint3d start, end;
    // The statuses need no check, because segType has already shown that both indices have a
    // vertex.
    getPointAt(index, start);
    getPointAt(type == kPoint ? index : nextIndex(index), end);
    segment.set(start, end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
    const SegType type = segType(index);
    if (type == kEmpty) return Acad::eInvalidIndex;
    if (type != kArc) return Acad::eNotApplicable;
    arc.set(point2d(index), point2d(nextIndex(index)), m_vertices[index].bulge);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
    const SegType type = segType(index);
    if (type == kEmpty) return Acad::eInvalidIndex;
    if (type != kArc) return Acad::eNotApplicable;
    // The radius is the length of the piece's first axis, and its parameter range gives the start
    // and end angles.
    const vqdb::CurvePiece piece = segmentPiece(index, AcGeMatrix3d::planeToWorld(m_normal));
    arc.set(piece.origin, piece.normal(), piece.axis1.normal(), piece.axis1.length(), piece.lower,
            piece.upper);
    return Acad::eOk;
}

// Adds the signed polygon area of the vertices to the signed areas between each arc and its chord.
// An open polyline is measured as if a straight line closed it. The absolute value is taken only
// at the end, because the signs must first work against each other: an arc bulging inwards takes
// area away. Fewer than two vertices give zero.
Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
    assertReadEnabled();
    const auto n = static_cast<unsigned int>(m_vertices.size());
    double twice = 0.0;
    double arcs = 0.0;
    for (unsigned int i = 0; i < n; ++i) {
        const Vertex& a = m_vertices[i];
        const Vertex& b = m_vertices[nextIndex(i)];
        // Sums twice the signed area, positive for counterclockwise order. The square (0,0),
        // (2,0), (2,2), (0,2) gives 0 + 4 + 4 + 0 = 8, hence an area of 4.
        twice += a.x * b.y - b.x * a.y;
        // The segment between the chord and the arc, on the side the bulge gives; the
        // closing segment of an open polyline is straight.
        if (a.bulge == 0.0 || (!m_closed && i + 1 == n)) continue;
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // The bulge is the tangent of a quarter of the arc's angle. With bulge 1 on a chord of 2,
        // the angle is pi, the radius 1 and the piece pi/2; on one side of the square above, the
        // area becomes about 5.571.
        const double angle = 4.0 * std::atan(a.bulge);
        const double radius = chord / (2.0 * std::sin(std::fabs(angle) / 2.0));
        const double piece =
            radius * radius / 2.0 * (std::fabs(angle) - std::sin(std::fabs(angle)));
        arcs += a.bulge > 0.0 ? piece : -piece;
    }
    area = std::fabs(twice / 2.0 + arcs);
    return Acad::eOk;
}

// The index must be that of an existing vertex. The matrix is passed in so that callers looping
// over segments build it once; it must belong to the current normal.
vqdb::CurvePiece AcDbPolyline::segmentPiece(unsigned int index, const AcGeMatrix3d& toWorld) const {
    const Vertex& a = m_vertices[index];
    const Vertex& b = m_vertices[nextIndex(index)];
    return vqdb::bulgeEdge(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), a.bulge, m_elevation,
                           m_normal, toWorld);
}

vqdb::CurvePath AcDbPolyline::curvePath(bool extend) const {
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    // A lone vertex has no segments, so it gets a path of its own whose two ends are the same
    // point.
    if (m_vertices.size() == 1) {
        vqdb::CurvePiece point = vqdb::CurvePiece::segment(
            toWorld * AcGePoint3d(m_vertices[0].x, m_vertices[0].y, m_elevation),
            toWorld * AcGePoint3d(m_vertices[0].x, m_vertices[0].y, m_elevation));
        point.upper = 0.0;
        return vqdb::CurvePath::single(point);
    }
    const unsigned int count = segmentCount();
    // A closed polyline has no free ends, so the request to extend is ignored for it.
    const bool extendEnds = extend && !m_closed;
    // The function given to the list captures this and reads the vertices each time it is called,
    // while the matrix, the count and the extend choice are copies. It must therefore not be
    // called once the polyline is gone, and a changed vertex count would no longer match its copy.
    return vqdb::CurvePath::indexedPieces(vqdb::PieceList{
        count, [this, toWorld, count, extendEnds](size_t i) {
            vqdb::CurvePiece piece = segmentPiece(static_cast<unsigned int>(i), toWorld);
            if (!extendEnds) return piece;
            // Only the outer ends are extended: a line to infinity, an arc to one full turn. With
            // a single segment both conditions hold. For an arc from 0 to pi, lower becomes -pi
            // and then upper is -pi + 2 pi = pi, still one turn.
            if (i == 0)
                piece.lower = piece.isLinear() ? -vqdb::kInfinity : piece.upper - gemath::kTwoPi;
            if (i + 1 == count)
                piece.upper = piece.isLinear() ? vqdb::kInfinity : piece.lower + gemath::kTwoPi;
            return piece;
        }});
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    vqdb::PlaneImage image;
    // A transform refused here leaves the polyline unchanged, because no member has been written
    // yet.
    if (!vqdb::transformPlane(transform, m_normal, image)) return Acad::eNotApplicable;
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    const AcGeMatrix3d toObject = AcGeMatrix3d::worldToPlane(image.normal);
    // Takes old plane coordinates to world, applies the transform, and goes on to the coordinates
    // of the new plane. It must be built before m_normal is replaced below.
    const AcGeMatrix3d map = toObject * transform * toWorld;
    // Every vertex lands at one height of the new plane; the first's (or that of the
    // plane's origin, without vertices) is the new elevation.
    const double oldElevation = m_elevation;
    m_elevation = (map * AcGePoint3d(0.0, 0.0, oldElevation)).z;
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        Vertex& v = m_vertices[i];
        // Uses the saved elevation, since m_elevation already holds a new value by now.
        const AcGePoint3d moved = map * AcGePoint3d(v.x, v.y, oldElevation);
        if (i == 0) m_elevation = moved.z;
        v.x = moved.x;
        v.y = moved.y;
        // When the image plane is reversed, the turning sense of the arcs seen in it flips, so the
        // bulge changes sign. Its size stays, as it depends only on the arc's angle.
        if (image.reversed) v.bulge = -v.bulge;
    }
    // Widths and thickness are lengths, so they follow the scale: at a scale of 2, a width of 0.5
    // becomes 1.
    for (Widths& w : m_widths) {
        w.start *= image.scale;
        w.end *= image.scale;
    }
    m_thickness *= image.scale;
    m_normal = image.normal;
    return Acad::eOk;
}

bool AcDbPolyline::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    std::vector<AcGePoint3d> run;
    // Sends the collected straight segments as one polyline and empties the list, which makes a
    // second call in a row harmless.
    const auto flush = [&] {
        if (run.size() >= 2)
            draw->geometry().polyline(static_cast<std::uint32_t>(run.size()), run.data());
        run.clear();
    };
    const unsigned int count = segmentCount();
    for (unsigned int i = 0; i < count; ++i) {
        const vqdb::CurvePiece piece = segmentPiece(i, toWorld);
        if (piece.isLinear()) {
            // Only the first segment of a run adds its start point; each later one begins where
            // the previous one ended.
            if (run.empty()) run.push_back(piece.startPoint());
            run.push_back(piece.endPoint());
            continue;
        }
        // Straight segments gathered so far go out before the arc, which keeps the drawing in
        // vertex order. Line, line, arc, line becomes a polyline of three points, an arc and a
        // polyline of two points.
        flush();
        draw->geometry().circularArc(piece.origin, piece.axis1.length(), piece.normal(),
                                     piece.axis1.normal(), piece.upper - piece.lower);
    }
    flush();
    return true;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeBool(m_closed);
    filer->writeBool(m_plinegen);
    filer->writeDouble(m_elevation);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    // The vertex count and the width flag come before the vertices, since dwgInFields needs both
    // to know how many values follow: five doubles per vertex with widths, three without.
    filer->writeUInt32(static_cast<std::uint32_t>(m_vertices.size()));
    filer->writeBool(!m_widths.empty());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        filer->writeDouble(m_vertices[i].x);
        filer->writeDouble(m_vertices[i].y);
        filer->writeDouble(m_vertices[i].bulge);
        if (!m_widths.empty()) {
            filer->writeDouble(m_widths[i].start);
            filer->writeDouble(m_widths[i].end);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    bool closed = false, plinegen = false, widths = false;
    double elevation = 0.0, thickness = 0.0;
    AcGeVector3d normal;
    std::uint32_t count = 0;
    filer->readBool(&closed);
    filer->readBool(&plinegen);
    filer->readDouble(&elevation);
    filer->readDouble(&thickness);
    filer->readVector3d(&normal);
    filer->readUInt32(&count);
    filer->readBool(&widths);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!std::isfinite(elevation) || !std::isfinite(thickness) || !vqdb::isUsableDirection(normal))
        return Acad::eInvalidInput;
    // The count comes from outside: vertices are added as they are read, so a count
    // larger than the stream ends in a filer error rather than a huge allocation.
    std::vector<Vertex> vertices;
    std::vector<Widths> vertexWidths;
    for (std::uint32_t i = 0; i < count; ++i) {
        Vertex v{0.0, 0.0, 0.0};
        Widths w{0.0, 0.0};
        filer->readDouble(&v.x);
        filer->readDouble(&v.y);
        filer->readDouble(&v.bulge);
        if (widths) {
            filer->readDouble(&w.start);
            filer->readDouble(&w.end);
        }
        // Checked for every vertex, so that the loop stops at the first failed read and does not
        // run on to the stated count.
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        if (!gemath::isFinite(v.x, v.y, v.bulge) || !isWidth(w.start) || !isWidth(w.end))
            return Acad::eInvalidInput;
        vertices.push_back(v);
        if (widths) vertexWidths.push_back(w);
    }
    m_closed = closed;
    m_plinegen = plinegen;
    m_elevation = elevation;
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    m_vertices = std::move(vertices);
    m_widths = std::move(vertexWidths);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    double constantWidth = 0.0;
    // When this is false the width list cannot be empty, because getConstantWidth succeeds for an
    // empty one. That makes indexing m_widths in the loop below valid.
    const bool constant = getConstantWidth(constantWidth) == Acad::eOk;
    filer->writeItem(100, L"AcDbPolyline");
    filer->writeInt32(90, static_cast<std::int32_t>(m_vertices.size()));
    filer->writeInt16(70, static_cast<std::int16_t>((m_closed ? kClosedFlag : 0) |
                                                    (m_plinegen ? kPlinegenFlag : 0)));
    // Must precede the vertices: dxfInFields gives each vertex the common width read up to that
    // point.
    if (constant) filer->writeDouble(43, constantWidth);
    if (m_elevation != 0.0) filer->writeDouble(38, m_elevation);
    if (m_thickness != 0.0) filer->writeDouble(39, m_thickness);
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        filer->writePoint2d(10, AcGePoint2d(m_vertices[i].x, m_vertices[i].y));
        if (!constant) {
            filer->writeDouble(40, m_widths[i].start);
            filer->writeDouble(41, m_widths[i].end);
        }
        if (m_vertices[i].bulge != 0.0) filer->writeDouble(42, m_vertices[i].bulge);
    }
    if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbPolyline")) != Acad::eOk) return status;
    // Starts at -1, which no number of vertices equals, so a record without group 90 is refused by
    // the count check.
    std::int32_t count = -1;
    std::int16_t flags = 0;
    double constantWidth = 0.0, elevation = 0.0, thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    std::vector<Vertex> vertices;
    std::vector<Widths> widths;
    bool anyWidth = false;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        // Groups 40 to 42 belong to the latest vertex. Both lists grow together, so testing one
        // for being empty also protects the back() calls on the other.
        const bool vertexItem = item.restype >= 40 && item.restype <= 42;
        if (vertexItem && vertices.empty())
            return vqdb::refuseDxf(filer, Acad::eBadDxfSequence,
                                   L"a polyline width or bulge before its first vertex");
        switch (item.restype) {
            case 90:
                count = item.resval.rlong;
                if (count >= 0 && count <= kReserveLimit) vertices.reserve(count);
                break;
            case 70:
                flags = item.resval.rint;
                break;
            case 43:
                constantWidth = item.resval.rreal;
                break;
            case 38:
                elevation = item.resval.rreal;
                break;
            case 39:
                thickness = item.resval.rreal;
                break;
            case 10:
                // Group 10 opens a new vertex with bulge 0 and the common width; the groups after
                // it may override these.
                vertices.push_back(Vertex{item.resval.rpoint[0], item.resval.rpoint[1], 0.0});
                widths.push_back(Widths{constantWidth, constantWidth});
                break;
            case 40:
                widths.back().start = item.resval.rreal;
                break;
            case 41:
                widths.back().end = item.resval.rreal;
                break;
            case 42:
                vertices.back().bulge = item.resval.rreal;
                break;
            case 210:
                normal = vqdb::vectorOf(item);
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (count != static_cast<std::int32_t>(vertices.size()))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput,
                               L"a polyline vertex count that does not match its vertices");
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        if (!gemath::isFinite(v.x, v.y, v.bulge) || !isWidth(widths[i].start) ||
            !isWidth(widths[i].end))
            return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a polyline vertex");
        // Notes whether any width differs from zero, so that a polyline without widths ends up
        // with the empty list.
        anyWidth = anyWidth || widths[i].start != 0.0 || widths[i].end != 0.0;
    }
    if (!std::isfinite(elevation) || !std::isfinite(thickness))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a polyline elevation or thickness");
    if (!vqdb::isUsableDirection(normal))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a polyline normal of zero length");
    m_closed = (flags & kClosedFlag) != 0;
    m_plinegen = (flags & kPlinegenFlag) != 0;
    m_elevation = elevation;
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    m_vertices = std::move(vertices);
    if (anyWidth)
        m_widths = std::move(widths);
    else
        m_widths.clear();
    return Acad::eOk;
}
