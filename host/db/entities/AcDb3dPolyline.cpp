/*
 * Keeps a list of 3D vertices plus flag bits and a curve type, and turns them into segments for
 * curve queries and drawing. Both uses start from points(), which drops spline control points, so
 * they agree on which vertices form the curve. DWG filing includes the vertex list, whereas DXF
 * filing covers only the polyline's own groups.
 */
#include "host/db/entities/AcDb3dPolyline.h"

#include "host/db/entities/EntityFiling.h"
#include "host/gi/AcGiCommonDraw.h"

static AcRxObject* make3dPolyline() { return new AcDb3dPolyline(); }
// The parent is given as AcDbCurve although the C++ base is the PathCurve template; the filing
// methods below likewise call AcDbCurve directly.
ACRX_HOST_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, L"POLYLINE", make3dPolyline);

namespace {

constexpr std::int16_t kClosed = 1;
constexpr std::int16_t kSplineFit = 4;
constexpr std::int16_t k3dPolyline = 8;
constexpr std::int16_t kQuadraticCurve = 5;
constexpr std::int16_t kCubicCurve = 6;

}  // namespace

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
    if (vertex == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Ownership passes to the list here, so the caller must not delete the vertex afterwards. On
    // the null return above nothing has been taken.
    m_vertices.append(std::unique_ptr<AcDb3dPolylineVertex>(vertex));
    return Acad::eOk;
}

std::size_t AcDb3dPolyline::numVerts() const {
    assertReadEnabled();
    return m_vertices.size();
}

const AcDb3dPolylineVertex* AcDb3dPolyline::vertexAt(std::size_t index) const {
    assertReadEnabled();
    // The list keeps ownership of the returned vertex. The index counts control points too, so it
    // can differ from an index into points().
    return index < m_vertices.size() ? &m_vertices[index] : nullptr;
}

bool AcDb3dPolyline::isClosed() const {
    assertReadEnabled();
    return (m_flags & kClosed) != 0;
}

Acad::ErrorStatus AcDb3dPolyline::setClosed(bool closed) {
    assertWriteEnabled();
    m_flags = static_cast<std::int16_t>(closed ? m_flags | kClosed : m_flags & ~kClosed);
    return Acad::eOk;
}

AcDb3dPolyline::Poly3dType AcDb3dPolyline::polyType() const {
    assertReadEnabled();
    if ((m_flags & kSplineFit) == 0) return k3dSimplePoly;
    // With the spline bit set, any curve type other than 5 reports as cubic.
    return m_curveType == kQuadraticCurve ? k3dQuadSplinePoly : k3dCubicSplinePoly;
}

Acad::ErrorStatus AcDb3dPolyline::setPolyType(Poly3dType type) {
    if (type < k3dSimplePoly || type > k3dCubicSplinePoly) return Acad::eInvalidInput;
    assertWriteEnabled();
    const bool spline = type != k3dSimplePoly;
    // The spline bit and the curve type change together, because polyType() reads both. From flags
    // 9, a quadratic type gives flags 13 and curve type 5; going back to simple restores 9 and 0.
    // The closed bit is kept.
    m_flags = static_cast<std::int16_t>(spline ? m_flags | kSplineFit : m_flags & ~kSplineFit);
    m_curveType = !spline ? 0 : type == k3dQuadSplinePoly ? kQuadraticCurve : kCubicCurve;
    return Acad::eOk;
}

std::vector<AcGePoint3d> AcDb3dPolyline::points() const {
    std::vector<AcGePoint3d> points;
    points.reserve(m_vertices.size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        // Skipping shifts the indices: if vertex 1 of five is a control point, four points remain
        // and point 1 is vertex 2.
        if (!m_vertices[i].isControlPoint()) points.push_back(m_vertices[i].position());
    }
    return points;
}

vqdb::CurvePath AcDb3dPolyline::curvePath(bool extend) const {
    // The piece function below shares ownership of this copy, so the path does not depend on the
    // polyline's later edits or lifetime.
    const auto shared = std::make_shared<const std::vector<AcGePoint3d>>(points());
    const std::size_t n = shared->size();
    // A lone vertex still yields a path: one piece of zero length whose range ends at 0.
    if (n == 1) {
        vqdb::CurvePiece point = vqdb::CurvePiece::segment(shared->front(), shared->front());
        point.upper = 0.0;
        return vqdb::CurvePath::single(point);
    }
    const bool closed = (m_flags & kClosed) != 0;
    // Four points give three pieces when open and four when closed. No points give no pieces, so
    // the modulo below never runs with n equal to 0.
    const std::size_t count = n < 2 ? 0 : closed ? n : n - 1;
    const bool extendEnds = extend && !closed;
    return vqdb::CurvePath::indexedPieces(
        vqdb::PieceList{count, [shared, n, count, extendEnds](size_t i) {
                            vqdb::CurvePiece piece =
                                vqdb::CurvePiece::segment((*shared)[i], (*shared)[(i + 1) % n]);
                            // Two separate tests, not an else, because a path of one piece is both
                            // first and last and must extend both ways. Closed paths have no ends
                            // to extend.
                            if (extendEnds && i == 0) piece.lower = -vqdb::kInfinity;
                            if (extendEnds && i + 1 == count) piece.upper = vqdb::kInfinity;
                            return piece;
                        }});
}

Acad::ErrorStatus AcDb3dPolyline::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    for (std::size_t i = 0; i < m_vertices.size(); ++i) m_vertices[i].transformBy(transform);
    return Acad::eOk;
}

bool AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* draw) {
    std::vector<AcGePoint3d> outline = points();
    // The first point is repeated to close the outline. With just two points that would only
    // retrace the same segment, so three are required.
    if (outline.size() > 2 && (m_flags & kClosed) != 0) outline.push_back(outline.front());
    if (outline.size() >= 2)
        draw->geometry().polyline(static_cast<std::uint32_t>(outline.size()), outline.data());
    // True tells the drawing system that no viewport-dependent drawing is needed.
    return true;
}

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeInt16(m_flags);
    filer->writeInt16(m_curveType);
    return m_vertices.dwgOut(filer);
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    std::int16_t flags = 0;
    std::int16_t curveType = 0;
    filer->readInt16(&flags);
    filer->readInt16(&curveType);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Vertices are read into a separate list and moved in only after success, so a failure partway
    // keeps the old flags, curve type and vertices.
    vqdb::VertexList<AcDb3dPolylineVertex> vertices;
    if ((status = vertices.dwgIn(filer)) != Acad::eOk) return status;
    // Bit 8 is forced on whatever the file holds, so stored flags of 1 become 9.
    m_flags = static_cast<std::int16_t>(flags | k3dPolyline);
    m_curveType = curveType;
    m_vertices = std::move(vertices);
    return Acad::eOk;
}

// The polyline's own groups; its vertices and SEQEND follow it in the file as entities of
// their own (written by the file's writer).
Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDb3dPolyline");
    filer->writeInt16(66, 1);
    // A fixed origin, since the vertices carry full world coordinates themselves; dxfInFields
    // ignores this group.
    filer->writePoint3d(10, AcGePoint3d::kOrigin);
    filer->writeInt16(70, m_flags);
    if (m_curveType != 0) filer->writeInt16(75, m_curveType);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDb3dPolyline")) != Acad::eOk) return status;
    // Without group 70 the polyline reads as open and simple, and without group 75 its curve type
    // is 0, matching the omission in dxfOutFields. The vertex list is not touched here.
    std::int16_t flags = k3dPolyline;
    std::int16_t curveType = 0;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        if (item.restype == 70) flags = item.resval.rint;
        if (item.restype == 75) curveType = item.resval.rint;
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    m_flags = static_cast<std::int16_t>(flags | k3dPolyline);
    m_curveType = curveType;
    return Acad::eOk;
}
