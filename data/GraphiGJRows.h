#pragma once
// The work shared by the beam and raft rebar graphic operations on their tables
// (CGraphiGJTableData layout): finding a value, moving values into a data set, setting
// one value and storing the table.

#include "data/CTableOwner.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/dataset/NDataModelDataSet.h"

namespace VqData::graphigj {

// What setting an empty value does when no row holds (row, name) yet.
enum class EmptyValue { kAddsRow, kAddsNothing };

// The first table row of that data-set row and exactly that name, or -1.
int FindRow(const CArxDbgTableData& table, int row, const CString& name);

// Loads the owner's table into `table`; false for an owner that is not usable and for a
// table without rows.
bool LoadRows(const CTableOwner& owner, CArxDbgHandle& table);

// Sets the cells of an existing data set from the table: a row whose name is no field of
// the data set, or whose row index is not below its row count, is skipped; no row is
// added. 0 for a null data set, else 1.
int FillDataSet(const CArxDbgTableData& table, NDataModelDataSet* dataset);

// Sets one value and stores the whole table (also when nothing changed): an empty value
// removes the row of (row, name); any other replaces its value; without such a row a new
// one is added, for an empty value only with kAddsRow. 0 for an owner that is not usable
// and, without storing, when the stored table cannot be read.
int SetValue(const CTableOwner& owner, CArxDbgHandle table, int row, const CString& name,
             const CString& value, EmptyValue empty);

// Appends the row (row, name, value).
void AddValue(CArxDbgTableData& table, int row, const CString& name, const CString& value);

}  // namespace VqData::graphigj
