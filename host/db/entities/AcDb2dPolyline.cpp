/*
 * Implements a polyline that owns its vertices and lies in one plane, given by a normal and an
 * elevation; vertices hold plane coordinates. For geometry, corners picks out the vertices on the
 * curve, curvePath turns them into line and arc pieces, and subWorldDraw draws those. Both readers
 * fill a local Fields, have faultOf check it and then store it, so a refused record leaves
 * m_fields as it was. DWG filing includes the vertices, whereas DXF filing covers the polyline's
 * own groups.
 */
#include "host/db/entities/AcDb2dPolyline.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

// Handed to the macro below as the way to create an empty polyline.
static AcRxObject* make2dPolyline() { return new AcDb2dPolyline(); }
ACRX_HOST_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, L"POLYLINE", make2dPolyline);

namespace {

// Bits of the flags filed as DXF group 70; they combine, so 129 is a closed polyline with linetype
// generation on.
constexpr std::int16_t kClosed = 1;
constexpr std::int16_t kCurveFit = 2;
constexpr std::int16_t kSplineFit = 4;
constexpr std::int16_t kLinetypeGeneration = 128;
// Values of curveType (group 75), not bits of the flags.
constexpr std::int16_t kQuadraticCurve = 5;
constexpr std::int16_t kCubicCurve = 6;

// Zero is a valid width; negative, infinite and NaN values are not.
bool IsWidth(double width) { return std::isfinite(width) && width >= 0.0; }

}  // namespace

// Takes ownership of the vertex on eOk, so the caller must not delete it afterwards. A null
// pointer is refused before anything changes.
Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
    if (vertex == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_vertices.append(std::unique_ptr<AcDb2dVertex>(vertex));
    return Acad::eOk;
}

std::size_t AcDb2dPolyline::numVerts() const {
    assertReadEnabled();
    return m_vertices.size();
}

// Returns null past the end, and the vertex stays the polyline's own.
const AcDb2dVertex* AcDb2dPolyline::vertexAt(std::size_t index) const {
    assertReadEnabled();
    return index < m_vertices.size() ? &m_vertices[index] : nullptr;
}

// The vertex's own z is replaced by the polyline's elevation before the move to world coordinates:
// at elevation 5, a vertex stored as (1, 2, 9) counts as (1, 2, 5) in the plane.
Acad::ErrorStatus AcDb2dPolyline::vertexPosition(std::size_t index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    AcGePoint3d local = m_vertices[index].position();
    local.z = m_fields.elevation;
    point = AcGeMatrix3d::planeToWorld(m_fields.normal) * local;
    return Acad::eOk;
}

bool AcDb2dPolyline::isClosed() const {
    assertReadEnabled();
    return (m_fields.flags & kClosed) != 0;
}

// Changes the given bit and keeps the rest: clearing 1 in 129 leaves 128. The arithmetic is done
// in int, hence the cast back.
Acad::ErrorStatus AcDb2dPolyline::setFlag(std::int16_t flag, bool on) {
    assertWriteEnabled();
    m_fields.flags = static_cast<std::int16_t>(on ? m_fields.flags | flag : m_fields.flags & ~flag);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setClosed(bool closed) { return setFlag(kClosed, closed); }

// The spline bit is tested first and wins if both bits are set. A spline whose curveType is not 5,
// even 0, counts as cubic.
AcDb2dPolyline::Poly2dType AcDb2dPolyline::polyType() const {
    assertReadEnabled();
    if ((m_fields.flags & kSplineFit) != 0)
        return m_fields.curveType == kQuadraticCurve ? k2dQuadSplinePoly : k2dCubicSplinePoly;
    return (m_fields.flags & kCurveFit) != 0 ? k2dFitCurvePoly : k2dSimplePoly;
}

// The range test relies on the simple type being the lowest enum value and the cubic spline the
// highest. The vertices are not refitted.
Acad::ErrorStatus AcDb2dPolyline::setPolyType(Poly2dType type) {
    if (type < k2dSimplePoly || type > k2dCubicSplinePoly) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Both bits and the curve type are cleared first, so nothing of the earlier type remains:
    // flags 5 (closed, spline) set to curve fit become 1, then 3.
    m_fields.flags = static_cast<std::int16_t>(m_fields.flags & ~(kCurveFit | kSplineFit));
    m_fields.curveType = 0;
    if (type == k2dFitCurvePoly) m_fields.flags |= kCurveFit;
    if (type == k2dQuadSplinePoly || type == k2dCubicSplinePoly) {
        m_fields.flags |= kSplineFit;
        m_fields.curveType = type == k2dQuadSplinePoly ? kQuadraticCurve : kCubicCurve;
    }
    return Acad::eOk;
}

bool AcDb2dPolyline::isLinetypeGenerationOn() const {
    assertReadEnabled();
    return (m_fields.flags & kLinetypeGeneration) != 0;
}

Acad::ErrorStatus AcDb2dPolyline::setLinetypeGeneration(bool on) {
    return setFlag(kLinetypeGeneration, on);
}

double AcDb2dPolyline::defaultStartWidth() const {
    assertReadEnabled();
    return m_fields.startWidth;
}

double AcDb2dPolyline::defaultEndWidth() const {
    assertReadEnabled();
    return m_fields.endWidth;
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultWidths(double startWidth, double endWidth) {
    // Both widths are checked before either is stored, so a refusal changes neither.
    if (!IsWidth(startWidth) || !IsWidth(endWidth)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.startWidth = startWidth;
    m_fields.endWidth = endWidth;
    return Acad::eOk;
}

double AcDb2dPolyline::elevation() const {
    assertReadEnabled();
    return m_fields.elevation;
}

Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) {
    assertWriteEnabled();
    m_fields.elevation = elevation;
    return Acad::eOk;
}

double AcDb2dPolyline::thickness() const {
    assertReadEnabled();
    return m_fields.thickness;
}

Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
    assertWriteEnabled();
    m_fields.thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDb2dPolyline::normal() const {
    assertReadEnabled();
    return m_fields.normal;
}

// Stored at unit length, so (0, 0, 2) becomes (0, 0, 1). The vertices keep their plane coordinates
// and so move in the world with the new plane.
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

// Spline control points are left out because the curve does not pass through them, so a corner's
// index can differ from its vertex's index. A bulge belongs to the edge that leaves its corner.
std::vector<AcDb2dPolyline::Corner> AcDb2dPolyline::corners() const {
    std::vector<Corner> corners;
    corners.reserve(m_vertices.size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const AcDb2dVertex& vertex = m_vertices[i];
        if (vertex.isControlPoint()) continue;
        const AcGePoint3d p = vertex.position();
        corners.push_back({AcGePoint2d(p.x, p.y), vertex.bulge()});
    }
    return corners;
}

// Builds the path from copies: the corners are shared with the lambda and the other values
// captured by value, so the path does not depend on this polyline afterwards. With extend, the
// ends of an open polyline are carried on beyond its vertices.
vqdb::CurvePath AcDb2dPolyline::curvePath(bool extend) const {
    const auto shared = std::make_shared<const std::vector<Corner>>(corners());
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_fields.normal);
    const double elevation = m_fields.elevation;
    const AcGeVector3d normal = m_fields.normal;
    const std::size_t n = shared->size();
    // One corner makes no edge, so the path becomes a segment from the point to itself with its
    // upper parameter set to 0.
    if (n == 1) {
        const AcGePoint2d& p = shared->front().point;
        vqdb::CurvePiece point = vqdb::CurvePiece::segment(
            toWorld * AcGePoint3d(p.x, p.y, elevation), toWorld * AcGePoint3d(p.x, p.y, elevation));
        point.upper = 0.0;
        return vqdb::CurvePath::single(point);
    }
    const bool closed = (m_fields.flags & kClosed) != 0;
    // Four corners give four edges when closed and three when open; no corners give none.
    const std::size_t count = n < 2 ? 0 : closed ? n : n - 1;
    // A closed polyline has no ends to extend.
    const bool extendEnds = extend && !closed;
    return vqdb::CurvePath::indexedPieces(vqdb::PieceList{
        count, [shared, toWorld, elevation, normal, n, count, extendEnds](size_t i) {
            const Corner& a = (*shared)[i];
            // The remainder takes the last edge of a closed polyline back to the start: with n =
            // 4, edge 3 runs from corner 3 to corner 0.
            const Corner& b = (*shared)[(i + 1) % n];
            vqdb::CurvePiece piece =
                vqdb::bulgeEdge(a.point, b.point, a.bulge, elevation, normal, toWorld);
            if (!extendEnds) return piece;
            // A line is extended without limit, an arc to its full circle.
            if (i == 0)
                piece.lower = piece.isLinear() ? -vqdb::kInfinity : piece.upper - gemath::kTwoPi;
            // With a single arc both steps apply, and the result is still one turn: 0 to pi/2
            // first becomes -3pi/2 to pi/2, and then upper is worked out as pi/2 again.
            if (i + 1 == count)
                piece.upper = piece.isLinear() ? vqdb::kInfinity : piece.lower + gemath::kTwoPi;
            return piece;
        }});
}

Acad::ErrorStatus AcDb2dPolyline::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    vqdb::PlaneImage image;
    // A transform that transformPlane cannot apply to this plane is refused before anything is
    // changed.
    if (!vqdb::transformPlane(transform, m_fields.normal, image)) return Acad::eNotApplicable;
    // Read from right to left: old plane to world, the transform, then world to new plane. It
    // needs the old normal, which is replaced at the end.
    const AcGeMatrix3d map = AcGeMatrix3d::worldToPlane(image.normal) * transform *
                             AcGeMatrix3d::planeToWorld(m_fields.normal);
    // Every vertex lands at one height of the new plane: the new elevation.
    const double oldElevation = m_fields.elevation;
    // The old value is kept aside because the loop below still places the vertices at it. A plain
    // scaling by 2 about the origin takes elevation 3 to 6.
    m_fields.elevation = (map * AcGePoint3d(0.0, 0.0, oldElevation)).z;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        AcDb2dVertex& vertex = m_vertices[i];
        AcGePoint3d p = vertex.position();
        // The map has to start from the real height of the plane, and the z stored in a vertex
        // need not be that height.
        p.z = oldElevation;
        vertex.setPosition(p);
        vertex.moveInPlane(map, image.scale, image.reversed);
    }
    m_fields.startWidth *= image.scale;
    m_fields.endWidth *= image.scale;
    m_fields.thickness *= image.scale;
    m_fields.normal = image.normal;
    return Acad::eOk;
}

// Joins neighbouring straight edges into one polyline call and draws arcs singly. Line, line, arc,
// line gives a polyline of three points, an arc, and a polyline of two points.
bool AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* draw) {
    const vqdb::CurvePath path = curvePath(false);
    std::vector<AcGePoint3d> run;
    const auto flush = [&] {
        if (run.size() >= 2)
            draw->geometry().polyline(static_cast<std::uint32_t>(run.size()), run.data());
        run.clear();
    };
    for (std::size_t i = 0; i < path.pieces.count; ++i) {
        const vqdb::CurvePiece piece = path.pieces.at(i);
        if (piece.isLinear()) {
            // The start point is added for the first edge of a run; later edges start where the
            // one before ended.
            if (run.empty()) run.push_back(piece.startPoint());
            run.push_back(piece.endPoint());
            continue;
        }
        // The straight run before the arc is drawn first, which keeps the drawing in path order
        // and starts a new run after the arc.
        flush();
        draw->geometry().circularArc(piece.origin, piece.axis1.length(), piece.normal(),
                                     piece.axis1.normal(), piece.upper - piece.lower);
    }
    // Draws the run still open when the path ends in a straight edge.
    flush();
    return true;
}

// Gives the text of the first fault, or null for usable fields. The DWG reader tests for null and
// the DXF reader passes the text on. Flags, curve type and the smooth counts are not checked.
const wchar_t* AcDb2dPolyline::faultOf(const Fields& f) {
    if (!std::isfinite(f.elevation) || !std::isfinite(f.thickness))
        return L"a polyline field is not a number";
    if (!IsWidth(f.startWidth) || !IsWidth(f.endWidth)) return L"a polyline width that is negative";
    if (!vqdb::isUsableDirection(f.normal)) return L"a polyline normal of zero length";
    return nullptr;
}

// The base class's data comes first and the vertices last; dwgInFields has to read in exactly this
// order.
Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    const Fields& f = m_fields;
    filer->writeInt16(f.flags);
    filer->writeInt16(f.curveType);
    for (std::int16_t count : f.smoothCounts) filer->writeInt16(count);
    filer->writeDouble(f.startWidth);
    filer->writeDouble(f.endWidth);
    filer->writeDouble(f.elevation);
    filer->writeDouble(f.thickness);
    filer->writeVector3d(f.normal);
    return m_vertices.dwgOut(filer);
}

// Fields and vertices are read into locals and stored together at the end, so a failure leaves
// both as they were; the base class's part has already been read by then.
Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    Fields f;
    filer->readInt16(&f.flags);
    filer->readInt16(&f.curveType);
    for (std::int16_t& count : f.smoothCounts) filer->readInt16(&count);
    filer->readDouble(&f.startWidth);
    filer->readDouble(&f.endWidth);
    filer->readDouble(&f.elevation);
    filer->readDouble(&f.thickness);
    filer->readVector3d(&f.normal);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (faultOf(f) != nullptr) return Acad::eInvalidInput;
    vqdb::VertexList<AcDb2dVertex> vertices;
    if ((status = vertices.dwgIn(filer)) != Acad::eOk) return status;
    // Scaled to unit length after faultOf has ruled out a normal with no usable direction.
    f.normal = vqdb::unitOf(f.normal);
    m_fields = f;
    m_vertices = std::move(vertices);
    return Acad::eOk;
}

// The polyline's own groups; its vertices and SEQEND follow it in the file as entities of
// their own (written by the file's writer).
Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    const Fields& f = m_fields;
    filer->writeItem(100, L"AcDb2dPolyline");
    // Tells readers that vertex entities follow.
    filer->writeInt16(66, 1);
    // The elevation travels as the z of a point whose x and y are 0. The groups after it are left
    // out when their value is the plain one tested for, and the reader then keeps the default of
    // Fields.
    filer->writePoint3d(10, AcGePoint3d(0.0, 0.0, f.elevation));
    if (f.thickness != 0.0) filer->writeDouble(39, f.thickness);
    filer->writeInt16(70, f.flags);
    if (f.startWidth != 0.0) filer->writeDouble(40, f.startWidth);
    if (f.endWidth != 0.0) filer->writeDouble(41, f.endWidth);
    for (int i = 0; i < 4; ++i) {
        // The four counts go to groups 71 to 74.
        if (f.smoothCounts[i] != 0) filer->writeInt16(71 + i, f.smoothCounts[i]);
    }
    if (f.curveType != 0) filer->writeInt16(75, f.curveType);
    if (f.normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, f.normal);
    return filer->filerStatus();
}

// Reads the polyline's own groups and leaves m_vertices alone.
Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDb2dPolyline")) != Acad::eOk) return status;
    Fields f;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        const ads_u_val& v = item.resval;
        switch (item.restype) {
            case 10:
                // x and y of this point are ignored; a point given without z puts the elevation at
                // 0.
                f.elevation = v.rpoint[2];
                break;
            case 39:
                f.thickness = v.rreal;
                break;
            case 40:
                f.startWidth = v.rreal;
                break;
            case 41:
                f.endWidth = v.rreal;
                break;
            case 70:
                f.flags = v.rint;
                break;
            case 71:
            case 72:
            case 73:
            case 74:
                // Group 71 goes to index 0 and group 74 to index 3.
                f.smoothCounts[item.restype - 71] = v.rint;
                break;
            case 75:
                f.curveType = v.rint;
                break;
            case 210:
                f.normal = vqdb::vectorOf(item);
                break;
            // Other groups, such as 66, are passed over without an error.
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    // Checked after all groups are in, because they may come in any order.
    if (const wchar_t* fault = faultOf(f))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, fault);
    f.normal = vqdb::unitOf(f.normal);
    m_fields = f;
    return Acad::eOk;
}
