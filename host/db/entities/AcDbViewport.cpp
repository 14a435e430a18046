/*
 * Holds a viewport's border on the sheet and the view shown in it, and hands out viewport numbers.
 * Setters refuse unusable values before they touch a field, and both readers apply the same tests
 * to local copies before they store them. The on state and the number change together: setOn takes
 * a free number from the owning block, and setOff gives it back. Drawing and extents use just the
 * centre, width and height.
 */
#include "host/db/entities/AcDbViewport.h"

#include <cmath>
#include <set>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/EntityFiling.h"
#include "host/db/core/ObjectAccess.h"
#include "host/gi/AcGiCommonDraw.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbViewport, AcDbEntity, L"VIEWPORT", vqdb::NewObject<AcDbViewport>);

namespace {

// Viewport number 1 is the paper space itself; viewports of a layout count from 2.
constexpr int kFirstViewportNumber = 2;

// Zero passes, so a viewport without area can be stored; negative sizes, infinities and NaN do
// not.
bool isSize(double size) { return std::isfinite(size) && size >= 0.0; }

}  // namespace

AcGePoint3d AcDbViewport::centerPoint() const {
    assertReadEnabled();
    return m_centre;
}

Acad::ErrorStatus AcDbViewport::setCenterPoint(const AcGePoint3d& centre) {
    if (!vqdb::isFinite(centre)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_centre = centre;
    return Acad::eOk;
}

double AcDbViewport::width() const {
    assertReadEnabled();
    return m_width;
}

// The value is tested first, so a refused one returns with the object untouched and without asking
// for write access; the other checked setters follow the same order.
Acad::ErrorStatus AcDbViewport::setWidth(double width) {
    if (!isSize(width)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_width = width;
    return Acad::eOk;
}

double AcDbViewport::height() const {
    assertReadEnabled();
    return m_height;
}

Acad::ErrorStatus AcDbViewport::setHeight(double height) {
    if (!isSize(height)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_height = height;
    return Acad::eOk;
}

AcGePoint2d AcDbViewport::viewCenter() const {
    assertReadEnabled();
    return m_viewCenter;
}

Acad::ErrorStatus AcDbViewport::setViewCenter(const AcGePoint2d& centre) {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_viewCenter = centre;
    return Acad::eOk;
}

double AcDbViewport::viewHeight() const {
    assertReadEnabled();
    return m_viewHeight;
}

Acad::ErrorStatus AcDbViewport::setViewHeight(double height) {
    if (!isSize(height)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_viewHeight = height;
    return Acad::eOk;
}

AcGePoint3d AcDbViewport::viewTarget() const {
    assertReadEnabled();
    return m_viewTarget;
}

Acad::ErrorStatus AcDbViewport::setViewTarget(const AcGePoint3d& target) {
    if (!vqdb::isFinite(target)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_viewTarget = target;
    return Acad::eOk;
}

AcGeVector3d AcDbViewport::viewDirection() const {
    assertReadEnabled();
    return m_viewDirection;
}

// The vector keeps the length it was given, so callers of viewDirection cannot count on length 1.
Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d& direction) {
    if (!vqdb::isUsableDirection(direction)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_viewDirection = direction;
    return Acad::eOk;
}

bool AcDbViewport::isOn() const {
    assertReadEnabled();
    return m_on;
}

// Collects the numbers of the other viewports in the owning block that are on and not erased, then
// counts up from 2 to the first gap: with 2, 3 and 5 taken the result is 4. When the owner is not
// a block table record the set stays empty and the result is 2.
int AcDbViewport::freeNumber() const {
    std::set<int> taken;
    const auto* block = AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(ownerId()));
    if (block != nullptr) {
        for (AcDbObjectId id : block->entityIds()) {
            const auto* other = AcDbViewport::cast(vqdb::ObjectAccess::peek(id));
            if (other != nullptr && other != this && !id.isErased() && other->m_on)
                taken.insert(other->m_number);
        }
    }
    int number = kFirstViewportNumber;
    while (taken.count(number) != 0) ++number;
    return number;
}

Acad::ErrorStatus AcDbViewport::setOn() {
    assertWriteEnabled();
    // Only the change from off to on draws a number. A viewport that is already on keeps its own,
    // so a repeated call does not renumber it.
    if (!m_on) m_number = freeNumber();
    m_on = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::setOff() {
    assertWriteEnabled();
    m_on = false;
    m_number = 0;
    return Acad::eOk;
}

int AcDbViewport::number() const {
    assertReadEnabled();
    return m_number;
}

// The length of the transformed X axis scales width and height alike. A matrix that doubles and
// turns by 90 degrees takes X to (0, 2, 0), of length 2, so a 4 by 3 viewport becomes 8 by 6,
// still upright. The view fields stay as they are.
Acad::ErrorStatus AcDbViewport::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // The sheet keeps its viewports upright: they move and scale, they do not turn.
    const double scale = (transform * AcGeVector3d::kXAxis).length();
    // A collapsed X axis is refused before the first assignment, so a failed transform leaves
    // centre and size as they were.
    if (!std::isfinite(scale) || !(scale > 0.0)) return Acad::eNotApplicable;
    m_centre = transform * m_centre;
    m_width *= scale;
    m_height *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    // The box is flat, at the elevation of the centre: a 10 by 6 viewport centred on (5, 3, 0)
    // spans (0, 0, 0) to (10, 6, 0).
    const AcGeVector3d half(m_width / 2.0, m_height / 2.0, 0.0);
    extents = AcDbExtents(m_centre - half, m_centre + half);
    return Acad::eOk;
}

bool AcDbViewport::subWorldDraw(AcGiWorldDraw* draw) {
    const double w = m_width / 2.0, h = m_height / 2.0;
    // The first corner is repeated as the fifth point, because a polyline does not close itself.
    const AcGePoint3d corners[5] = {
        m_centre + AcGeVector3d(-w, -h, 0), m_centre + AcGeVector3d(w, -h, 0),
        m_centre + AcGeVector3d(w, h, 0), m_centre + AcGeVector3d(-w, h, 0),
        m_centre + AcGeVector3d(-w, -h, 0)};
    draw->geometry().polyline(5, corners);
    return true;
}

Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    // dwgInFields reads these values back by position, without tags, so order and types must stay
    // the same on both sides.
    filer->writePoint3d(m_centre);
    filer->writeDouble(m_width);
    filer->writeDouble(m_height);
    filer->writePoint2d(m_viewCenter);
    filer->writeDouble(m_viewHeight);
    filer->writePoint3d(m_viewTarget);
    filer->writeVector3d(m_viewDirection);
    filer->writeBool(m_on);
    filer->writeInt32(m_number);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    // Reading into locals means that a failed read or a refused value leaves this class's fields
    // as they were; the base class has already taken its own data by then.
    AcGePoint3d centre, target;
    AcGePoint2d viewCenter;
    AcGeVector3d direction;
    double width = 0.0, height = 0.0, viewHeight = 0.0;
    bool on = false;
    std::int32_t number = 0;
    filer->readPoint3d(&centre);
    filer->readDouble(&width);
    filer->readDouble(&height);
    filer->readPoint2d(&viewCenter);
    filer->readDouble(&viewHeight);
    filer->readPoint3d(&target);
    filer->readVector3d(&direction);
    filer->readBool(&on);
    filer->readInt32(&number);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!vqdb::isFinite(centre) || !vqdb::isFinite(target) || !isSize(width) || !isSize(height) ||
        !isSize(viewHeight) || !std::isfinite(viewCenter.x) || !std::isfinite(viewCenter.y) ||
        !vqdb::isUsableDirection(direction) || number < 0)
        return Acad::eInvalidInput;
    m_centre = centre;
    m_width = width;
    m_height = height;
    m_viewCenter = viewCenter;
    m_viewHeight = viewHeight;
    m_viewTarget = target;
    m_viewDirection = direction;
    m_on = on;
    m_number = number;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDbViewport");
    filer->writePoint3d(10, m_centre);
    filer->writeDouble(40, m_width);
    filer->writeDouble(41, m_height);
    // Just 1 or 0 is written, so a status such as 3 or −1 read from a file goes back out as 1.
    filer->writeInt16(68, m_on ? 1 : 0);
    filer->writeInt16(69, static_cast<std::int16_t>(m_number));
    filer->writePoint2d(12, m_viewCenter);
    filer->writeVector3d(16, m_viewDirection);
    filer->writePoint3d(17, m_viewTarget);
    filer->writeDouble(45, m_viewHeight);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbViewport")) != Acad::eOk) return status;
    AcGePoint3d centre, target;
    AcGePoint2d viewCenter;
    // These starting values stand for groups the file leaves out: a view direction of Z, a view
    // height of 1.0, and state 0, which means off.
    AcGeVector3d direction = AcGeVector3d::kZAxis;
    double width = 0.0, height = 0.0, viewHeight = 1.0;
    std::int16_t state = 0, number = 0;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                centre = vqdb::pointOf(item);
                break;
            case 40:
                width = item.resval.rreal;
                break;
            case 41:
                height = item.resval.rreal;
                break;
            case 68:
                state = item.resval.rint;
                break;
            case 69:
                number = item.resval.rint;
                break;
            case 12:
                viewCenter.set(item.resval.rpoint[0], item.resval.rpoint[1]);
                break;
            case 16:
                direction = vqdb::vectorOf(item);
                break;
            case 17:
                target = vqdb::pointOf(item);
                break;
            case 45:
                viewHeight = item.resval.rreal;
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!vqdb::isFinite(centre) || !vqdb::isFinite(target) || !isSize(width) || !isSize(height) ||
        !isSize(viewHeight) || !std::isfinite(viewCenter.x) || !std::isfinite(viewCenter.y) ||
        !vqdb::isUsableDirection(direction) || number < 0)
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a viewport size, point or direction");
    m_centre = centre;
    m_width = width;
    m_height = height;
    m_viewCenter = viewCenter;
    m_viewHeight = viewHeight;
    m_viewTarget = target;
    m_viewDirection = direction;
    // A status other than 0 (off) is on: positive values order the viewports, −1 is on
    // but off the screen.
    m_on = state != 0;
    // An off viewport takes 0 even when group 69 gives a number: state 0 with number 4 is stored
    // as off and 0, state −1 with number 4 as on and 4.
    m_number = m_on ? number : 0;
    return Acad::eOk;
}
