/*
 * Most functions here start from the object ids that CollectConfiguration gathers by name from the
 * viewport table, and open the records one by one afterwards; IsHasViewport asks the table
 * directly. The left/right functions recognise a pane by its corner coordinates, given as
 * fractions of the screen. Edits change the table records only, so the display follows once the
 * configuration is restored: SetLRViewRatio does that itself, CombineViewport leaves it to the
 * caller.
 */
#include "editing/ViewportConfigurations.h"

#include "editing/RestoreViewportConfiguration.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace ViewportFun {
namespace {

using RecordAction = CVqAcDbOpenAction<AcDbViewportTableRecord>;

// Empties `ids` and appends the records of the configuration; false when the table does
// not open.
bool CollectConfiguration(AcDbDatabase* db, const CString& name, AcDbObjectIdArray& ids) {
    // Emptied before anything can fail, which is why CountRecords can ignore the result and still
    // return 0 for a table that does not open.
    ids.removeAll();
    AcDbViewportTable* table = nullptr;
    if (db == nullptr || db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbViewportTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbViewportTableRecord* record = nullptr;
        // A record that does not open is passed over; there is nothing to close, and the loop
        // still steps on.
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        if (CString(record->name()).CompareNoCase(name) == 0) ids.append(record->objectId());
        record->close();
    }
    // newIterator hands the iterator over to the caller, so it is deleted here, before the table
    // is closed.
    delete it;
    table->close();
    return true;
}

int CountRecords(AcDbDatabase* db, const CString& name) {
    AcDbObjectIdArray ids;
    CollectConfiguration(db, name, ids);
    return ids.length();
}

bool IsPlane(const AcDbViewportTableRecord& record) {
    // Normalised first, so the length of the stored direction does not affect the comparison.
    const AcGeVector3d direction = record.viewDirection().normal();
    return direction.isEqualTo(AcGeVector3d::kZAxis) || direction.isEqualTo(-AcGeVector3d::kZAxis);
}

// The upper-right x is left out of the test because it is the split itself. A full-screen record,
// (0, 0)-(1, 1), passes both this test and IsRightPane, so the order in which callers try them
// decides.
bool IsLeftPane(const AcDbViewportTableRecord& record) {
    return record.lowerLeftCorner().isEqualTo(AcGePoint2d(0.0, 0.0)) &&
           record.upperRightCorner().y == 1.0;
}

bool IsRightPane(const AcDbViewportTableRecord& record) {
    return record.lowerLeftCorner().y == 0.0 &&
           record.upperRightCorner().isEqualTo(AcGePoint2d(1.0, 1.0));
}

}  // namespace

int IsHasViewport(AcDbDatabase* db, CString name) {
    AcDbViewportTable* table = nullptr;
    if (db == nullptr || db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    const bool has = table->has(name);
    table->close();
    return has ? 1 : 0;
}

int GetViewports(AcDbDatabase* db, CString name, AcDbObjectIdArray& ids) {
    return CollectConfiguration(db, name, ids) && !ids.isEmpty() ? 1 : 0;
}

int GetCurViewports(AcDbDatabase* db, AcDbObjectIdArray& ids) {
    // The lower-case spelling finds the host's "*Active" records because names are compared
    // without regard to case.
    return GetViewports(db, L"*active", ids);
}

int GetPlaneViewport(AcDbDatabase* db, CString name, AcDbObjectIdArray& ids) {
    AcDbObjectIdArray records;
    CollectConfiguration(db, name, records);
    ids.removeAll();
    for (int i = 0; i < records.length(); ++i) {
        RecordAction record;
        if (record.OpenObject(records[i], AcDb::kForRead) == Acad::eOk &&
            IsPlane(*record.object())) {
            ids.append(records[i]);
        }
    }
    // A single plane record gives 0 although `ids` then holds it.
    return ids.length() >= 2 ? 1 : 0;
}

int IsMultiViewport(AcDbDatabase* db, CString name) { return CountRecords(db, name) >= 2 ? 1 : 0; }

int IsCurrentMultiViewport(AcDbDatabase* db) { return IsMultiViewport(db, L"*active"); }

int CombineViewport(AcDbDatabase* db, CString name) {
    AcDbObjectIdArray plane;
    // The result is ignored on purpose: one plane record is enough here, and the list holds it
    // even when the function returns 0.
    GetPlaneViewport(db, name, plane);
    AcDbObjectIdArray records;
    if (!CollectConfiguration(db, name, records)) return 0;
    bool kept = false;
    for (int i = 0; i < records.length(); ++i) {
        AcDbViewportTableRecord* record = nullptr;
        if (acdbOpenObject(record, records[i], AcDb::kForRead) != Acad::eOk) continue;
        if (record->upgradeOpen() == Acad::eOk) {
            // Without plane records, the first record that could be upgraded to write is kept, as
            // `kept` is still false then. With records A (3D), B (top) and C (top), `plane` is B,
            // C, so B fills the screen and A and C are erased.
            const bool keep = plane.isEmpty() ? !kept : records[i] == plane[0];
            if (keep) {
                record->setLowerLeftCorner(AcGePoint2d(0.0, 0.0));
                record->setUpperRightCorner(AcGePoint2d(1.0, 1.0));
                kept = true;
            } else {
                record->erase();
            }
        }
        record->close();
    }
    return 1;
}

int CombineViewport(AcDbDatabase* db) { return CombineViewport(db, L"*Active"); }

int SetLRViewRatio(AcDbDatabase* db, CString name, double ratio) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(ratio > 0.01 && ratio < 0.99)) return 0;
    AcDbObjectIdArray records;
    if (!CollectConfiguration(db, name, records) || records.length() != 2) return 0;
    for (int i = 0; i < records.length(); ++i) {
        RecordAction record;
        if (record.OpenObject(records[i], AcDb::kForWrite) != Acad::eOk) continue;
        // A ratio of 0.3 turns the panes into (0, 0)-(0.3, 1) and (0.3, 0)-(1, 1), which still
        // share an edge. The other coordinates stay as the pane tests expect, so the split can be
        // found and moved again.
        if (IsLeftPane(*record.object())) {
            record->setUpperRightCorner(AcGePoint2d(ratio, 1.0));
        } else if (IsRightPane(*record.object())) {
            record->setLowerLeftCorner(AcGePoint2d(ratio, 0.0));
        }
    }
    // Restored after the loop, once both records carry their new corners.
    return RestoreViewportConfiguration(name) == RTNORM ? 1 : 0;
}

int GetLRViewRatio(AcDbDatabase* db, CString name, double& ratio) {
    // Set before the first possible return, so every failure leaves 0.5.
    ratio = 0.5;
    AcDbObjectIdArray records;
    if (!CollectConfiguration(db, name, records) || records.length() != 2) return 0;
    for (int i = 0; i < records.length(); ++i) {
        RecordAction record;
        if (record.OpenObject(records[i], AcDb::kForRead) != Acad::eOk) continue;
        // Either pane is enough, since the left one's right edge and the right one's left edge are
        // both the split.
        if (IsLeftPane(*record.object())) {
            ratio = record->upperRightCorner().x;
            return 1;
        }
        if (IsRightPane(*record.object())) {
            ratio = record->lowerLeftCorner().x;
            return 1;
        }
    }
    return 0;
}

}  // namespace ViewportFun
