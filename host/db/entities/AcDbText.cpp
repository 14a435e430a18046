#include "host/db/entities/AcDbText.h"

#include <cmath>
#include <cwchar>

#include "host/db/entities/EntityFiling.h"
#include "host/db/entities/ObjectFrame.h"
#include "host/db/entities/RecordNames.h"
#include "host/gi/AcGiCommonDraw.h"
#include "host/gi/AcGiTextStyle.h"

static AcRxObject* makeText() { return new AcDbText(); }
ACRX_HOST_DEFINE_MEMBERS(AcDbText, AcDbEntity, L"TEXT", makeText);

namespace {

// The length of a text for its extents, per character in text heights (no font is read).
constexpr double kCharacterWidth = 0.7;

}  // namespace

AcDbText::AcDbText(const AcGePoint3d& position, const wchar_t* text, double height,
                   double rotation) {
    m_fields.position = position;
    m_fields.alignment = position;
    m_fields.text = text != nullptr ? text : L"";
    if (height > 0.0) m_fields.height = height;
    m_fields.rotation = rotation;
}

AcGePoint3d AcDbText::position() const {
    assertReadEnabled();
    return AcGeMatrix3d::planeToWorld(m_fields.normal) * m_fields.position;
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_fields.position = AcGeMatrix3d::worldToPlane(m_fields.normal) * position;
    return Acad::eOk;
}

AcGePoint3d AcDbText::alignmentPoint() const {
    assertReadEnabled();
    return AcGeMatrix3d::planeToWorld(m_fields.normal) * m_fields.alignment;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_fields.alignment = AcGeMatrix3d::worldToPlane(m_fields.normal) * point;
    return Acad::eOk;
}

bool AcDbText::isDefaultAlignment() const {
    assertReadEnabled();
    return m_fields.horizontal == AcDb::kTextLeft && m_fields.vertical == AcDb::kTextBase;
}

const wchar_t* AcDbText::textStringConst() const {
    assertReadEnabled();
    return m_fields.text.GetString();
}

Acad::ErrorStatus AcDbText::setTextString(const wchar_t* text) {
    if (text == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.text = text;
    return Acad::eOk;
}

double AcDbText::height() const {
    assertReadEnabled();
    return m_fields.height;
}

Acad::ErrorStatus AcDbText::setHeight(double height) {
    if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.height = height;
    return Acad::eOk;
}

double AcDbText::rotation() const {
    assertReadEnabled();
    return m_fields.rotation;
}

Acad::ErrorStatus AcDbText::setRotation(double angle) {
    assertWriteEnabled();
    m_fields.rotation = angle;
    return Acad::eOk;
}

double AcDbText::widthFactor() const {
    assertReadEnabled();
    return m_fields.widthFactor;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
    if (!(factor > 0.0) || !std::isfinite(factor)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.widthFactor = factor;
    return Acad::eOk;
}

double AcDbText::oblique() const {
    assertReadEnabled();
    return m_fields.oblique;
}

Acad::ErrorStatus AcDbText::setOblique(double angle) {
    assertWriteEnabled();
    m_fields.oblique = angle;
    return Acad::eOk;
}

AcDbObjectId AcDbText::textStyle() const {
    assertReadEnabled();
    return m_fields.style;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId styleId) {
    assertWriteEnabled();
    m_fields.style = styleId;
    return Acad::eOk;
}

AcDb::TextHorzMode AcDbText::horizontalMode() const {
    assertReadEnabled();
    return static_cast<AcDb::TextHorzMode>(m_fields.horizontal);
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.horizontal = static_cast<std::int16_t>(mode);
    return Acad::eOk;
}

AcDb::TextVertMode AcDbText::verticalMode() const {
    assertReadEnabled();
    return static_cast<AcDb::TextVertMode>(m_fields.vertical);
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.vertical = static_cast<std::int16_t>(mode);
    return Acad::eOk;
}

bool AcDbText::isMirroredInX() const {
    assertReadEnabled();
    return (m_fields.generation & 2) != 0;
}

Acad::ErrorStatus AcDbText::mirrorInX(bool mirrored) {
    assertWriteEnabled();
    m_fields.generation =
        static_cast<std::int16_t>(mirrored ? m_fields.generation | 2 : m_fields.generation & ~2);
    return Acad::eOk;
}

bool AcDbText::isMirroredInY() const {
    assertReadEnabled();
    return (m_fields.generation & 4) != 0;
}

Acad::ErrorStatus AcDbText::mirrorInY(bool mirrored) {
    assertWriteEnabled();
    m_fields.generation =
        static_cast<std::int16_t>(mirrored ? m_fields.generation | 4 : m_fields.generation & ~4);
    return Acad::eOk;
}

double AcDbText::thickness() const {
    assertReadEnabled();
    return m_fields.thickness;
}

Acad::ErrorStatus AcDbText::setThickness(double thickness) {
    assertWriteEnabled();
    m_fields.thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbText::normal() const {
    assertReadEnabled();
    return m_fields.normal;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_fields.normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

// The direction and the up vector of the text move with the matrix: the rotation follows
// the direction, the height the up vector and the width factor their ratio.
Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    vqdb::FrameChange change;
    if (!vqdb::changeFrame(transform, m_fields.normal, change)) return Acad::eNotApplicable;
    const double r = m_fields.rotation;
    const AcGeVector3d along = change.map * AcGeVector3d(std::cos(r), std::sin(r), 0.0);
    const AcGeVector3d up = change.map * AcGeVector3d(-std::sin(r), std::cos(r), 0.0);
    if (along.isZeroLength() || up.isZeroLength()) return Acad::eNotApplicable;
    m_fields.position = change.map * m_fields.position;
    m_fields.alignment = change.map * m_fields.alignment;
    m_fields.rotation = std::atan2(along.y, along.x);
    m_fields.height *= up.length();
    m_fields.widthFactor *= along.length() / up.length();
    m_fields.thickness *= (transform * m_fields.normal).dotProduct(change.normal);
    m_fields.normal = change.normal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    const double length = kCharacterWidth * m_fields.height * m_fields.widthFactor *
                          static_cast<double>(m_fields.text.GetLength());
    const double r = m_fields.rotation;
    const AcGeVector3d along = AcGeVector3d(std::cos(r), std::sin(r), 0.0) * length;
    const AcGeVector3d up = AcGeVector3d(-std::sin(r), std::cos(r), 0.0) * m_fields.height;
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_fields.normal);
    const AcGePoint3d& p = m_fields.position;
    extents = AcDbExtents();
    for (const AcGePoint3d& corner : {p, p + along, p + up, p + along + up})
        extents.addPoint(toWorld * corner);
    return Acad::eOk;
}

bool AcDbText::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_fields.normal);
    const double r = m_fields.rotation;
    AcGiTextStyle style(database());
    style.setTextSize(m_fields.height);
    style.setXScale(m_fields.widthFactor);
    style.setObliquingAngle(m_fields.oblique);
    style.setStyleName(vqdb::nameOfRecord(m_fields.style));
    draw->geometry().text(toWorld * m_fields.position, m_fields.normal,
                          toWorld * AcGeVector3d(std::cos(r), std::sin(r), 0.0),
                          m_fields.text.GetString(), m_fields.text.GetLength(), false, style);
    return true;
}

// Files from other programs hold a height of 0 (the style's height) and alignments this
// host does not know; those are kept as read. Numbers that are no numbers are refused.
const wchar_t* AcDbText::faultOf(const Fields& f) {
    if (!vqdb::isFinite(f.position) || !vqdb::isFinite(f.alignment) || !std::isfinite(f.rotation) ||
        !std::isfinite(f.oblique) || !std::isfinite(f.thickness) || !std::isfinite(f.height) ||
        !std::isfinite(f.widthFactor))
        return L"a text field is not a number";
    if (f.height < 0.0 || f.widthFactor < 0.0) return L"a negative text height or width factor";
    if (!vqdb::isUsableDirection(f.normal)) return L"a text normal of zero length";
    return nullptr;
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    const Fields& f = m_fields;
    filer->writePoint3d(f.position);
    filer->writePoint3d(f.alignment);
    filer->writeString(f.text);
    filer->writeDouble(f.height);
    filer->writeDouble(f.rotation);
    filer->writeDouble(f.widthFactor);
    filer->writeDouble(f.oblique);
    filer->writeHardPointerId(f.style);
    filer->writeInt16(f.generation);
    filer->writeInt16(f.horizontal);
    filer->writeInt16(f.vertical);
    filer->writeDouble(f.thickness);
    filer->writeVector3d(f.normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    Fields f;
    filer->readPoint3d(&f.position);
    filer->readPoint3d(&f.alignment);
    filer->readString(f.text);
    filer->readDouble(&f.height);
    filer->readDouble(&f.rotation);
    filer->readDouble(&f.widthFactor);
    filer->readDouble(&f.oblique);
    filer->readHardPointerId(&f.style);
    filer->readInt16(&f.generation);
    filer->readInt16(&f.horizontal);
    filer->readInt16(&f.vertical);
    filer->readDouble(&f.thickness);
    filer->readVector3d(&f.normal);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (faultOf(f) != nullptr) return Acad::eInvalidInput;
    f.normal = vqdb::unitOf(f.normal);
    m_fields = f;
    return Acad::eOk;
}

// Two subclasses of one name, as drawing files write them: the text, then its vertical
// alignment.
Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    const Fields& f = m_fields;
    filer->writeItem(100, L"AcDbText");
    if (f.thickness != 0.0) filer->writeDouble(39, f.thickness);
    filer->writePoint3d(10, f.position);
    filer->writeDouble(40, f.height);
    filer->writeString(1, f.text);
    if (f.rotation != 0.0) filer->writeDouble(50, vqdb::degreesOf(f.rotation));
    if (f.widthFactor != 1.0) filer->writeDouble(41, f.widthFactor);
    if (f.oblique != 0.0) filer->writeDouble(51, vqdb::degreesOf(f.oblique));
    // Without a style readers take "Standard".
    if (!f.style.isNull()) filer->writeString(7, vqdb::nameOfRecord(f.style));
    if (f.generation != 0) filer->writeInt16(71, f.generation);
    if (f.horizontal != 0) filer->writeInt16(72, f.horizontal);
    if (f.horizontal != 0 || f.vertical != 0 || f.alignment != f.position)
        filer->writePoint3d(11, f.alignment);
    if (f.normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, f.normal);
    filer->writeItem(100, L"AcDbText");
    if (f.vertical != 0) filer->writeInt16(73, f.vertical);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbText")) != Acad::eOk) return status;
    Fields f;
    bool alignmentGiven = false;
    const auto take = [&](const resbuf& item) {
        switch (item.restype) {
            case 1:
                f.text = item.resval.rstring;
                break;
            case 7:
                f.style =
                    vqdb::recordForDxf(filer, lookupDatabase(), AcDbDatabase::kTextStyleTableRoot,
                                       item.resval.rstring);
                break;
            case 10:
                f.position = vqdb::pointOf(item);
                break;
            case 11:
                f.alignment = vqdb::pointOf(item);
                alignmentGiven = true;
                break;
            case 39:
                f.thickness = item.resval.rreal;
                break;
            case 40:
                f.height = item.resval.rreal;
                break;
            case 41:
                f.widthFactor = item.resval.rreal;
                break;
            case 50:
                f.rotation = vqdb::radiansOf(item.resval.rreal);
                break;
            case 51:
                f.oblique = vqdb::radiansOf(item.resval.rreal);
                break;
            case 71:
                f.generation = item.resval.rint;
                break;
            case 72:
                f.horizontal = item.resval.rint;
                break;
            case 73:
                f.vertical = item.resval.rint;
                break;
            case 210:
                f.normal = vqdb::vectorOf(item);
                break;
            default:
                break;
        }
        return Acad::eOk;
    };
    if ((status = vqdb::readSubclassItems(filer, take)) != Acad::eOk) return status;
    if (filer->atSubclassData(L"AcDbText") &&
        (status = vqdb::readSubclassItems(filer, take)) != Acad::eOk)
        return status;
    if (!alignmentGiven) f.alignment = f.position;
    if (const wchar_t* fault = faultOf(f))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, fault);
    f.normal = vqdb::unitOf(f.normal);
    m_fields = f;
    return Acad::eOk;
}
