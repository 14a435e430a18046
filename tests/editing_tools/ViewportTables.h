#pragma once
// Reading and writing viewport configurations straight through the viewport table, for
// the tests of the viewport functions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/Commands.h"

namespace viewtest {

// What a viewport record holds.
struct Record {
    AcDbObjectId id;
    AcGePoint2d lowerLeft, upperRight, center;
    double width = 0.0, height = 0.0;
    AcGeVector3d direction;
    AcDbObjectId style;
};

// The live records of that name (without regard to case), in table order.
inline std::vector<Record> RecordsNamed(AcDbDatabase* db, const wchar_t* name) {
    std::vector<Record> found;
    AcDbViewportTable* table = nullptr;
    if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) {
        ADD_FAILURE() << "viewport table does not open";
        return found;
    }
    for (const AcDbObjectId& id : table->recordIds()) {
        AcDbViewportTableRecord* r = nullptr;
        if (acdbOpenObject(r, id, AcDb::kForRead) != Acad::eOk) continue;
        if (CString(r->name()).CompareNoCase(name) == 0) {
            found.push_back({id, r->lowerLeftCorner(), r->upperRightCorner(), r->centerPoint(),
                             r->width(), r->height(), r->viewDirection(), r->visualStyle()});
        }
        r->close();
    }
    table->close();
    return found;
}

inline std::vector<AcGePoint2d> Corners(const std::vector<Record>& records) {
    std::vector<AcGePoint2d> corners;
    for (const Record& r : records) {
        corners.push_back(r.lowerLeft);
        corners.push_back(r.upperRight);
    }
    return corners;
}

// Adds one record of a configuration looking along `direction`.
inline AcDbObjectId AddRecord(AcDbDatabase* db, const wchar_t* name, AcGePoint2d lowerLeft,
                              AcGePoint2d upperRight,
                              AcGeVector3d direction = AcGeVector3d::kZAxis) {
    AcDbObjectId id;
    AcDbViewportTable* table = nullptr;
    EXPECT_EQ(db->getViewportTable(table, AcDb::kForWrite), Acad::eOk);
    if (table == nullptr) return id;
    auto* record = new AcDbViewportTableRecord;
    record->setName(name);
    record->setLowerLeftCorner(lowerLeft);
    record->setUpperRightCorner(upperRight);
    record->setViewDirection(direction);
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
}

// The "-VPORTS" commands sent so far, as their item texts.
inline std::vector<std::vector<std::wstring>> VportsCommands() {
    std::vector<std::vector<std::wstring>> sent;
    for (const vqed::SentCommand& command : vqed::SentCommands()) {
        if (command.name != L"-VPORTS") continue;
        std::vector<std::wstring> items;
        for (const vqed::CommandItem& item : command.items) items.push_back(item.text);
        sent.push_back(items);
    }
    return sent;
}

}  // namespace viewtest
