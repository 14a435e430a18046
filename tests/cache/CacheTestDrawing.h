#pragma once
// Drawing helpers of the cache tests: lines appended straight to model space, model space
// counted, drawings written to files.

#include <filesystem>
#include <memory>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"

namespace cachetest {

// A line at height `y` in model space, closed; the null id when it cannot be appended.
inline AcDbObjectId AppendLine(AcDbDatabase* database, double y = 0.0) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, database->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        return AcDbObjectId::kNull;
    }
    auto* line = new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(100, y, 0));
    AcDbObjectId id;
    if (modelSpace->appendAcDbEntity(id, line) == Acad::eOk) {
        line->close();
    } else {
        delete line;
    }
    modelSpace->close();
    return id;
}

// The entities in model space; -1 when it does not open.
inline int CountModelSpace(AcDbDatabase* database) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
        return -1;
    }
    const int count = static_cast<int>(modelSpace->entityIds().size());
    modelSpace->close();
    return count;
}

// Writes a drawing of `lines` lines to `file`; false when it cannot be saved.
inline bool WriteDrawing(const std::filesystem::path& file, int lines) {
    AcDbDatabase drawing;
    for (int i = 0; i < lines; ++i) {
        if (AppendLine(&drawing, i).isNull()) return false;
    }
    const CString name = CString::FromUtf8(file.string());
    return drawing.saveAs(name, true, AcDb::kDHL_CURRENT, nullptr) == Acad::eOk;
}

// The entities in model space of the drawing in `file`; -1 when it cannot be read.
inline int CountDrawingFile(const std::filesystem::path& file) {
    auto drawing = std::make_unique<AcDbDatabase>(false, true);
    const CString name = CString::FromUtf8(file.string());
    if (drawing->readDwgFile(name, 0x40, false, nullptr) != Acad::eOk) return -1;
    return CountModelSpace(drawing.get());
}

}  // namespace cachetest
