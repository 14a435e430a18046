/*
 * Implements a circular arc as a circle (centre, normal, radius, thickness) plus two angles in
 * radians. The setters that take a number or vector test it before asking for write access, and
 * they bring angles into one turn, so the sweep can be derived from the two angles wherever it is
 * needed. A transform works on the end points in world space and then measures the angles anew on
 * the changed circle. Both readers fill local values and replace the members only after the tests
 * pass.
 */
#include "host/db/entities/AcDbArc.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbArc, AcDbCurve, L"ARC", vqdb::NewObject<AcDbArc>);

AcDbArc::AcDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle)
    : AcDbArc(centre, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

// A constructor has no status to return, so an unusable normal, radius or angle leaves that member
// at its default. A radius of zero is accepted, as in setRadius.
AcDbArc::AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                 double startAngle, double endAngle) {
    m_circle.centre = centre;
    if (vqdb::isUsableDirection(normal)) m_circle.normal = vqdb::unitOf(normal);
    if (std::isfinite(radius) && radius >= 0.0) m_circle.radius = radius;
    // An angle of −π/2, for example, is stored as 3π/2.
    if (std::isfinite(startAngle)) m_startAngle = gemath::normalizedAngle(startAngle);
    if (std::isfinite(endAngle)) m_endAngle = gemath::normalizedAngle(endAngle);
}

AcGePoint3d AcDbArc::center() const {
    assertReadEnabled();
    return m_circle.centre;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& centre) {
    if (!vqdb::isFinite(centre)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.centre = centre;
    return Acad::eOk;
}

double AcDbArc::radius() const {
    assertReadEnabled();
    return m_circle.radius;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
    if (!std::isfinite(radius) || radius < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.radius = radius;
    return Acad::eOk;
}

double AcDbArc::startAngle() const {
    assertReadEnabled();
    return m_startAngle;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_startAngle = gemath::normalizedAngle(angle);
    return Acad::eOk;
}

double AcDbArc::endAngle() const {
    assertReadEnabled();
    return m_endAngle;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_endAngle = gemath::normalizedAngle(angle);
    return Acad::eOk;
}

double AcDbArc::totalAngle() const {
    assertReadEnabled();
    // The wrap handles arcs that cross the reference axis: from 3π/2 to π/2 the difference is −π,
    // which becomes a sweep of π. Equal angles give 0, not a full turn.
    return gemath::normalizedAngle(m_endAngle - m_startAngle);
}

AcGeVector3d AcDbArc::normal() const {
    assertReadEnabled();
    return m_circle.normal;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The stored angles keep their numbers, but they are measured from the new normal's reference
    // axis, so the arc's end points can move.
    m_circle.normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

double AcDbArc::thickness() const {
    assertReadEnabled();
    return m_circle.thickness;
}

Acad::ErrorStatus AcDbArc::setThickness(double thickness) {
    if (!std::isfinite(thickness)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.thickness = thickness;
    return Acad::eOk;
}

vqdb::CurvePath AcDbArc::curvePath(bool extend) const {
    // The extended path still begins at the start angle, so a parameter on the arc means the same
    // point on both paths.
    const double sweep =
        extend ? gemath::kTwoPi : gemath::normalizedAngle(m_endAngle - m_startAngle);
    return vqdb::CurvePath::single(m_circle.arcPiece(m_startAngle, sweep));
}

Acad::ErrorStatus AcDbArc::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // Both end points must be taken while m_circle still describes the old circle; the angles
    // below are measured on the new one.
    const AcGePoint3d start = transform * m_circle.pointAtAngle(m_startAngle);
    const AcGePoint3d end = transform * m_circle.pointAtAngle(m_endAngle);
    bool reversed = false;
    // Leaving here keeps both old angles.
    if (!m_circle.transformBy(transform, reversed)) return Acad::eNotApplicable;
    // A mirrored arc runs the other way: its old end is its new start.
    m_startAngle = m_circle.angleOf(reversed ? end : start);
    // Take an arc from 0 to π/2 mirrored in x while its normal stays +Z: the old start lands at π
    // and the old end at π/2. Swapping them gives π/2 to π, again a quarter turn; without the swap
    // the sweep would be 3π/2.
    m_endAngle = m_circle.angleOf(reversed ? start : end);
    return Acad::eOk;
}

bool AcDbArc::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGeVector3d startVector =
        (m_circle.pointAtAngle(m_startAngle) - m_circle.centre).normal();
    // The last argument is the sweep, not the end angle; the start is given by a unit vector from
    // the centre.
    draw->geometry().circularArc(m_circle.centre, m_circle.radius, m_circle.normal, startVector,
                                 gemath::normalizedAngle(m_endAngle - m_startAngle));
    return true;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = m_circle.dwgOut(filer)) != Acad::eOk) return status;
    // dwgInFields reads in this same order: circle, start angle, end angle. Change both together.
    filer->writeDouble(m_startAngle);
    filer->writeDouble(m_endAngle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    vqdb::CircleFields circle;
    if ((status = circle.dwgIn(filer)) != Acad::eOk) return status;
    double start = 0.0, end = 0.0;
    filer->readDouble(&start);
    filer->readDouble(&end);
    // One check serves both reads, so neither value is used before the filer's status is known.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!std::isfinite(start) || !std::isfinite(end)) return Acad::eInvalidInput;
    m_circle = circle;
    m_startAngle = gemath::normalizedAngle(start);
    m_endAngle = gemath::normalizedAngle(end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = m_circle.dxfOut(filer)) != Acad::eOk) return status;
    // The circle's groups come first and the angles follow under their own marker; dxfInFields
    // expects that order.
    filer->writeItem(100, L"AcDbArc");
    // DXF holds degrees while the members hold radians, so π/2 is written as 90.
    filer->writeDouble(50, vqdb::degreesOf(m_startAngle));
    filer->writeDouble(51, vqdb::degreesOf(m_endAngle));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    vqdb::CircleFields circle;
    if ((status = circle.dxfIn(filer)) != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbArc")) != Acad::eOk) return status;
    double start = 0.0, end = 0.0;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        // A missing group 50 or 51 leaves its angle at 0.
        if (item.restype == 50) start = vqdb::radiansOf(item.resval.rreal);
        if (item.restype == 51) end = vqdb::radiansOf(item.resval.rreal);
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!std::isfinite(start) || !std::isfinite(end))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"an arc angle is not a number");
    m_circle = circle;
    // A file angle of −90 arrives here as −π/2 and is kept as 3π/2.
    m_startAngle = gemath::normalizedAngle(start);
    m_endAngle = gemath::normalizedAngle(end);
    return Acad::eOk;
}
