#include "support/arxbase/VqFunDat.h"

#include <memory>

#include "host/db/core/AcDbSymbolTableRecords.h"

namespace VqFun {
namespace dat {

int RegAppName(AcDbDatabase* database, const wchar_t* name) {
    AcDbRegAppTable* table = nullptr;
    if (database == nullptr || name == nullptr ||
        database->getRegAppTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    Acad::ErrorStatus status = Acad::eOk;
    if (!table->has(name)) {
        auto record = std::make_unique<AcDbRegAppTableRecord>();
        status = record->setName(name);
        if (status == Acad::eOk) status = table->upgradeOpen();
        if (status == Acad::eOk) status = table->add(record.get());
        if (status == Acad::eOk) record.release()->close();
    }
    table->close();
    return status == Acad::eOk ? 1 : 0;
}

}  // namespace dat
}  // namespace VqFun
