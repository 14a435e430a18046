#include "host/db/core/AcDbBlockTable.h"

#include <algorithm>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable, L"TABLE",
                         &vqdb::NewObject<AcDbBlockTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, L"BLOCK_RECORD",
                         &vqdb::NewObject<AcDbBlockTableRecord>);

namespace {

// The record an appended entity keeps: its own when it is of this database, the record of
// the same name here when it names another database's, `fallback` otherwise.
AcDbObjectId AdoptRecord(AcDbObjectId record, AcDbDatabase* db, AcDbObjectId tableId,
                         AcDbObjectId fallback) {
    if (!record.isNull() && record.database() == db) return record;
    const auto* named = AcDbSymbolTableRecord::cast(vqdb::ObjectAccess::peek(record));
    const auto* table = AcDbSymbolTable::cast(vqdb::ObjectAccess::peek(tableId));
    if (named != nullptr && table != nullptr) {
        const AcDbObjectId same = table->findName(named->name());
        if (!same.isNull()) return same;
    }
    return fallback;
}

}  // namespace

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId unused;
    return appendAcDbEntity(unused, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullEntityPointer;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (entity->database() != nullptr) return Acad::eAlreadyInDb;
    if (const vqdb::ForcedFailures* failures = db->forcedFailuresIfAny()) {
        if (failures->appendStatus != Acad::eOk) return failures->appendStatus;
    }
    const AcDbObjectId layer = AdoptRecord(entity->layerId(), db, db->layerTableId(), db->clayer());
    const AcDbObjectId linetype =
        AdoptRecord(entity->linetypeId(), db, db->linetypeTableId(), db->celtype());
    if (layer != entity->layerId()) entity->setLayer(layer, true, true);
    if (linetype != entity->linetypeId()) entity->setLinetype(linetype);
    const Acad::ErrorStatus status = db->addAcDbObject(id, entity);
    if (status != Acad::eOk) return status;
    vqdb::ObjectAccess::setOwner(*entity, objectId());
    if (!m_entities.empty() && m_entities.back().handle().value() > id.handle().value())
        m_sortedByHandle = false;
    m_entities.push_back(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator,
                                                    bool atBeginning, bool skipDeleted) const {
    assertReadEnabled();
    iterator = new AcDbBlockTableRecordIterator(*this, atBeginning, skipDeleted);
    return Acad::eOk;
}

long AcDbBlockTableRecord::indexOf(AcDbObjectId id) const {
    if (id.isNull()) return -1;
    if (m_sortedByHandle) {
        const auto it = std::lower_bound(
            m_entities.begin(), m_entities.end(), id,
            [](AcDbObjectId a, AcDbObjectId b) { return a.handle().value() < b.handle().value(); });
        return it != m_entities.end() && *it == id ? static_cast<long>(it - m_entities.begin())
                                                   : -1;
    }
    const auto it = std::find(m_entities.begin(), m_entities.end(), id);
    return it != m_entities.end() ? static_cast<long>(it - m_entities.begin()) : -1;
}

bool AcDbBlockTableRecord::isModelSpace() const { return vqdb::SameName(name(), ACDB_MODEL_SPACE); }
bool AcDbBlockTableRecord::isPaperSpace() const { return vqdb::SameName(name(), ACDB_PAPER_SPACE); }

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
    assertWriteEnabled();
    m_origin = origin;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layoutId) {
    assertWriteEnabled();
    m_layout = layoutId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::subErase(bool erasing) {
    if (isLayout()) return Acad::eCannotBeErasedByCaller;
    const bool permanently = erasing && !database()->undoRecording();
    for (const AcDbObjectId& id : m_entities)
        vqdb::ObjectAccess::eraseOwned(id, erasing, permanently);
    return AcDbSymbolTableRecord::subErase(erasing);
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writePoint3d(m_origin);
    filer->writeHardPointerId(m_layout);
    std::int32_t live = 0;
    for (const AcDbObjectId& id : m_entities) live += id.isErased() ? 0 : 1;
    filer->writeInt32(live);
    for (const AcDbObjectId& id : m_entities) {
        if (!id.isErased()) filer->writeHardOwnershipId(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->readPoint3d(&m_origin);
    filer->readHardPointerId(&m_layout);
    std::int32_t count = 0;
    filer->readInt32(&count);
    m_entities.clear();
    m_sortedByHandle = true;
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readHardOwnershipId(&id);
        if (id.isNull()) continue;
        if (!m_entities.empty() && m_entities.back().handle().value() > id.handle().value())
            m_sortedByHandle = false;
        m_entities.push_back(id);
    }
    return filer->filerStatus();
}

// The entities are written by the drawing file in their own section, not here.
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (dxfOutRecordHead(filer, L"AcDbBlockTableRecord", 0) != Acad::eOk)
        return filer->filerStatus();
    filer->writeObjectId(340, m_layout);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbBlockTableRecord") != Acad::eOk) return filer->filerStatus();
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        if (item.restype == 2 && item.resval.rstring) setNameUnchecked(item.resval.rstring);
        if (item.restype == 340) m_layout.setFromOldId(item.resval.rlname[0]);
    }
    return filer->filerStatus();
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord& record,
                                                           bool atBeginning, bool skipDeleted)
    : m_record(record.objectId()) {
    start(atBeginning, skipDeleted);
}

namespace {
const AcDbBlockTableRecord* PeekRecord(AcDbObjectId id) {
    return AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(id));
}
}  // namespace

void AcDbBlockTableRecordIterator::skip(bool forward, bool skipDeleted) {
    const AcDbBlockTableRecord* record = PeekRecord(m_record);
    while (record != nullptr && !done() && skipDeleted &&
           record->m_entities[static_cast<size_t>(m_position)].isErased()) {
        m_position += forward ? 1 : -1;
    }
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    const AcDbBlockTableRecord* record = PeekRecord(m_record);
    const long count = record ? static_cast<long>(record->m_entities.size()) : 0;
    m_position = atBeginning ? 0 : count - 1;
    skip(atBeginning, skipDeleted);
}

bool AcDbBlockTableRecordIterator::done() const {
    const AcDbBlockTableRecord* record = PeekRecord(m_record);
    return record == nullptr || m_position < 0 ||
           m_position >= static_cast<long>(record->m_entities.size());
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    if (done()) return;
    m_position += forward ? 1 : -1;
    skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
    if (done()) return Acad::eInvalidIndex;
    id = PeekRecord(m_record)->m_entities[static_cast<size_t>(m_position)];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
    entity = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus status = getEntityId(id);
    return status == Acad::eOk ? acdbOpenObject(entity, id, mode, openErased) : status;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
    const AcDbBlockTableRecord* record = PeekRecord(m_record);
    const long index = record ? record->indexOf(id) : -1;
    if (index < 0) return Acad::eKeyNotFound;
    m_position = index;
    return Acad::eOk;
}
