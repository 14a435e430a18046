#include "support/arxbase/ConArxDbg.h"

#include <memory>

#include "host/db/core/AcDbXrecord.h"
#include "host/mfc/WideFormat.h"
#include "support/arxbase/ResBufList.h"
#include "support/arxbase/TableRecordLayout.h"

namespace VqData {
namespace {

bool HasKey(const wchar_t* key) { return key != nullptr && *key != L'\0'; }

// Closes an opened object at the end of a scope.
struct Closer {
    void operator()(AcDbObject* object) const { object->close(); }
};
template <class T>
using OpenedObject = std::unique_ptr<T, Closer>;

}  // namespace

bool CConArxDbg::fail(const CString& message) {
    m_error = message;
    return false;
}

bool CConArxDbg::setData(const wchar_t* key, const resbuf* items) {
    if (!HasKey(key) || items == nullptr) return fail(L"nothing to store, or no key");
    AcDbDictionary* opened = nullptr;
    Acad::ErrorStatus status = openDictionary(opened, AcDb::kForWrite, true);
    if (status != Acad::eOk || opened == nullptr)
        return fail(vqmfc::FormatWide(L"the container cannot be opened for write (%ls)",
                                      acadErrorStatusText(status)));
    OpenedObject<AcDbDictionary> dictionary(opened);
    AcDbObjectId id;
    if (dictionary->getAt(key, id) == Acad::eOk) {
        AcDbXrecord* record = nullptr;
        status = acdbOpenObject(record, id, AcDb::kForWrite);
        if (status != Acad::eOk)
            return fail(vqmfc::FormatWide(L"the record \"%ls\" cannot be opened for write (%ls)",
                                          key, acadErrorStatusText(status)));
        status = OpenedObject<AcDbXrecord>(record)->setFromRbChain(*items);
    } else {
        auto record = std::make_unique<AcDbXrecord>();
        status = record->setFromRbChain(*items);
        if (status == Acad::eOk) status = dictionary->setAt(key, record.get(), id);
        if (status == Acad::eOk) record.release()->close();
    }
    if (status != Acad::eOk)
        return fail(vqmfc::FormatWide(L"the record \"%ls\" cannot be stored (%ls)", key,
                                      acadErrorStatusText(status)));
    return true;
}

bool CConArxDbg::getData(const wchar_t* key, resbuf*& items) {
    items = nullptr;
    if (!HasKey(key)) return fail(L"no key");
    AcDbDictionary* opened = nullptr;
    Acad::ErrorStatus status = openDictionary(opened, AcDb::kForRead, false);
    if (status != Acad::eOk)
        return fail(vqmfc::FormatWide(L"the container cannot be opened (%ls)",
                                      acadErrorStatusText(status)));
    if (opened == nullptr) return true;
    OpenedObject<AcDbDictionary> dictionary(opened);
    AcDbObjectId id;
    if (dictionary->getAt(key, id) != Acad::eOk) return true;
    AcDbXrecord* record = nullptr;
    status = acdbOpenObject(record, id, AcDb::kForRead);
    if (status != Acad::eOk)
        return fail(vqmfc::FormatWide(L"the record \"%ls\" cannot be opened (%ls)", key,
                                      acadErrorStatusText(status)));
    status = OpenedObject<AcDbXrecord>(record)->rbChain(&items);
    if (status != Acad::eOk)
        return fail(vqmfc::FormatWide(L"the record \"%ls\" cannot be read (%ls)", key,
                                      acadErrorStatusText(status)));
    return true;
}

bool CConArxDbg::eraseData(const CStringArray& keys) {
    bool erased = true;
    for (int i = 0; i < keys.GetSize(); ++i) erased = eraseData(keys.GetAt(i)) && erased;
    return erased;
}

bool CConArxDbg::eraseData(const wchar_t* key) {
    if (!HasKey(key)) return fail(L"no key");
    AcDbDictionary* opened = nullptr;
    Acad::ErrorStatus status = openDictionary(opened, AcDb::kForWrite, false);
    if (status != Acad::eOk)
        return fail(vqmfc::FormatWide(L"the container cannot be opened for write (%ls)",
                                      acadErrorStatusText(status)));
    if (opened == nullptr) return true;
    OpenedObject<AcDbDictionary> dictionary(opened);
    AcDbObjectId id;
    if (dictionary->getAt(key, id) != Acad::eOk) return true;
    // The record opens before anything changes, so that a record held elsewhere stays.
    AcDbObject* openedRecord = nullptr;
    status = acdbOpenAcDbObject(openedRecord, id, AcDb::kForWrite);
    if (status == Acad::eOk) {
        OpenedObject<AcDbObject> record(openedRecord);
        status = dictionary->remove(key);
        if (status == Acad::eOk) status = record->erase();
    }
    if (status != Acad::eOk)
        return fail(vqmfc::FormatWide(L"the record \"%ls\" cannot be removed (%ls)", key,
                                      acadErrorStatusText(status)));
    return true;
}

bool operator<<(CConArxDbg& container, CArxDbgHandle& handle) {
    CArxDbgTableData* table = handle.get();
    if (table == nullptr) return container.fail(L"no table to load");
    table->removeAllRows();
    resbuf* items = nullptr;
    if (!container.getData(table->getTableName(), items)) return false;
    const vqarx::ResBufList owned(items);
    CString error;
    if (!ReadTableRecord(items, *table, error)) return container.fail(error);
    return true;
}

bool operator>>(CConArxDbg& container, const CArxDbgHandle& handle) {
    const CArxDbgTableData* table = handle.get();
    if (table == nullptr) return container.fail(L"no table to store");
    const vqarx::ResBufList items(WriteTableRecord(*table));
    if (items == nullptr) return container.eraseData(table->getTableName());
    return container.setData(table->getTableName(), items.get());
}

}  // namespace VqData
