// Converts arbitrary text to an id of a small drawing. Text that converts names a live
// object whose handle text reads back as the same id; other text leaves the id alone.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/mfc/CString.h"
#include "support/arxbase/CadHandles.h"
#include "support/arxbase/VqFunEnt.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A default drawing with a line and an erased line.
AcDbDatabase& Drawing() {
    static AcDbDatabase* database = [] {
        auto* db = new AcDbDatabase();
        AcDbBlockTable* table = nullptr;
        AcDbBlockTableRecord* modelSpace = nullptr;
        db->getBlockTable(table, AcDb::kForRead);
        table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite);
        table->close();
        for (int i = 0; i < 2; ++i) {
            AcDbObjectId id;
            auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(1, i, 0));
            modelSpace->appendAcDbEntity(id, line);
            line->close();
            if (i == 1) VqFun::ent::Erase(id, true);
        }
        modelSpace->close();
        return db;
    }();
    return *database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text =
        CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    AcDbObjectId id;
    if (VqFun::cad::Str2Id(&Drawing(), text, id) == 0) {
        Check(id.isNull());
        return 0;
    }
    Check(VqFun::ent::IsObjectValid(id) == 1 && id.database() == &Drawing());
    AcDbObjectId again;
    Check(VqFun::cad::Str2Id(&Drawing(), VqFun::cad::Handle2Str(id), again) == 1 && again == id);
    return 0;
}
