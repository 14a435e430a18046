/*
 * Stores paragraph text as one contents string with its placing, and works out lines of text from
 * it on demand. layOut turns contents, height, spacing and attachment into a start point per line,
 * and both the extents and the drawing are built on its result, so they agree. Direction and
 * normal are unit vectors that together fix the text plane; rotation is not stored but derived
 * from them. The filers read into locals and assign after checking, and carry along groups the
 * class does not interpret in m_otherItems.
 */
#include "host/db/entities/AcDbMText.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/db/entities/MTextContents.h"
#include "host/db/entities/RecordNames.h"
#include "host/gi/AcGiCommonDraw.h"
#include "host/gi/AcGiTextStyle.h"

static AcRxObject* makeMText() { return new AcDbMText(); }
ACRX_HOST_DEFINE_MEMBERS(AcDbMText, AcDbEntity, L"MTEXT", makeMText);

namespace {

// Drawing files cut contents into chunks of at most this many characters: group 3 for
// every chunk but the last, group 1 for the last.
constexpr int kChunkLength = 250;
// Lines are this many character heights apart at a line spacing factor of 1.
constexpr double kLinePitch = 5.0 / 3.0;
// The length of a line for layout, per character in character heights (no font is read).
constexpr double kCharacterWidth = 0.7;

// Guards both setAttachment and layOut. The second use matters because the filers store the
// attachment number without a range check.
bool IsAttachment(int value) {
    return value >= AcDbMText::kTopLeft && value <= AcDbMText::kBottomRight;
}

}  // namespace

AcGePoint3d AcDbMText::location() const {
    assertReadEnabled();
    return m_location;
}

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location) {
    assertWriteEnabled();
    m_location = location;
    return Acad::eOk;
}

CString AcDbMText::contents() const {
    assertReadEnabled();
    return m_contents;
}

Acad::ErrorStatus AcDbMText::setContents(const wchar_t* contents) {
    if (contents == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_contents = contents;
    return Acad::eOk;
}

double AcDbMText::textHeight() const {
    assertReadEnabled();
    return m_textHeight;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with zero and negative heights. Infinity passes the first test and needs the second.
    if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_textHeight = height;
    return Acad::eOk;
}

double AcDbMText::width() const {
    assertReadEnabled();
    return m_width;
}

Acad::ErrorStatus AcDbMText::setWidth(double width) {
    // Zero is accepted here, unlike for the height: it stands for no wrapping width, and
    // dxfOutFields then omits group 41.
    if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_width = width;
    return Acad::eOk;
}

AcDbMText::AttachmentPoint AcDbMText::attachment() const {
    assertReadEnabled();
    return static_cast<AttachmentPoint>(m_attachment);
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
    if (!IsAttachment(attachment)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_attachment = static_cast<std::int16_t>(attachment);
    return Acad::eOk;
}

AcGeVector3d AcDbMText::direction() const {
    assertReadEnabled();
    return m_direction;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction) {
    // A direction along the normal has no part in the text plane, so no rotation could be derived
    // from it.
    if (!vqdb::isUsableDirection(direction) || direction.isParallelTo(m_normal))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_direction = vqdb::unitOf(direction);
    return Acad::eOk;
}

double AcDbMText::rotation() const {
    assertReadEnabled();
    // The direction is brought into the plane's own axes, where its x and y give the angle. The
    // result is in radians from -pi to pi.
    const AcGeVector3d local = AcGeMatrix3d::worldToPlane(m_normal) * m_direction;
    return std::atan2(local.y, local.x);
}

Acad::ErrorStatus AcDbMText::setRotation(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The unit vector for the angle is built in the plane's axes and then turned into world
    // coordinates. With the Z axis as normal, an angle of pi/2 gives the direction (0,1,0).
    m_direction =
        AcGeMatrix3d::planeToWorld(m_normal) * AcGeVector3d(std::cos(angle), std::sin(angle), 0.0);
    return Acad::eOk;
}

double AcDbMText::lineSpacingFactor() const {
    assertReadEnabled();
    return m_lineSpacingFactor;
}

Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
    if (!(factor > 0.0) || !std::isfinite(factor)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_lineSpacingFactor = factor;
    return Acad::eOk;
}

AcDbObjectId AcDbMText::textStyle() const {
    assertReadEnabled();
    return m_style;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId styleId) {
    assertWriteEnabled();
    m_style = styleId;
    return Acad::eOk;
}

AcGeVector3d AcDbMText::normal() const {
    assertReadEnabled();
    return m_normal;
}

// The direction keeps its angle in the plane's object coordinates.
Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The angle has to be taken before m_normal changes, because rotation() measures it in the
    // plane of the current normal. setRotation then rebuilds the direction in the new plane.
    const double angle = rotation();
    m_normal = vqdb::unitOf(normal);
    return setRotation(angle);
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // Both in-plane axes are transformed from the old members, before any of these is overwritten.
    // The new normal is their cross product, which keeps the three right-handed: mirroring x with
    // direction (1,0,0) and up (0,1,0) gives (-1,0,0) and (0,1,0), so the normal becomes (0,0,-1).
    const AcGeVector3d along = transform * m_direction;
    const AcGeVector3d up = transform * upDirection();
    const AcGeVector3d normal = along.crossProduct(up);
    // If the axes become parallel or vanish, there is no text plane left. The return comes before
    // the first assignment, so the text stays as it was.
    if (!vqdb::isUsableDirection(normal)) return Acad::eNotApplicable;
    m_location = transform * m_location;
    // Height and width scale separately, each by the stretch along its own axis. As the stored
    // direction is a unit vector, a transform that doubles lengths makes along 2 long and turns a
    // width of 10 into 20.
    m_textHeight *= up.length();
    m_definedHeight *= up.length();
    m_width *= along.length();
    m_direction = along.normal();
    m_normal = normal.normal();
    return Acad::eOk;
}

// Places each plain line by the start of its baseline. The block is first measured as a whole,
// then shifted so that the attachment point falls on m_location. The width plays no part, so lines
// break only where mtextPlainLines breaks them.
std::vector<AcDbMText::Line> AcDbMText::layOut() const {
    const std::vector<std::wstring> texts = vqdb::mtextPlainLines(m_contents.str());
    const double pitch = kLinePitch * m_textHeight * m_lineSpacingFactor;
    // The first line takes one text height and each further line adds one pitch. With height 3,
    // factor 1 and three lines, the pitch is 5 and the total is 3 + 2 * 5 = 13.
    const double total = m_textHeight + pitch * static_cast<double>(texts.size() - 1);
    // A number outside the known range is laid out as top left, while the member keeps what was
    // read and is written back unchanged.
    const int attachment = IsAttachment(m_attachment) ? m_attachment : int{kTopLeft};
    // Attachment numbers run from 1 row by row, three to a row. For 6, (6 - 1) / 3 gives row 1
    // (middle) and (6 - 1) % 3 gives column 2 (right).
    const int row = (attachment - 1) / 3;
    const int column = (attachment - 1) % 3;
    // Drops are measured downward from m_location to a baseline. In the three-line example a top
    // attachment gives 3, 8 and 13; a middle one starts at 3 - 6.5 = -3.5, so the first baseline
    // lies above the point; a bottom one gives -10, -5 and 0, putting the last baseline on the
    // point.
    const double firstDrop = m_textHeight - (row == 0 ? 0.0 : row == 1 ? total / 2.0 : total);
    const AcGeVector3d up = upDirection();
    std::vector<Line> lines;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The length is an estimate from the character count, and each line is aligned by its own
        // length. Ten characters at height 2 count as 0.7 * 2 * 10 = 14, so a centred line starts
        // 7 before the point.
        const double length = kCharacterWidth * m_textHeight * static_cast<double>(texts[i].size());
        const double shift = column == 0 ? 0.0 : column == 1 ? -length / 2.0 : -length;
        const double drop = firstDrop + pitch * static_cast<double>(i);
        lines.push_back({m_location + m_direction * shift - up * drop, texts[i]});
    }
    return lines;
}

Acad::ErrorStatus AcDbMText::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    // Starts from a fresh box, so whatever the caller had in extents is dropped and not added to.
    extents = AcDbExtents();
    const AcGeVector3d up = upDirection() * m_textHeight;
    for (const Line& line : layOut()) {
        const AcGeVector3d along =
            m_direction * (kCharacterWidth * m_textHeight * static_cast<double>(line.text.size()));
        // Each box rises one text height from the baseline and follows the text's own axes, so all
        // four corners are needed when the text is turned. An empty line has no length but still
        // adds its height.
        for (const AcGePoint3d& corner :
             {line.start, line.start + along, line.start + up, line.start + along + up})
            extents.addPoint(corner);
    }
    return Acad::eOk;
}

bool AcDbMText::subWorldDraw(AcGiWorldDraw* draw) {
    AcGiTextStyle style(database());
    style.setTextSize(m_textHeight);
    style.setStyleName(vqdb::nameOfRecord(m_style));
    for (const Line& line : layOut()) {
        // An empty line draws nothing, but layOut has already counted it, so the lines after it
        // keep their place.
        if (line.text.empty()) continue;
        draw->geometry().text(line.start, m_normal, m_direction, line.text.c_str(),
                              static_cast<int>(line.text.size()), true, style);
    }
    return true;
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    // The values are untagged, so this order and that of dwgInFields must change together. The
    // kept groups go last.
    filer->writePoint3d(m_location);
    filer->writeVector3d(m_normal);
    filer->writeVector3d(m_direction);
    filer->writeString(m_contents);
    filer->writeDouble(m_textHeight);
    filer->writeDouble(m_width);
    filer->writeDouble(m_definedHeight);
    filer->writeDouble(m_lineSpacingFactor);
    filer->writeInt16(m_attachment);
    filer->writeInt16(m_drawingDirection);
    filer->writeInt16(m_lineSpacingStyle);
    filer->writeHardPointerId(m_style);
    filer->writeBool(m_directionAsRotation);
    return m_otherItems.dwgOut(filer);
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    AcGePoint3d location;
    AcGeVector3d normal, direction;
    CString contents;
    double height = 0.0, width = 0.0, definedHeight = 0.0, spacing = 0.0;
    std::int16_t attachment = 0, drawingDirection = 0, spacingStyle = 0;
    AcDbObjectId style;
    // Stays false for streams that lack the flag, and dxfOutFields then writes the direction as a
    // vector.
    bool asRotation = false;
    vqdb::GroupItems others;
    filer->readPoint3d(&location);
    filer->readVector3d(&normal);
    filer->readVector3d(&direction);
    filer->readString(contents);
    filer->readDouble(&height);
    filer->readDouble(&width);
    filer->readDouble(&definedHeight);
    filer->readDouble(&spacing);
    filer->readInt16(&attachment);
    filer->readInt16(&drawingDirection);
    filer->readInt16(&spacingStyle);
    filer->readHardPointerId(&style);
    // Streams before version 3 did not say whether the direction was read as an angle.
    if (filer->streamVersion() >= vqdb::kKeptGroupsStreamVersion) filer->readBool(&asRotation);
    // The kept groups follow the fixed fields, so they are read only while the filer is still in
    // good order; a failure in them shows up in the status check that follows.
    if (filer->filerStatus() == Acad::eOk) others.dwgInKeptByEntity(filer);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // These tests cover finite numbers and usable directions only. The sign of the height and the
    // three small integers are taken as they come.
    if (!vqdb::isFinite(location) || !vqdb::isUsableDirection(normal) ||
        !vqdb::isUsableDirection(direction) || !std::isfinite(height) || !std::isfinite(width) ||
        !std::isfinite(definedHeight) || !std::isfinite(spacing))
        return Acad::eInvalidInput;
    m_location = location;
    m_normal = vqdb::unitOf(normal);
    m_direction = vqdb::unitOf(direction);
    m_contents = contents;
    m_textHeight = height;
    m_width = width;
    m_definedHeight = definedHeight;
    m_lineSpacingFactor = spacing;
    m_attachment = attachment;
    m_drawingDirection = drawingDirection;
    m_lineSpacingStyle = spacingStyle;
    m_style = style;
    m_directionAsRotation = asRotation;
    m_otherItems = std::move(others);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDbMText");
    filer->writePoint3d(10, m_location);
    filer->writeDouble(40, m_textHeight);
    if (m_width != 0.0) filer->writeDouble(41, m_width);  // none: no wrapping
    // Zero is the value dxfInFields assumes when group 46 is absent, so leaving it out loses
    // nothing.
    if (m_definedHeight != 0.0) filer->writeDouble(46, m_definedHeight);
    filer->writeInt16(71, m_attachment);
    filer->writeInt16(72, m_drawingDirection);
    const std::wstring& contents = m_contents.str();
    std::size_t start = 0;
    // The strict comparison leaves at least one character for group 1 unless the contents are
    // empty. 600 characters give two group 3 chunks of 250 and a group 1 of 100; exactly 250 go
    // into group 1 alone; empty contents still write an empty group 1.
    for (; contents.size() - start > kChunkLength; start += kChunkLength)
        filer->writeString(3, contents.substr(start, kChunkLength).c_str());
    filer->writeString(1, contents.substr(start).c_str());
    // Without a style readers take "Standard".
    if (!m_style.isNull()) filer->writeString(7, vqdb::nameOfRecord(m_style));
    if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, m_normal);
    // The direction goes out in the form it was read in: as an angle in degrees under group 50, or
    // as a vector under group 11. For a direction of (0,1,0) and a Z axis normal the angle is 90.
    if (m_directionAsRotation) {
        const AcGeVector3d inPlane = AcGeMatrix3d::worldToPlane(m_normal) * m_direction;
        filer->writeDouble(50, vqdb::degreesOf(std::atan2(inPlane.y, inPlane.x)));
    } else {
        filer->writeVector3d(11, m_direction);
    }
    filer->writeInt16(73, m_lineSpacingStyle);
    filer->writeDouble(44, m_lineSpacingFactor);
    return m_otherItems.dxfOut(filer);
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbMText")) != Acad::eOk) return status;
    AcGePoint3d location;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d direction;
    // Records that group 11 was present, since the choice between vector and angle can only be
    // made once all groups, the normal among them, have been read.
    bool directionGiven = false;
    double rotation = 0.0;
    bool rotationGiven = false;
    std::wstring contents;
    // These defaults stand in for absent groups. They have to match what dxfOutFields leaves out:
    // width, defined height and a Z axis normal.
    double height = 1.0, width = 0.0, definedHeight = 0.0, spacing = 1.0;
    std::int16_t attachment = kTopLeft, drawingDirection = 1, spacingStyle = 1;
    AcDbObjectId style;
    vqdb::GroupItems others;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        const ads_u_val& v = item.resval;
        switch (item.restype) {
            case 1:
            case 3:
                // Chunks are joined in the order they arrive, so the closing group 1 completes the
                // group 3 pieces before it.
                contents += v.rstring;
                break;
            case 7:
                style = vqdb::recordForDxf(filer, lookupDatabase(),
                                           AcDbDatabase::kTextStyleTableRoot, v.rstring);
                break;
            case 10:
                location = vqdb::pointOf(item);
                break;
            case 11:
                direction = vqdb::vectorOf(item);
                directionGiven = true;
                break;
            case 40:
                height = v.rreal;
                break;
            case 41:
                width = v.rreal;
                break;
            case 44:
                spacing = v.rreal;
                break;
            case 46:
                definedHeight = v.rreal;
                break;
            case 50:
                rotation = vqdb::radiansOf(v.rreal);
                rotationGiven = true;
                break;
            case 71:
                attachment = v.rint;
                break;
            case 72:
                drawingDirection = v.rint;
                break;
            case 73:
                spacingStyle = v.rint;
                break;
            case 210:
                normal = vqdb::vectorOf(item);
                break;
            default:
                // A group with no case above is stored in others, to be written back by
                // dxfOutFields. One that cannot be stored fails the whole read, so it is not lost
                // unnoticed.
                if (!others.append(item, filer->pointAxes()))
                    return vqdb::refuseDxf(filer, Acad::eInvalidDxfCode,
                                           L"a paragraph text group cannot be kept");
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!vqdb::isFinite(location) || !vqdb::isFinite(direction) || !std::isfinite(rotation) ||
        !std::isfinite(height) || !std::isfinite(width) || !std::isfinite(definedHeight) ||
        !std::isfinite(spacing))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput,
                               L"a paragraph text field is not a number");
    if (!vqdb::isUsableDirection(normal))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput,
                               L"a paragraph text normal of zero length");
    // The normal is set first because the direction below is tested against it and built from it.
    // All the refusals lie above this point, so the members are not left half assigned.
    m_normal = vqdb::unitOf(normal);
    // The direction (group 11) wins over the rotation (group 50), as drawing files define.
    m_directionAsRotation = false;
    // A group 11 vector that is zero or runs along the normal counts as not given. The rotation
    // then decides: 90 in group 50 gives (0,1,0) for a Z axis normal. With neither, the angle is 0
    // and the direction is the plane's x axis, with the flag left false.
    if (directionGiven && vqdb::isUsableDirection(direction) && !direction.isParallelTo(m_normal)) {
        m_direction = vqdb::unitOf(direction);
    } else {
        m_directionAsRotation = rotationGiven;
        m_direction = AcGeMatrix3d::planeToWorld(m_normal) *
                      AcGeVector3d(std::cos(rotation), std::sin(rotation), 0.0);
    }
    m_location = location;
    m_contents = contents.c_str();
    m_textHeight = height;
    m_width = width;
    m_definedHeight = definedHeight;
    m_lineSpacingFactor = spacing;
    m_attachment = attachment;
    m_drawingDirection = drawingDirection;
    m_lineSpacingStyle = spacingStyle;
    m_style = style;
    m_otherItems = std::move(others);
    return Acad::eOk;
}
