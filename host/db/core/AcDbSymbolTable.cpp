#include "host/db/core/AcDbSymbolTable.h"

#include <algorithm>
#include <cwchar>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject, L"", nullptr);
ACRX_HOST_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject, L"", nullptr);

namespace {

bool IsValidName(const wchar_t* name) {
    if (name == nullptr || *name == L'\0') return false;
    return std::wcspbrk(name, L"<>/\\\":;?,|=`") == nullptr;
}

const AcDbSymbolTableRecord* PeekRecord(AcDbObjectId id) {
    return AcDbSymbolTableRecord::cast(vqdb::ObjectAccess::peek(id));
}

}  // namespace

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const wchar_t*& name) const {
    assertReadEnabled();
    name = m_name.GetString();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const {
    assertReadEnabled();
    name = m_name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const wchar_t* name) {
    assertWriteEnabled();
    if (!IsValidName(name)) return Acad::eInvalidSymbolTableName;
    if (const auto* table = AcDbSymbolTable::cast(vqdb::ObjectAccess::peek(ownerId()))) {
        if (!table->allowsDuplicateNames() && !table->findName(name, objectId()).isNull())
            return Acad::eDuplicateRecordName;
    }
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(m_name);
    m_keptItems.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->readString(m_name);
    // Streams before version 3 kept no groups.
    if (filer->streamVersion() >= vqdb::kKeptGroupsStreamVersion) m_keptItems.dwgIn(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbSymbolTableRecord");
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbSymbolTableRecord")) return Acad::eBadDxfSequence;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutRecordHead(AcDbDxfFiler* filer,
                                                          const wchar_t* subclass,
                                                          std::int16_t flags) const {
    if (AcDbSymbolTableRecord::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, subclass);
    filer->writeString(2, m_name);
    filer->writeInt16(70, flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInRecordHead(AcDbDxfFiler* filer,
                                                         const wchar_t* subclass) {
    if (AcDbSymbolTableRecord::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(subclass)) return Acad::eBadDxfSequence;
    m_keptItems.clear();
    return filer->filerStatus();
}

AcDbObjectId AcDbSymbolTable::findName(const wchar_t* name, AcDbObjectId except,
                                       bool getErased) const {
    for (const AcDbObjectId& id : m_records) {
        if (id == except || (id.isErased() && !getErased)) continue;
        const AcDbSymbolTableRecord* record = PeekRecord(id);
        if (record != nullptr && vqdb::SameName(record->name(), name)) return id;
    }
    return AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbObjectId& id,
                                         bool getErased) const {
    assertReadEnabled();
    const AcDbObjectId found = findName(name, AcDbObjectId::kNull, getErased);
    if (found.isNull()) return Acad::eKeyNotFound;
    id = found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const wchar_t* name, AcDbSymbolTableRecord*& record,
                                         AcDb::OpenMode mode, bool openErased) const {
    record = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus status = getAt(name, id, openErased);
    return status == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : status;
}

bool AcDbSymbolTable::has(const wchar_t* name) const {
    assertReadEnabled();
    return !findName(name).isNull();
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    assertReadEnabled();
    return !id.isErased() && std::find(m_records.begin(), m_records.end(), id) != m_records.end();
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record) {
    AcDbObjectId unused;
    return add(unused, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record) {
    if (record == nullptr) return Acad::eNullObjectPointer;
    if (database() == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (record->database() != nullptr) return Acad::eAlreadyInDb;
    if (!record->isKindOf(recordClass())) return Acad::eWrongObjectType;
    if (!IsValidName(record->name())) return Acad::eInvalidSymbolTableName;
    if (!allowsDuplicateNames() && !findName(record->name()).isNull())
        return Acad::eDuplicateRecordName;
    const Acad::ErrorStatus status = database()->addAcDbObject(id, record);
    if (status != Acad::eOk) return status;
    vqdb::ObjectAccess::setOwner(*record, objectId());
    m_records.push_back(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
    assertReadEnabled();
    iterator = new AcDbSymbolTableIterator(*this, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::subErase(bool erasing) {
    const bool permanently = erasing && !database()->undoRecording();
    for (const AcDbObjectId& id : m_records)
        vqdb::ObjectAccess::eraseOwned(id, erasing, permanently);
    return AcDbObject::subErase(erasing);
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int32_t live = 0;
    for (const AcDbObjectId& id : m_records) live += id.isErased() ? 0 : 1;
    filer->writeInt32(live);
    for (const AcDbObjectId& id : m_records) {
        if (!id.isErased()) filer->writeHardOwnershipId(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int32_t count = 0;
    filer->readInt32(&count);
    m_records.clear();
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbObjectId id;
        filer->readHardOwnershipId(&id);
        if (!id.isNull()) m_records.push_back(id);
    }
    return filer->filerStatus();
}

// A table's DXF head is written by the drawing file (TABLE, 2 name, 70 count); its object
// part carries the subclass marker.
Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbSymbolTable");
    std::int16_t live = 0;
    for (const AcDbObjectId& id : m_records) live += id.isErased() ? 0 : 1;
    filer->writeInt16(70, live);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbSymbolTable")) return Acad::eBadDxfSequence;
    resbuf item;
    if (filer->readResBuf(&item) == Acad::eOk && item.restype != 70) filer->pushBackItem();
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}

AcDbSymbolTableIterator::AcDbSymbolTableIterator(const AcDbSymbolTable& table, bool atBeginning,
                                                 bool skipDeleted)
    : m_records(table.recordIds()) {
    start(atBeginning, skipDeleted);
}

void AcDbSymbolTableIterator::skip(bool forward, bool skipDeleted) {
    while (!done() && skipDeleted && m_records[static_cast<size_t>(m_position)].isErased()) {
        m_position += forward ? 1 : -1;
    }
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
    m_position = atBeginning ? 0 : static_cast<long>(m_records.size()) - 1;
    skip(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const {
    return m_position < 0 || m_position >= static_cast<long>(m_records.size());
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
    if (done()) return;
    m_position += forward ? 1 : -1;
    skip(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
    if (done()) return Acad::eInvalidIndex;
    id = m_records[static_cast<size_t>(m_position)];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record,
                                                     AcDb::OpenMode mode, bool openErased) const {
    record = nullptr;
    AcDbObjectId id;
    const Acad::ErrorStatus status = getRecordId(id);
    return status == Acad::eOk ? acdbOpenObject(record, id, mode, openErased) : status;
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
    const auto it = std::find(m_records.begin(), m_records.end(), id);
    if (it == m_records.end()) return Acad::eKeyNotFound;
    m_position = static_cast<long>(it - m_records.begin());
    return Acad::eOk;
}
