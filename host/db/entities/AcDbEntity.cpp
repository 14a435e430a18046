/*
 * Keeps the properties shared by all entities: layer, linetype, colour, lineweight, transparency,
 * material and visibility, and files them in DWG and DXF form. Setters test writable() and return
 * a status, then check ids for kind and database before storing them. Names are resolved to ids
 * through the entity's own database or, without one, the working database. Geometry calls are
 * refused here and left to derived classes. DXF groups that the entity does not interpret are held
 * in m_keptItems and written out again, so they survive a round trip.
 */
#include "host/db/entities/AcDbEntity.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/LineWeights.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/entities/RecordNames.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbEntity, AcDbObject, L"", nullptr);

namespace {

// Gives null when the id leads to no symbol table record, so callers test the result before using
// its name.
const AcDbSymbolTableRecord* PeekRecord(AcDbObjectId id) {
    return AcDbSymbolTableRecord::cast(vqdb::ObjectAccess::peek(id));
}

// The record of that name in one of the database's tables (null id when none).
AcDbObjectId FindRecord(AcDbDatabase* db, AcDbObjectId tableId, const wchar_t* name) {
    // A missing database gives the same null id as an unknown name, so callers need only one test.
    return db != nullptr ? vqdb::recordNamed(tableId, name) : AcDbObjectId::kNull;
}

// The common groups after "AcDbEntity" that the entity keeps as read without using them:
// proxy graphics (92, 160, 310), shadow mode, plot style (380, 390) and colour name.
bool IsKeptEntityCode(int code) {
    // A code listed here must also be in IsEntityCode(), or dxfInFields() would stop at it before
    // it could be kept.
    switch (code) {
        case 92:
        case 160:
        case 284:
        case 310:
        case 380:
        case 390:
        case 430:
            return true;
        default:
            return false;
    }
}

// The group codes of the common entity data that dxfInFields takes after "AcDbEntity".
bool IsEntityCode(int code) {
    // The first code outside this list ends the common data in dxfInFields(). Codes 67 and 410 are
    // listed so that reading goes on past them, though their values are not stored.
    switch (code) {
        case 6:
        case 8:
        case 48:
        case 60:
        case 62:
        case 67:
        case 92:
        case 160:
        case 284:
        case 310:
        case 347:
        case 370:
        case 380:
        case 390:
        case 410:
        case 420:
        case 430:
        case 440:
            return true;
        default:
            return false;
    }
}

}  // namespace

AcDbDatabase* AcDbEntity::lookupDatabase() const {
    // The fallback lets an entity that is not yet in a database find layers and linetypes by name.
    return database() != nullptr ? database() : vqdb::WorkingDatabase();
}

CString AcDbEntity::layer() const {
    assertReadEnabled();
    // An id without a record gives an empty string here, whereas dxfOutFields() writes layer "0"
    // in that case.
    const AcDbSymbolTableRecord* record = PeekRecord(m_layer);
    return CString(record != nullptr ? record->name() : L"");
}

Acad::ErrorStatus AcDbEntity::setLayer(const wchar_t* layerName, bool doSubents,
                                       bool allowHiddenLayer) {
    if (!writable()) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = lookupDatabase();
    if (db == nullptr) return Acad::eNoDatabase;
    const AcDbObjectId id = FindRecord(db, db->layerTableId(), layerName);
    if (id.isNull()) return Acad::eKeyNotFound;
    // The id overload makes the remaining checks, including the one for hidden layers.
    return setLayer(id, doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool, bool allowHiddenLayer) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // The cast also turns away ids of objects that are not layers.
    const auto* record = AcDbLayerTableRecord::cast(vqdb::ObjectAccess::peek(layerId));
    if (record == nullptr || layerId.isErased()) return Acad::eKeyNotFound;
    // An entity outside any database has nothing to compare with, so a layer of any database
    // passes.
    if (database() != nullptr && layerId.database() != database()) return Acad::eWrongDatabase;
    // A hidden layer is reported just like a missing one unless the caller allows it.
    if (!allowHiddenLayer && record->hiddenFlag()) return Acad::eKeyNotFound;
    m_layer = layerId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(std::uint16_t colorIndex, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // Indexes run from 0 (ByBlock) through 1 to 255 to 256 (ByLayer).
    if (colorIndex > 256) return Acad::eInvalidInput;
    m_color.setColorIndex(static_cast<std::int16_t>(colorIndex));
    // Drops an index that was read beside an earlier true colour, so that it is not written out
    // with the new colour.
    m_indexBesideTrueColor = kNearestIndex;
    return Acad::eOk;
}

AcCmColor AcDbEntity::color() const {
    assertReadEnabled();
    AcCmColor color;
    color.setEntityColor(m_color);
    return color;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_color = color.entityColor();
    m_indexBesideTrueColor = kNearestIndex;
    return Acad::eOk;
}

CString AcDbEntity::linetype() const {
    assertReadEnabled();
    const AcDbSymbolTableRecord* record = PeekRecord(m_linetype);
    return CString(record != nullptr ? record->name() : L"");
}

Acad::ErrorStatus AcDbEntity::setLinetype(const wchar_t* linetypeName, bool doSubents) {
    if (!writable()) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = lookupDatabase();
    if (db == nullptr) return Acad::eNoDatabase;
    const AcDbObjectId id = FindRecord(db, db->linetypeTableId(), linetypeName);
    if (id.isNull()) return Acad::eKeyNotFound;
    return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // The same rules as for layers: the right kind of record, not erased, and of this entity's
    // database if it has one.
    if (!AcDbLinetypeTableRecord::cast(vqdb::ObjectAccess::peek(linetypeId)) ||
        linetypeId.isErased())
        return Acad::eKeyNotFound;
    if (database() != nullptr && linetypeId.database() != database()) return Acad::eWrongDatabase;
    m_linetype = linetypeId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // Written as a negation so that a NaN is refused too; a test for scale <= 0.0 would let it
    // through.
    if (!(scale > 0.0)) return Acad::eInvalidInput;
    m_linetypeScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (!vqdb::IsLineWeight(weight)) return Acad::eInvalidInput;
    m_lineWeight = weight;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setTransparency(const AcCmTransparency& transparency, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (transparency.isInvalid()) return Acad::eInvalidInput;
    m_transparency = transparency;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setMaterial(AcDbObjectId materialId, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // A null id is valid and means that the entity has no material of its own.
    if (!materialId.isNull()) {
        if (!vqdb::ObjectAccess::isLive(materialId) ||
            AcDbMaterial::cast(vqdb::ObjectAccess::peek(materialId)) == nullptr)
            return Acad::eKeyNotFound;
        if (database() != nullptr && materialId.database() != database())
            return Acad::eWrongDatabase;
    }
    m_material = materialId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // Any value other than kVisible hides the entity.
    m_visible = visibility == AcDb::kVisible;
    return Acad::eOk;
}

// Works without write access, as the flag can change in a const entity. It is display state only
// and is not filed.
Acad::ErrorStatus AcDbEntity::highlight() const {
    m_highlighted = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight() const {
    m_highlighted = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, bool) {
    if (other == nullptr) return Acad::eNullEntityPointer;
    if (!writable()) return Acad::eNotOpenForWrite;
    // Ids can be copied as they are when this entity has no database, when both share one, or when
    // the other entity's layer already belongs to this one's database.
    const bool sameDatabase = database() == nullptr || other->database() == database() ||
                              other->m_layer.database() == database();
    if (sameDatabase) {
        m_layer = other->m_layer;
        m_linetype = other->m_linetype;
    } else {
        // Another database: the records of the same names here, when there are any.
        AcDbDatabase* db = database();
        // The database cannot be null in this branch, since a null one counts as the same database
        // above.
        const AcDbObjectId layer =
            FindRecord(db, db->layerTableId(),
                       PeekRecord(other->m_layer) ? PeekRecord(other->m_layer)->name() : nullptr);
        const AcDbObjectId linetype = FindRecord(
            db, db->linetypeTableId(),
            PeekRecord(other->m_linetype) ? PeekRecord(other->m_linetype)->name() : nullptr);
        // When no record of that name exists here, the entity keeps the layer or linetype it had.
        if (!layer.isNull()) m_layer = layer;
        if (!linetype.isNull()) m_linetype = linetype;
    }
    // A material of another database is not this one's: the layer's then.
    m_material = sameDatabase ? other->m_material : AcDbObjectId::kNull;
    // Plain values carry over between databases unchanged. The groups kept from a file and the
    // highlight flag are not copied.
    m_color = other->m_color;
    m_indexBesideTrueColor = other->m_indexBesideTrueColor;
    m_linetypeScale = other->m_linetypeScale;
    m_lineWeight = other->m_lineWeight;
    m_transparency = other->m_transparency;
    m_visible = other->m_visible;
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(lookupDatabase()); }

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
    // There is no status to return, so an entity that cannot be written or has no database is
    // simply left alone.
    if (db == nullptr || !writable()) return;
    // Layer, linetype and linetype scale follow the database's current settings; the other
    // properties go back to fixed defaults. A null current layer or linetype leaves the old one in
    // place.
    if (!db->clayer().isNull()) m_layer = db->clayer();
    if (!db->celtype().isNull()) m_linetype = db->celtype();
    m_linetypeScale = db->celtscale();
    m_color = AcCmEntityColor();
    m_indexBesideTrueColor = kNearestIndex;
    m_lineWeight = AcDb::kLnWtByLayer;
    m_transparency = AcCmTransparency();
    m_material = AcDbObjectId::kNull;
    m_visible = true;
}

// A class that does not override this cannot be transformed, and getTransformedCopy() then fails
// with the same status.
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& transform,
                                                 AcDbEntity*& copy) const {
    // Cleared first, so the caller never sees a stale pointer after a failure.
    copy = nullptr;
    AcDbEntity* made = AcDbEntity::cast(clone());
    if (made == nullptr) return Acad::eNotApplicable;
    const Acad::ErrorStatus status = made->transformBy(transform);
    if (status != Acad::eOk) {
        // The clone has not been handed out yet, so it must be freed here. On success it goes to
        // the caller and no pointer to it is kept.
        delete made;
        return status;
    }
    copy = made;
    return Acad::eOk;
}

// The base has no geometry, hence no extents; the intersection and closest point calls below
// refuse likewise.
Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const { return Acad::eInvalidExtents; }

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                            std::intptr_t, std::intptr_t) const {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                            AcGePoint3dArray&, std::intptr_t, std::intptr_t) const {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, bool) const {
    return Acad::eNotApplicable;
}

// Draws the entity the ordinary way whatever the save type; a null draw context does nothing.
void AcDbEntity::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
    if (draw != nullptr) worldDraw(draw);
}

// ---- Filing --------------------------------------------------------------------------------

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    // dwgInFields() reads by position, so the order here is part of the format. Everything after
    // the visibility flag is read only from streams of kKeptGroupsStreamVersion or later.
    filer->writeHardPointerId(m_layer);
    filer->writeHardPointerId(m_linetype);
    filer->writeDouble(m_linetypeScale);
    filer->writeUInt32(m_color.color());
    filer->writeBool(m_visible);
    filer->writeInt16(m_indexBesideTrueColor);
    filer->writeInt16(static_cast<std::int16_t>(m_lineWeight));
    filer->writeUInt32(m_transparency.serializeOut());
    filer->writeHardPointerId(m_material);
    // Tells the reader whether a list of kept groups follows; without the flag it could not know
    // where the entity's data ends.
    filer->writeBool(m_keptItems != nullptr);
    if (m_keptItems != nullptr) m_keptItems->dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    // Values go into locals first, and the members change only after the whole part has been read
    // and checked.
    AcDbObjectId layer;
    AcDbObjectId linetype;
    double scale = 1.0;
    std::uint32_t color = 0;
    bool visible = true;
    filer->readHardPointerId(&layer);
    filer->readHardPointerId(&linetype);
    filer->readDouble(&scale);
    filer->readUInt32(&color);
    filer->readBool(&visible);
    // Streams before version 3 end the entity's fields here.
    std::int16_t index = kNearestIndex;
    // The values set here are what an entity from an older stream ends up with.
    std::int16_t weight = AcDb::kLnWtByLayer;
    std::uint32_t transparency = 0;
    AcDbObjectId material;
    std::unique_ptr<vqdb::GroupItems> kept;
    if (filer->streamVersion() >= vqdb::kKeptGroupsStreamVersion) {
        bool hasKept = false;
        filer->readInt16(&index);
        filer->readInt16(&weight);
        filer->readUInt32(&transparency);
        filer->readHardPointerId(&material);
        filer->readBool(&hasKept);
        // The status is tested as well, because the flag means nothing once a read has failed.
        if (hasKept && filer->filerStatus() == Acad::eOk) {
            kept = std::make_unique<vqdb::GroupItems>();
            kept->dwgIn(filer);
        }
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // A bad colour index or lineweight refuses the entity, while a bad linetype scale is only
    // replaced by 1 below.
    if (index < kNoIndex || index > 256 || !vqdb::IsLineWeight(weight)) return Acad::eInvalidInput;
    m_layer = layer;
    m_linetype = linetype;
    // The comparison is false for zero, negative numbers and NaN, so all of these become 1.
    m_linetypeScale = scale > 0.0 ? scale : 1.0;
    m_color.setColor(color);
    m_visible = visible;
    m_indexBesideTrueColor = index;
    m_lineWeight = static_cast<AcDb::LineWeight>(weight);
    m_transparency.serializeIn(transparency);
    m_material = material;
    // Replaces groups kept from an earlier read, or drops them when this stream has none.
    m_keptItems = std::move(kept);
    return Acad::eOk;
}

// 100 AcDbEntity, 8 layer, then only what differs from the defaults: 6 linetype, 347
// material, 62 colour index, 420 true colour, 370 lineweight, 48 linetype scale, 60
// invisible, 440 transparency; then the groups kept as read.
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbEntity");
    const AcDbSymbolTableRecord* layer = PeekRecord(m_layer);
    // The layer is written in every case, with "0" standing in when the id has no record.
    filer->writeString(8, layer != nullptr ? layer->name() : L"0");
    const AcDbSymbolTableRecord* linetype = PeekRecord(m_linetype);
    if (linetype != nullptr && !vqdb::SameName(linetype->name(), L"ByLayer"))
        filer->writeString(6, linetype->name());
    // A material that is gone leaves the entity with its layer's.
    if (vqdb::ObjectAccess::isLive(m_material)) filer->writeObjectId(347, m_material);
    // A true colour goes out as group 420, usually with an index in 62 before it. kNearestIndex
    // means that the index is worked out from the colour, kNoIndex that 62 is left out, and any
    // other value is written as it was read.
    if (m_color.isByColor()) {
        const std::int16_t index =
            m_indexBesideTrueColor == kNearestIndex ? m_color.colorIndex() : m_indexBesideTrueColor;
        if (index != kNoIndex) filer->writeInt16(62, index);
        // The mask drops the top byte and leaves red, green and blue: pure red is 0xFF0000,
        // written as 16711680.
        filer->writeInt32(420, static_cast<std::int32_t>(m_color.color() & 0xFFFFFF));
    } else if (!m_color.isByLayer()) {
        filer->writeInt16(62, m_color.colorIndex());
    }
    if (m_lineWeight != AcDb::kLnWtByLayer)
        filer->writeInt16(370, static_cast<std::int16_t>(m_lineWeight));
    if (m_linetypeScale != 1.0) filer->writeDouble(48, m_linetypeScale);
    if (!m_visible) filer->writeInt16(60, 1);
    if (!m_transparency.isByLayer())
        filer->writeInt32(440, static_cast<std::int32_t>(m_transparency.serializeOut()));
    // These follow the entity's own groups and come before the derived class's marker, so
    // dxfInFields() meets them while still in the common data.
    if (m_keptItems != nullptr) m_keptItems->dxfOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbEntity")) {
        filer->setError(Acad::eBadDxfSequence, L"\nError: expected group code %d", 100);
        return filer->filerStatus();
    }
    // The filer's database is preferred, since the entity being read may not belong to one yet.
    AcDbDatabase* db = filer->database() != nullptr ? filer->database() : lookupDatabase();
    // Writers leave out groups that hold defaults, so these locals start at the defaults and
    // replace the members at the end. Layer, linetype, linetype scale and visibility are set
    // directly instead and keep their value when their group is absent.
    AcCmEntityColor color;
    bool trueColor = false;
    // Stays kNoIndex when a 420 comes without a 62, so that dxfOutFields() later writes no 62
    // either.
    std::int16_t index = kNoIndex;
    AcDb::LineWeight weight = AcDb::kLnWtByLayer;
    AcCmTransparency transparency;
    AcDbObjectId material;
    vqdb::GroupItems kept;
    resbuf item;
    while (filer->readResBuf(&item) == Acad::eOk) {
        if (!IsEntityCode(item.restype)) {
            // The item belongs to the next section, typically the derived class's group 100, and
            // must go back for that reader to find it.
            filer->pushBackItem();
            break;
        }
        if (IsKeptEntityCode(item.restype)) {
            // The filer's point axes are passed along with the item. If the group cannot be kept,
            // the error set here ends the loop and is returned at the end.
            if (!kept.append(item, filer->pointAxes())) {
                filer->setError(Acad::eInvalidDxfCode, L"group code %d cannot be kept",
                                item.restype);
                break;
            }
            continue;
        }
        switch (item.restype) {
            case 8: {
                const AcDbObjectId id = FindRecord(
                    db, db ? db->layerTableId() : AcDbObjectId::kNull, item.resval.rstring);
                // An unknown layer name is no error; the entity stays on the layer it had.
                if (!id.isNull()) m_layer = id;
                break;
            }
            case 6: {
                const AcDbObjectId id = FindRecord(
                    db, db ? db->linetypeTableId() : AcDbObjectId::kNull, item.resval.rstring);
                if (!id.isNull()) m_linetype = id;
                break;
            }
            case 62:
                // A value outside 0 to 256 is ignored, as if the group were absent.
                if (item.resval.rint >= 0 && item.resval.rint <= 256) {
                    index = item.resval.rint;
                    // Groups 62 and 420 may come in either order, and the true colour wins: a
                    // later index is remembered but does not overwrite it.
                    if (!trueColor) color.setColorIndex(item.resval.rint);
                }
                break;
            case 420: {
                // Takes the colour apart byte by byte: 16711680 is 0xFF0000, giving red 255, green
                // 0 and blue 0.
                const auto rgb = static_cast<std::uint32_t>(item.resval.rlong);
                color.setRGB(static_cast<std::uint8_t>(rgb >> 16),
                             static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
                trueColor = true;
                break;
            }
            case 347:
                material = AcDbObjectId().setFromOldId(item.resval.rlname[0]);
                break;
            case 370:
                // A value that is no lineweight leaves the layer's.
                if (vqdb::IsLineWeight(item.resval.rint))
                    weight = static_cast<AcDb::LineWeight>(item.resval.rint);
                break;
            case 440:
                transparency.serializeIn(static_cast<std::uint32_t>(item.resval.rlong));
                break;
            case 48:
                // A scale that is zero, negative or NaN is skipped, keeping the present one.
                if (item.resval.rreal > 0.0) m_linetypeScale = item.resval.rreal;
                break;
            case 60:
                // Zero means visible and any other value hides the entity.
                m_visible = item.resval.rint == 0;
                break;
            default:
                break;
        }
    }
    // Running out of data simply ends the common groups here, so that status is cleared; other
    // errors stay set and are returned.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    m_color = color;
    // The nearest index is what would be written anyway.
    m_indexBesideTrueColor = trueColor && index != color.colorIndex() ? index : kNearestIndex;
    m_lineWeight = weight;
    m_transparency = transparency;
    m_material = material;
    // An empty list is stored as null, which is what both writers test to see whether there is
    // anything to add.
    m_keptItems = kept.empty() ? nullptr : std::make_unique<vqdb::GroupItems>(std::move(kept));
    return filer->filerStatus();
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    return acdbOpenObject(entity, id, mode, openErased);
}
