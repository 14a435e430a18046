/*
 * Keeps named values as a flat list of (row, name, value) records and copies them into a data set.
 * SetValue loads the owner's table, finds the record with FindRow, edits, removes or adds it, and
 * stores the whole table again; FillDataSet only reads. FindRow stops at the first match, so
 * SetValue touches just that one of several records with the same row and name, while FillDataSet
 * goes from top to bottom and the last of them decides the cell.
 */
#include "data/GraphiGJRows.h"

#include "data/CGraphiGJTableData.h"

namespace VqData::graphigj {

int FindRow(const CArxDbgTableData& table, int row, const CString& name) {
    for (int i = 0; i < table.getRowCount(); ++i) {
        if (table.getInteger(CGraphiGJTableData::ParmRow, i) == row &&
            table.getString(CGraphiGJTableData::ParmName, i) == name)
            return i;
    }
    return -1;
}

bool LoadRows(const CTableOwner& owner, CArxDbgHandle& table) {
    if (!owner.IsUsable()) return false;
    owner.Load(table);
    return table->getRowCount() > 0;
}

int FillDataSet(const CArxDbgTableData& table, NDataModelDataSet* dataset) {
    if (dataset == nullptr) return 0;
    const int rowCount = dataset->GetRowCount();
    for (int i = 0; i < table.getRowCount(); ++i) {
        const CString name = table.getString(CGraphiGJTableData::ParmName, i);
        const int row = table.getInteger(CGraphiGJTableData::ParmRow, i);
        // The table counts rows from 0: with a rowCount of 3, rows 0 to 2 pass and fill data set
        // rows 1 to 3.
        if (dataset->GetFieldIndex(name) < 0 || row < 0 || row >= rowCount) continue;
        // Data set rows are numbered from 1.
        dataset->SetAsString(name, row + 1, table.getString(CGraphiGJTableData::ParmValue, i));
    }
    return 1;
}

int SetValue(const CTableOwner& owner, CArxDbgHandle table, int row, const CString& name,
             const CString& value, EmptyValue empty) {
    if (!owner.IsUsable() || !owner.Load(table)) return 0;
    const int found = FindRow(*table.get(), row, name);
    if (found >= 0) {
        if (value.IsEmpty()) {
            table->removeRow(found);
        } else {
            table->setString(CGraphiGJTableData::ParmValue, found, value);
        }
    } else if (!value.IsEmpty() || empty == EmptyValue::kAddsRow) {
        AddValue(*table.get(), row, name, value);
    }
    return owner.Store(table);
}

void AddValue(CArxDbgTableData& table, int row, const CString& name, const CString& value) {
    const int added = table.addRow();
    table.setInteger(CGraphiGJTableData::ParmRow, added, row);
    table.setString(CGraphiGJTableData::ParmName, added, name);
    table.setString(CGraphiGJTableData::ParmValue, added, value);
}

}  // namespace VqData::graphigj
