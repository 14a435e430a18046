/*
 * Places the entities of a block in the world. A Placement holds position, scale, rotation, normal
 * and grid, and cellTransform turns it into one matrix per grid cell. Measuring and drawing both
 * walk the cells and the block's entities, mapping each entity through the cell's matrix; since an
 * entity may itself be a block reference, both share a per-thread depth counter that bounds the
 * recursion. The transform and both readers work on a local Placement and assign it last, so a
 * refusal leaves the old one. DWG stores the block by id, DXF by name.
 */
#include "host/db/entities/AcDbBlockReference.h"

#include <cmath>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/entities/AttributeItems.h"
#include "host/db/entities/EntityFiling.h"
#include "host/db/entities/RecordNames.h"
#include "host/gi/AcGiCommonDraw.h"

static AcRxObject* makeBlockReference() { return new AcDbBlockReference(); }
ACRX_HOST_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, L"INSERT", makeBlockReference);

namespace {

// Blocks nest at most this deep when drawn or measured: a block that holds a reference to
// itself (directly or through others) stops here instead of recursing without end.
constexpr int kMaxNesting = 32;
// Kept per thread so that work on one thread does not use up the depth of another.
thread_local int t_nesting = 0;

// Counts one level for as long as it lives, so every way out of a scope gives the level back.
// Copying is deleted because a copy would lower the counter without having raised it.
struct Nested {
    Nested() { ++t_nesting; }
    ~Nested() { --t_nesting; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    // Ask before creating a Nested: with the counter at 0 to 31 the caller goes on, and at 32 it
    // stops.
    static bool tooDeep() { return t_nesting >= kMaxNesting; }
};

// How far two directions may stray from a right angle, relative to their lengths, for a
// transformed reference to still be a scaled and turned block.
constexpr double kSquareness = 1e-9;

// Gives null for an erased id or for an object that is not a block table record, so callers test
// the result. Callers have nothing to close.
const AcDbBlockTableRecord* PeekBlock(AcDbObjectId id) {
    return id.isErased() ? nullptr : AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(id));
}

// Calls `visit` with each entity of the block that can be opened for read.
template <class Visit>
void ForEachEntity(AcDbObjectId blockId, const Visit& visit) {
    const AcDbBlockTableRecord* block = PeekBlock(blockId);
    if (block == nullptr) return;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened is passed over, and the walk goes on with the next.
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        // The entity is closed right after the visit, so a visitor must neither close it nor keep
        // its address.
        visit(*entity);
        entity->close();
    }
}

}  // namespace

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord) {
    // Stored without conversion: the normal is still the default +Z, for which object and world
    // coordinates are the same.
    m_placement.position = position;
}

AcDbObjectId AcDbBlockReference::blockTableRecord() const {
    assertReadEnabled();
    return m_block;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockId) {
    assertWriteEnabled();
    m_block = blockId;
    return Acad::eOk;
}

AcGePoint3d AcDbBlockReference::position() const {
    assertReadEnabled();
    // The stored point is in the plane of the normal. With normal (0,0,−1) the plane's X axis is
    // −X, so a stored (5,2,0) is returned as (−5,2,0).
    return AcGeMatrix3d::planeToWorld(m_placement.normal) * m_placement.position;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    // Converts with the normal in force now, so when both change, set the normal first and the
    // position after it.
    m_placement.position = AcGeMatrix3d::worldToPlane(m_placement.normal) * position;
    return Acad::eOk;
}

AcGeVector3d AcDbBlockReference::scaleFactors() const {
    assertReadEnabled();
    return m_placement.scale;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeVector3d& scale) {
    // A zero factor would flatten the block along that axis; negative factors pass and mirror it.
    if (!vqdb::isFinite(scale) || scale.x == 0.0 || scale.y == 0.0 || scale.z == 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_placement.scale = scale;
    return Acad::eOk;
}

double AcDbBlockReference::rotation() const {
    assertReadEnabled();
    return m_placement.rotation;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
    assertWriteEnabled();
    m_placement.rotation = angle;
    return Acad::eOk;
}

AcGeVector3d AcDbBlockReference::normal() const {
    assertReadEnabled();
    return m_placement.normal;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The position keeps its object coordinates, so the world position can change: a reference at
    // (5,2,0) with normal +Z is at (−5,2,0) once the normal is (0,0,−1).
    m_placement.normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

std::uint16_t AcDbBlockReference::columnCount() const {
    assertReadEnabled();
    return m_placement.columns;
}

std::uint16_t AcDbBlockReference::rowCount() const {
    assertReadEnabled();
    return m_placement.rows;
}

double AcDbBlockReference::columnSpacing() const {
    assertReadEnabled();
    return m_placement.columnSpacing;
}

double AcDbBlockReference::rowSpacing() const {
    assertReadEnabled();
    return m_placement.rowSpacing;
}

Acad::ErrorStatus AcDbBlockReference::setGrid(std::uint16_t columns, std::uint16_t rows,
                                              double columnSpacing, double rowSpacing) {
    // The loops over cells rely on at least one column and one row. Spacings may be zero or
    // negative.
    if (columns == 0 || rows == 0 || !std::isfinite(columnSpacing) || !std::isfinite(rowSpacing))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_placement.columns = columns;
    m_placement.rows = rows;
    m_placement.columnSpacing = columnSpacing;
    m_placement.rowSpacing = rowSpacing;
    return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::cellTransform(std::uint16_t column, std::uint16_t row) const {
    const Placement& p = m_placement;
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(p.normal);
    const double c = std::cos(p.rotation);
    const double s = std::sin(p.rotation);
    // x and y are unit vectors along the turned block axes, in world coordinates and not yet
    // scaled.
    const AcGeVector3d x = toWorld * AcGeVector3d(c, s, 0.0);
    const AcGeVector3d y = toWorld * AcGeVector3d(-s, c, 0.0);
    // The grid steps along the unscaled axes: a column spacing of 10 moves the next column by 10
    // even when scale.x is 2.
    const AcGePoint3d origin =
        toWorld * p.position + x * (p.columnSpacing * column) + y * (p.rowSpacing * row);
    AcGeMatrix3d placed;
    placed.setCoordSystem(origin, x * p.scale.x, y * p.scale.y, p.normal * p.scale.z);
    const AcDbBlockTableRecord* block = PeekBlock(m_block);
    // When the block cannot be found, the base point counts as the origin and the shift below does
    // nothing.
    const AcGePoint3d base = block != nullptr ? block->origin() : AcGePoint3d::kOrigin;
    // The shift applies first, so the base point lands on the cell's origin. With base (3,0,0),
    // position (10,0,0), scale 2 and no rotation, block point (4,0,0) becomes (1,0,0) and then
    // (12,0,0).
    return placed * AcGeMatrix3d::translation(AcGePoint3d::kOrigin - base);
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    assertReadEnabled();
    return cellTransform(0, 0);
}

std::size_t AcDbBlockReference::attributeCount() const {
    assertReadEnabled();
    return m_attributes.size();
}

const vqdb::GroupItems& AcDbBlockReference::attributeItems(std::size_t index) const {
    assertReadEnabled();
    // at() throws std::out_of_range for an index not below attributeCount(). The reference can go
    // stale once attributes are appended, read or transformed.
    return m_attributes.at(index);
}

Acad::ErrorStatus AcDbBlockReference::appendAttributeItems(vqdb::GroupItems items) {
    assertWriteEnabled();
    m_attributes.push_back(std::move(items));
    return Acad::eOk;
}

// The matrix's images of the block's scaled axes give the new normal (the image of the Z
// axis), rotation and scale factors; the grid spacings scale with the axes; the attributes
// move with the reference.
Acad::ErrorStatus AcDbBlockReference::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // All changes go into this copy, because several tests below can still refuse the matrix.
    Placement p = m_placement;
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(p.normal);
    const double c = std::cos(p.rotation);
    const double s = std::sin(p.rotation);
    const AcGeVector3d x = transform * (toWorld * AcGeVector3d(c, s, 0.0));
    const AcGeVector3d y = transform * (toWorld * AcGeVector3d(-s, c, 0.0));
    const AcGeVector3d z = transform * p.normal;
    // A matrix that collapses an axis leaves no direction to take a normal or a rotation from.
    if (!vqdb::isUsableDirection(x) || !vqdb::isUsableDirection(y) || !vqdb::isUsableDirection(z))
        return Acad::eNotApplicable;
    p.normal = vqdb::unitOf(z);
    const AcGeMatrix3d toObject = AcGeMatrix3d::worldToPlane(p.normal);
    const AcGeVector3d localX = toObject * x;
    const AcGeVector3d localY = toObject * y;
    // Turning by this angle puts the new X axis exactly on the image of the old one, so the X
    // factor needs only a length.
    p.rotation = std::atan2(localX.y, localX.x);
    // The part of the Y image along the new Y axis, negative for a mirror. With normal +Z and no
    // rotation, mirroring x gives X image (−1,0,0), hence half a turn, and Y image (0,1,0), hence
    // −1: the mirror ends up in the Y scale factor.
    const double turnedY = -std::sin(p.rotation) * localY.x + std::cos(p.rotation) * localY.y;
    const double shear = std::cos(p.rotation) * localY.x + std::sin(p.rotation) * localY.y;
    // The three images must still be at right angles. Stretching world x by 2 under a block turned
    // 45° gives images (1.41,0.71) and (−1.41,0.71); their shear is about −0.95, so the matrix is
    // refused.
    if (std::fabs(localX.z) > kSquareness * x.length() ||
        std::fabs(localY.z) > kSquareness * y.length() ||
        std::fabs(shear) > kSquareness * y.length())
        return Acad::eNotApplicable;
    // The point has to pass through world coordinates: toWorld belongs to the old normal and
    // toObject to the new one.
    p.position = toObject * (transform * (toWorld * m_placement.position));
    p.scale.set(p.scale.x * x.length(), p.scale.y * turnedY, p.scale.z * z.length());
    p.columnSpacing *= x.length();
    p.rowSpacing *= std::fabs(turnedY);
    // Filled apart from m_attributes, so one attribute that cannot be moved leaves the others
    // unmoved too.
    std::vector<vqdb::GroupItems> attributes(m_attributes.size());
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        if (!vqdb::transformAttributeItems(m_attributes[i], transform, attributes[i]))
            return Acad::eNotApplicable;
    }
    m_placement = p;
    m_attributes = std::move(attributes);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    extents = AcDbExtents();
    // At the depth limit no entity is visited, and the result falls back to the position below.
    if (!Nested::tooDeep()) {
        const Nested nested;
        for (std::uint16_t column = 0; column < m_placement.columns; ++column) {
            for (std::uint16_t row = 0; row < m_placement.rows; ++row) {
                const AcGeMatrix3d cell = cellTransform(column, row);
                ForEachEntity(m_block, [&](const AcDbEntity& entity) {
                    AcDbExtents box;
                    if (entity.getGeomExtents(box) != Acad::eOk) return;
                    const AcGePoint3d& a = box.minPoint();
                    const AcGePoint3d& b = box.maxPoint();
                    // All eight corners are needed because a turned box is no longer aligned with
                    // the axes: with only (0,0) and (1,1), a unit square turned 45° would get a
                    // width of zero. The bits of the index pick the ends, so corner 5 takes b.x,
                    // a.y and b.z.
                    for (int corner = 0; corner < 8; ++corner) {
                        extents.addPoint(cell * AcGePoint3d(corner & 1 ? b.x : a.x,
                                                            corner & 2 ? b.y : a.y,
                                                            corner & 4 ? b.z : a.z));
                    }
                });
            }
        }
    }
    // Also covers a block that cannot be found and one whose entities report no extents, so
    // callers still get a box, of size zero.
    if (extents.isEmpty()) extents.set(position(), position());
    return Acad::eOk;
}

bool AcDbBlockReference::subWorldDraw(AcGiWorldDraw* draw) {
    // The same counter as in getGeomExtents; a reference at the limit simply draws nothing.
    if (Nested::tooDeep()) return true;
    const Nested nested;
    for (std::uint16_t column = 0; column < m_placement.columns; ++column) {
        for (std::uint16_t row = 0; row < m_placement.rows; ++row) {
            const AcGeMatrix3d cell = cellTransform(column, row);
            ForEachEntity(m_block, [&](const AcDbEntity& entity) {
                AcDbEntity* copy = nullptr;
                // An entity that cannot be copied through this matrix is left out, and the rest
                // are still drawn.
                if (entity.getTransformedCopy(cell, copy) != Acad::eOk) return;
                draw->geometry().draw(copy);
                // The copy belongs to this method and is gone after the draw call, so it serves
                // for that call alone.
                delete copy;
            });
        }
    }
    return true;
}

// The common gate of both readers: null means the placement is usable. The DWG reader needs only
// that answer, while the DXF reader passes the text on.
const wchar_t* AcDbBlockReference::faultOf(const Placement& p) {
    // This test comes first because a NaN compares unequal to zero and would get past the scale
    // test.
    if (!vqdb::isFinite(p.position) || !vqdb::isFinite(p.scale) || !std::isfinite(p.rotation) ||
        !std::isfinite(p.columnSpacing) || !std::isfinite(p.rowSpacing))
        return L"a block reference field is not a number";
    if (p.scale.x == 0.0 || p.scale.y == 0.0 || p.scale.z == 0.0)
        return L"a block reference scale of zero";
    if (p.columns == 0 || p.rows == 0) return L"a block reference grid without cells";
    if (!vqdb::isUsableDirection(p.normal)) return L"a block reference normal of zero length";
    return nullptr;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    const Placement& p = m_placement;
    // dwgInFields reads these fields in exactly this order, so a change here needs the same change
    // there.
    filer->writeHardPointerId(m_block);
    filer->writePoint3d(p.position);
    filer->writeVector3d(p.scale);
    filer->writeDouble(p.rotation);
    filer->writeVector3d(p.normal);
    filer->writeUInt16(p.columns);
    filer->writeUInt16(p.rows);
    filer->writeDouble(p.columnSpacing);
    filer->writeDouble(p.rowSpacing);
    // The count goes ahead of the attributes because it is what tells the reader how many to
    // expect.
    filer->writeUInt32(static_cast<std::uint32_t>(m_attributes.size()));
    for (const vqdb::GroupItems& attribute : m_attributes) attribute.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    AcDbObjectId block;
    Placement p;
    std::uint32_t attributeCount = 0;
    filer->readHardPointerId(&block);
    filer->readPoint3d(&p.position);
    filer->readVector3d(&p.scale);
    filer->readDouble(&p.rotation);
    filer->readVector3d(&p.normal);
    filer->readUInt16(&p.columns);
    filer->readUInt16(&p.rows);
    filer->readDouble(&p.columnSpacing);
    filer->readDouble(&p.rowSpacing);
    filer->readUInt32(&attributeCount);
    // Each attribute takes at least its count from the stream, so a count the stream
    // cannot hold ends with the filer's error rather than a huge allocation.
    std::vector<vqdb::GroupItems> attributes;
    for (std::uint32_t i = 0; i < attributeCount && filer->filerStatus() == Acad::eOk; ++i) {
        vqdb::GroupItems attribute;
        if (attribute.dwgInKeptByEntity(filer) == Acad::eOk) attributes.push_back(std::move(attribute));
    }
    // The reads above are not checked one by one; this test catches a failure in any of them
    // before a value is used.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (block.isNull() || faultOf(p) != nullptr) return Acad::eInvalidInput;
    // cellTransform multiplies the normal by scale.z, so it must have length 1: a kept (0,0,2)
    // would double the block's height.
    p.normal = vqdb::unitOf(p.normal);
    m_block = block;
    m_placement = p;
    m_attributes = std::move(attributes);
    return Acad::eOk;
}

// "66 1" tells readers that attributes follow; a grid makes it a multiple insert.
Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    const AcDbBlockTableRecord* block = PeekBlock(m_block);
    // DXF refers to the block by name, so without its record there is nothing to write. The test
    // comes before the marker, so no half-written subclass follows.
    if (block == nullptr)
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a block reference names no block");
    const Placement& p = m_placement;
    const bool grid = p.columns > 1 || p.rows > 1;
    filer->writeItem(100, grid ? L"AcDbMInsertBlock" : L"AcDbBlockReference");
    if (!m_attributes.empty()) filer->writeInt16(66, 1);
    filer->writeString(2, block->name());
    filer->writePoint3d(10, p.position);
    // Factors of 1, a rotation of 0 and a +Z normal are left out; dxfInFields starts from a
    // Placement with these same defaults, so they come back unchanged.
    if (p.scale.x != 1.0) filer->writeDouble(41, p.scale.x);
    if (p.scale.y != 1.0) filer->writeDouble(42, p.scale.y);
    if (p.scale.z != 1.0) filer->writeDouble(43, p.scale.z);
    if (p.rotation != 0.0) filer->writeDouble(50, vqdb::degreesOf(p.rotation));
    if (grid) {
        filer->writeInt16(70, static_cast<std::int16_t>(p.columns));
        filer->writeInt16(71, static_cast<std::int16_t>(p.rows));
        filer->writeDouble(44, p.columnSpacing);
        filer->writeDouble(45, p.rowSpacing);
    }
    if (p.normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, p.normal);
    return filer->filerStatus();
}

// The block is named by its name (group 2); a block that the file read defines later, or
// not at all, is added to the block table under that name so that the reference keeps it.
Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    // Either marker will do, since both kinds share one set of groups; whether there is a grid is
    // decided by groups 70 and 71. With neither present, expectSubclass supplies the status.
    if (!filer->atSubclassData(L"AcDbBlockReference") &&
        !filer->atSubclassData(L"AcDbMInsertBlock"))
        return vqdb::expectSubclass(filer, L"AcDbBlockReference");
    AcDbObjectId block;
    // The defaults stand for each group the file leaves out.
    Placement p;
    std::int16_t columns = 1;
    std::int16_t rows = 1;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        const ads_u_val& v = item.resval;
        switch (item.restype) {
            case 2:
                block = vqdb::recordForDxf(filer, lookupDatabase(), AcDbDatabase::kBlockTableRoot,
                                           v.rstring);
                break;
            case 10:
                p.position = vqdb::pointOf(item);
                break;
            case 41:
                p.scale.x = v.rreal;
                break;
            case 42:
                p.scale.y = v.rreal;
                break;
            case 43:
                p.scale.z = v.rreal;
                break;
            case 44:
                p.columnSpacing = v.rreal;
                break;
            case 45:
                p.rowSpacing = v.rreal;
                break;
            case 50:
                p.rotation = vqdb::radiansOf(v.rreal);
                break;
            case 70:
                columns = v.rint;
                break;
            case 71:
                rows = v.rint;
                break;
            case 210:
                p.normal = vqdb::vectorOf(item);
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    // Files write 0 for "no grid" as often as 1.
    p.columns = static_cast<std::uint16_t>(columns > 1 ? columns : 1);
    // The comparison is made while the value is still signed: −1 converted directly to
    // std::uint16_t would be 65535 rows.
    p.rows = static_cast<std::uint16_t>(rows > 1 ? rows : 1);
    // Reached when group 2 is absent or gave no record.
    if (block.isNull())
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a block reference names no block");
    if (const wchar_t* fault = faultOf(p))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, fault);
    p.normal = vqdb::unitOf(p.normal);
    // m_attributes stays as it was: group 66 falls to the default case, and attributes are added
    // through appendAttributeItems.
    m_block = block;
    m_placement = p;
    return Acad::eOk;
}
