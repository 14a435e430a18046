/*
 * Turns names into symbol-table record ids and back, with the null id or an empty string standing
 * for no result. A table is opened for write only when a name is missing and has to be added.
 */
#include "host/db/entities/RecordNames.h"

#include "host/db/core/AcDbSymbolTable.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

namespace vqdb {

AcDbObjectId recordNamed(AcDbObjectId tableId, const wchar_t* name) {
    const auto* table = AcDbSymbolTable::cast(ObjectAccess::peek(tableId));
    return table != nullptr && name != nullptr ? table->findName(name) : AcDbObjectId::kNull;
}

AcDbObjectId recordNamedOrAdded(AcDbObjectId tableId, const wchar_t* name) {
    const AcDbObjectId found = recordNamed(tableId, name);
    AcDbSymbolTable* table = nullptr;
    if (!found.isNull() || name == nullptr ||
        acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk)
        return found;
    AcDbObjectId added;
    // The new record belongs to this function until add succeeds; after that it is closed, not
    // deleted. If a step fails it is deleted here, and the id is set to null in case add had
    // already filled it.
    auto* record = AcDbSymbolTableRecord::cast(table->recordClass()->create());
    if (record != nullptr && record->setName(name) == Acad::eOk &&
        table->add(added, record) == Acad::eOk) {
        record->close();
    } else {
        delete record;
        added.setNull();
    }
    // Reached on success and failure alike, so the table does not stay open for write.
    table->close();
    return added;
}

AcDbObjectId recordForDxf(AcDbDxfFiler* filer, AcDbDatabase* fallback,
                          AcDbDatabase::RootObject table, const wchar_t* name) {
    if (AcDbDatabase* db = filer->database()) return recordNamedOrAdded(db->rootId(table), name);
    return fallback != nullptr ? recordNamed(fallback->rootId(table), name) : AcDbObjectId::kNull;
}

const wchar_t* nameOfRecord(AcDbObjectId recordId) {
    const auto* record = AcDbSymbolTableRecord::cast(ObjectAccess::peek(recordId));
    return record != nullptr ? record->name() : L"";
}

}  // namespace vqdb
