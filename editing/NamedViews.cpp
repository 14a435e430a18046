#include "editing/NamedViews.h"

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/Views.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace ViewportFun {
namespace {

// Opens the named view for read; false when there is none or it does not open.
bool OpenView(AcDbDatabase* db, const CString& name, CVqAcDbOpenAction<AcDbViewTableRecord>& view) {
    AcDbObjectId id;
    return HasView(db, name, id) != 0 && view.OpenObject(id, AcDb::kForRead) == Acad::eOk;
}

}  // namespace

int HasView(AcDbDatabase* db, CString name, AcDbObjectId& id) {
    AcDbViewTable* table = nullptr;
    if (db == nullptr || db->getViewTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectId found;
    const bool has = table->getAt(name, found) == Acad::eOk;
    table->close();
    if (has) id = found;
    return has ? 1 : 0;
}

int CreateView(AcDbDatabase* db, CString name, AcDbViewTableRecord* record, AcDbObjectId& id) {
    if (db == nullptr) return 0;
    if (HasView(db, name, id) != 0) return 1;
    AcDbViewTable* table = nullptr;
    if (db->getViewTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    const Acad::ErrorStatus status = table->add(id, record);
    table->close();
    if (status != Acad::eOk) return 0;
    record->close();
    return 1;
}

int SetCurView(AcDbDatabase* db, CString name) {
    CVqAcDbOpenAction<AcDbViewTableRecord> view;
    if (!OpenView(db, name, view)) return 0;
    return acedSetCurrentView(view.object(), nullptr) == Acad::eOk ? 1 : 0;
}

int SetCurView(AcDbDatabase* db, CString name, AcGePoint3d target) {
    CVqAcDbOpenAction<AcDbViewTableRecord> view;
    if (!OpenView(db, name, view)) return 0;
    const std::unique_ptr<AcRxObject> copy(view->clone());
    view.CloseAction();
    AcDbViewTableRecord* aimed = AcDbViewTableRecord::cast(copy.get());
    if (aimed == nullptr) return 0;
    aimed->setTarget(target);
    return acedSetCurrentView(aimed, nullptr) == Acad::eOk ? 1 : 0;
}

}  // namespace ViewportFun
