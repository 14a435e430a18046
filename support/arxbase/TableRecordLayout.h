#pragma once
// How a table lies in the extension record that holds it. The record is filed in its
// container under the table's name, so the name is not repeated inside. Items, in order:
//
//   1071  layout version, 1
//   1071  field count F
//         F times: 1000 field name, 1071 field code (1000, 1071 or 1004)
//   1071  row count R
//         R times F cells, row after row, each under its field's code:
//         1000 text, 1071 integer, 1004 the bytes as one binary chunk
//
// A table without rows (or without fields) has no record: storing it removes the record.

#include "host/db/core/resbuf.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgTableData.h"

namespace VqData {

constexpr int kTableRecordLayoutVersion = 1;

// The items of the table (caller frees with acutRelRb); null for a table without rows or
// fields.
resbuf* WriteTableRecord(const CArxDbgTableData& table);

// Replaces the rows of `table` with the rows of a record. Stored fields are matched to the
// table's fields by name and code: cells of a stored field that the table lacks are
// skipped, and a table field that the record lacks stays empty. A null list gives no rows.
// Items that do not follow the layout give false, `error` naming the first fault, and a
// table without rows.
bool ReadTableRecord(const resbuf* items, CArxDbgTableData& table, CString& error);

}  // namespace VqData
