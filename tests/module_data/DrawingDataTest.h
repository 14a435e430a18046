#pragma once
// Helpers for the tests of the drawing-resident data: tables looked at and written around
// the module, straight through the ARX base library, and drawings saved and read back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/arxbase/CadHandles.h"
#include "support/arxbase/ConArxDbg.h"
#include "support/arxbase/ResBufList.h"

namespace datatest {

// The rows stored for `table`'s name in the container (none when nothing is stored).
inline VqData::CArxDbgHandle Stored(VqData::CConArxDbg&& container,
                                    VqData::CArxDbgTableData* table) {
    VqData::CArxDbgHandle handle(table);
    EXPECT_TRUE(container << handle) << container.lastError().GetString();
    return handle;
}

// A copy of the items stored under `key`; null when nothing is stored there.
inline vqarx::ResBufList StoredItems(VqData::CConArxDbg&& container, const wchar_t* key) {
    resbuf* items = nullptr;
    EXPECT_TRUE(container.getData(key, items)) << container.lastError().GetString();
    return vqarx::ResBufList(items);
}

// Files a record that the table layout of this version does not read: a later version.
inline void StoreRecordOfALaterLayout(VqData::CConArxDbg&& container, const wchar_t* key) {
    const vqarx::ResBufList items(acutBuildList(1071, 2, 1071, 0, 1071, 0, 0));
    ASSERT_TRUE(container.setData(key, items.get())) << container.lastError().GetString();
}

// Saves the drawing under `fileName` (the extension chooses the format) in a new folder
// and reads it back into a database of its own.
inline std::unique_ptr<AcDbDatabase> SavedAndRead(AcDbDatabase* database,
                                                  const std::string& fileName) {
    std::string folder = ::testing::TempDir() + "module-data-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        ADD_FAILURE() << "no folder for " << fileName;
        return nullptr;
    }
    const CString path = CString::FromUtf8(folder + "/" + fileName);
    auto read = std::make_unique<AcDbDatabase>(false, true);
    const bool ok = database->saveAs(path) == Acad::eOk && read->readDwgFile(path) == Acad::eOk;
    std::filesystem::remove_all(folder);
    if (!ok) {
        ADD_FAILURE() << fileName << " was not saved and read back";
        return nullptr;
    }
    return read;
}

// The object of the same handle in a drawing read back.
inline AcDbObjectId SameObjectIn(AcDbDatabase* read, AcDbObjectId original) {
    AcDbObjectId id;
    EXPECT_EQ(VqFun::cad::Str2Id(read, VqFun::cad::Handle2Str(original), id), 1);
    return id;
}

}  // namespace datatest
