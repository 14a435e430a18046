/*
 * Stores an elliptical arc as centre, major axis, unit normal, radius ratio and two parameters,
 * and converts between those parameters and the angles callers use. The minor axis is computed
 * when needed and never stored. sweep() turns the stored parameter pair into a length, and
 * closure, the curve path, drawing and transforms rely on it. set() and both readers fill a local
 * Fields value, pass it through isValid() and only then replace m_fields, so refused input leaves
 * the ellipse unchanged.
 */
#include "host/db/entities/AcDbEllipse.h"

#include <cmath>
#include <vector>

#include "host/db/entities/EntityFiling.h"
#include "host/ge/ClampedCount.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, L"ELLIPSE", vqdb::NewObject<AcDbEllipse>);

namespace {

// Polyline segments per full turn when an ellipse is drawn.
constexpr int kDrawSegmentsPerTurn = 64;

// Parameters are kept in [0, 2π); a whole ellipse ends a full turn after its start.
double normalizedParam(double param) { return gemath::normalizedAngle(param); }

}  // namespace

// set() returns before it touches m_fields when an argument is bad, so the ellipse then keeps the
// defaults of Fields: ratio 1, major axis along X and normal along Z.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                         const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                         double endAngle) {
    set(centre, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

// The ratio must lie in (0, 1], which keeps the major axis the longer one and lets paramAtAngle()
// divide by it. The parameters need only be finite; their order does not matter, because sweep()
// sorts that out.
bool AcDbEllipse::isValid(const Fields& f) {
    if (!vqdb::isFinite(f.centre) || !vqdb::isUsableDirection(f.majorAxis) ||
        !vqdb::isUsableDirection(f.normal) || !std::isfinite(f.ratio) || f.ratio <= 0.0 ||
        f.ratio > 1.0 || !gemath::isFinite(f.startParam, f.endParam))
        return false;
    constexpr double kPerpendicular = 1e-9;
    // Both vectors are brought to unit length first, so the product is the cosine of the angle
    // between them and the tolerance does not depend on the size of the ellipse.
    return std::fabs(f.majorAxis.normal().dotProduct(f.normal.normal())) <= kPerpendicular;
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio,
                                   double startAngle, double endAngle) {
    Fields f;
    f.centre = centre;
    f.normal = unitNormal;
    f.majorAxis = majorAxis;
    f.ratio = radiusRatio;
    // The parameters in f still hold their defaults here, so the angles need a finite check of
    // their own.
    if (!isValid(f) || !gemath::isFinite(startAngle, endAngle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    f.normal = vqdb::unitOf(f.normal);
    // Tested on the raw angles, because normalizing would fold an end of 2π onto a start of 0 and
    // lose the difference.
    const bool whole = endAngle - startAngle >= gemath::kTwoPi;
    // Must come before the two conversions below: paramAtAngle() reads the ratio from m_fields and
    // would otherwise use the old one.
    m_fields = f;
    m_fields.startParam = normalizedParam(paramAtAngle(startAngle));
    m_fields.endParam =
        whole ? m_fields.startParam + gemath::kTwoPi : normalizedParam(paramAtAngle(endAngle));
    return Acad::eOk;
}

AcGePoint3d AcDbEllipse::center() const {
    assertReadEnabled();
    return m_fields.centre;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& centre) {
    if (!vqdb::isFinite(centre)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.centre = centre;
    return Acad::eOk;
}

AcGeVector3d AcDbEllipse::normal() const {
    assertReadEnabled();
    return m_fields.normal;
}

AcGeVector3d AcDbEllipse::majorAxis() const {
    assertReadEnabled();
    return m_fields.majorAxis;
}

AcGeVector3d AcDbEllipse::minorAxis() const {
    assertReadEnabled();
    // The normal has unit length and is perpendicular to the major axis, so the cross product is
    // as long as the major axis and the ratio shortens it to the minor radius.
    return m_fields.normal.crossProduct(m_fields.majorAxis) * m_fields.ratio;
}

double AcDbEllipse::radiusRatio() const {
    assertReadEnabled();
    return m_fields.ratio;
}

// The stored parameters stay as they are, so startAngle() and endAngle() can give other values
// afterwards for ends that do not lie on an axis.
Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
    if (!std::isfinite(ratio) || ratio <= 0.0 || ratio > 1.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.ratio = ratio;
    return Acad::eOk;
}

// Undoes the flattening by the ratio. With ratio 0.5 and an angle of 45°, atan2(1.414, 0.707)
// gives about 63.4°. The result lies between −π and π, so callers that store it normalize it
// first.
double AcDbEllipse::paramAtAngle(double angle) const {
    return std::atan2(std::sin(angle) / m_fields.ratio, std::cos(angle));
}

// The inverse of paramAtAngle(): with ratio 0.5, a parameter of about 63.4° gives atan2(0.447,
// 0.447), which is 45°.
double AcDbEllipse::angleAtParam(double param) const {
    return std::atan2(m_fields.ratio * std::sin(param), std::cos(param));
}

double AcDbEllipse::startAngle() const {
    assertReadEnabled();
    return gemath::normalizedAngle(angleAtParam(m_fields.startParam));
}

double AcDbEllipse::endAngle() const {
    assertReadEnabled();
    return gemath::normalizedAngle(angleAtParam(m_fields.endParam));
}

Acad::ErrorStatus AcDbEllipse::setStartAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    // The conversion uses the present ratio, so set the ratio before the angles when changing
    // both.
    return setStartParam(paramAtAngle(angle));
}

Acad::ErrorStatus AcDbEllipse::setEndAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    return setEndParam(paramAtAngle(angle));
}

Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
    if (!std::isfinite(param)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Only the start moves. On a whole ellipse stored as 0 to 2π, a new start of 1 leaves an arc
    // of about 5.28.
    m_fields.startParam = normalizedParam(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
    if (!std::isfinite(param)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // An end of 2π is stored as 0; with a start of 0, sweep() still reads that pair as a full
    // turn.
    m_fields.endParam = normalizedParam(param);
    return Acad::eOk;
}

// Gives the length of the curve in parameter terms, above 0 and at most 2π. Start 5 and end 1 have
// a span of −4, which becomes about 2.28. Equal parameters mean a whole ellipse, not an empty arc.
double AcDbEllipse::sweep() const {
    const double span = m_fields.endParam - m_fields.startParam;
    if (span >= gemath::kTwoPi) return gemath::kTwoPi;
    const double sweep = gemath::normalizedAngle(span);
    return sweep == 0.0 ? gemath::kTwoPi : sweep;
}

bool AcDbEllipse::isClosed() const {
    assertReadEnabled();
    return sweep() >= gemath::kTwoPi;
}

vqdb::CurvePath AcDbEllipse::curvePath(bool extend) const {
    // The piece ends at start plus sweep instead of the stored end, so its upper bound lies above
    // its lower one even when the arc passes parameter 0.
    const double start = m_fields.startParam;
    return vqdb::CurvePath::single(
        vqdb::CurvePiece::ellipse(m_fields.centre, m_fields.majorAxis,
                                  m_fields.normal.crossProduct(m_fields.majorAxis) * m_fields.ratio,
                                  start, start + (extend ? gemath::kTwoPi : sweep())));
}

Acad::ErrorStatus AcDbEllipse::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    vqdb::PlaneImage image;
    // Tested before any field changes, so a refused matrix leaves the ellipse as it was. The ratio
    // can stay because only matrices that keep shapes in the plane similar get past this.
    if (!vqdb::transformPlane(transform, m_fields.normal, image)) return Acad::eNotApplicable;
    // Taken now because sweep() reads the parameters that are rewritten below.
    const double span = sweep();
    m_fields.centre = transform * m_fields.centre;
    m_fields.majorAxis = transform * m_fields.majorAxis;
    m_fields.normal = image.normal;
    // Mirrored, the point at parameter t is the new ellipse's point at −t.
    if (image.reversed) {
        // The old end becomes the new start. An arc from 0.5 to 1.5 maps to −1.5 to −0.5, stored
        // as about 4.78 to 5.78.
        const double start = normalizedParam(-(m_fields.startParam + span));
        m_fields.startParam = start;
        // A whole ellipse keeps its end a full turn above the start; a partial arc has its end
        // folded back into [0, 2π).
        m_fields.endParam = span >= gemath::kTwoPi ? start + span : normalizedParam(start + span);
    }
    return Acad::eOk;
}

bool AcDbEllipse::subWorldDraw(AcGiWorldDraw* draw) {
    // A path made by curvePath() has exactly one piece, so index 0 exists.
    const vqdb::CurvePiece piece = curvePath(false).pieces.at(0);
    const double span = piece.upper - piece.lower;
    // Scales the count with the span: a full turn asks for 64 segments, a quarter turn for 16.
    const int segments =
        gemath::ClampedCount(std::ceil(kDrawSegmentsPerTurn * span / gemath::kTwoPi), 4);
    std::vector<AcGePoint3d> points;
    points.reserve(segments + 1);
    // Runs up to and including segments, since n segments need n + 1 points; both ends of the arc
    // are thus drawn.
    for (int i = 0; i <= segments; ++i)
        points.push_back(piece.pointAt(piece.lower + span * i / segments));
    draw->geometry().polyline(static_cast<std::uint32_t>(points.size()), points.data());
    return true;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    // dwgInFields() reads these values back by position alone, so both lists must keep the same
    // order.
    filer->writePoint3d(m_fields.centre);
    filer->writeVector3d(m_fields.majorAxis);
    filer->writeVector3d(m_fields.normal);
    filer->writeDouble(m_fields.ratio);
    filer->writeDouble(m_fields.startParam);
    filer->writeDouble(m_fields.endParam);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    Fields f;
    filer->readPoint3d(&f.centre);
    filer->readVector3d(&f.majorAxis);
    filer->readVector3d(&f.normal);
    filer->readDouble(&f.ratio);
    filer->readDouble(&f.startParam);
    filer->readDouble(&f.endParam);
    // Checked before isValid(), so a stream that failed reports its own error and not
    // eInvalidInput.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!isValid(f)) return Acad::eInvalidInput;
    f.normal = vqdb::unitOf(f.normal);
    m_fields = f;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    // dxfInFields() looks for this marker before it reads the ellipse's groups.
    filer->writeItem(100, L"AcDbEllipse");
    filer->writePoint3d(10, m_fields.centre);
    filer->writeVector3d(11, m_fields.majorAxis);
    filer->writeVector3d(210, m_fields.normal);
    filer->writeDouble(40, m_fields.ratio);
    filer->writeDouble(41, m_fields.startParam);
    filer->writeDouble(42, m_fields.endParam);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbEllipse")) != Acad::eOk) return status;
    // Groups may come in any order, and one that is absent leaves its default: without a group 40
    // the ratio is 1.
    Fields f;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                f.centre = vqdb::pointOf(item);
                break;
            case 11:
                f.majorAxis = vqdb::vectorOf(item);
                break;
            case 210:
                f.normal = vqdb::vectorOf(item);
                break;
            case 40:
                f.ratio = item.resval.rreal;
                break;
            case 41:
                f.startParam = item.resval.rreal;
                break;
            case 42:
                f.endParam = item.resval.rreal;
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    // Validated only after all groups are in, because the perpendicular test needs both the axis
    // (11) and the normal (210).
    if (!isValid(f))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput,
                               L"an ellipse axis, normal, ratio or parameter");
    f.normal = vqdb::unitOf(f.normal);
    m_fields = f;
    return Acad::eOk;
}
