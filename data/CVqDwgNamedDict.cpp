/*
 * Keeps named text values in one table under a fixed dictionary entry. Every operation first loads
 * that table into memory; the two that change it store it back whole. They therefore stop when the
 * load fails, since storing the emptied table would erase the values under all other names.
 */
#include "data/CVqDwgNamedDict.h"

#include "data/CDwgData.h"
#include "data/CTableOwner.h"

namespace VqData {
namespace {

CTableOwner SystemVarEntry(AcDbDatabase* database) {
    return CTableOwner::NamedDictEntry(database, CVqDwgNamedDict::kSystemDictName);
}

// The first row holding the name, or -1.
int RowOfName(const CArxDbgHandle& table, const CString& name) {
    for (int row = 0; row < table->getRowCount(); ++row) {
        if (table->getString(CDwgData::ParmName, row) == name) return row;
    }
    return -1;
}

}  // namespace

const CString CVqDwgNamedDict::kSystemDictName = L"VQ_SYSTEMVAR";

int CVqDwgNamedDict::GetData(AcDbDatabase* database, const CString& name, CString& value) {
    CArxDbgHandle table(new CDwgData);
    SystemVarEntry(database).Load(table);
    // The result of Load is not needed here, because a failed load also leaves no rows.
    if (table->getRowCount() == 0) return 0;
    CParms parms;
    FillParms(table, parms);
    CParm parm;
    if (!parms.GetParm(name, parm)) return 0;
    value = parm.GetParmValue();
    return 1;
}

int CVqDwgNamedDict::SetData(AcDbDatabase* database, const CString& name, const CString& value) {
    const CTableOwner entry = SystemVarEntry(database);
    CArxDbgHandle table(new CDwgData);
    if (!entry.Load(table)) return 0;
    int row = RowOfName(table, name);
    // A new name first needs a row of its own; for a known one only the value is overwritten, so
    // no duplicate arises.
    if (row < 0) {
        row = table->addRow();
        table->setString(CDwgData::ParmName, row, name);
    }
    table->setString(CDwgData::ParmValue, row, value);
    return entry.Store(table);
}

int CVqDwgNamedDict::RemoveData(AcDbDatabase* database, const CString& name) {
    const CTableOwner entry = SystemVarEntry(database);
    CArxDbgHandle table(new CDwgData);
    if (!entry.Load(table)) return 0;
    const int row = RowOfName(table, name);
    // An absent name counts as success and skips the store; a null database ends here too, as it
    // loads as an empty table.
    if (row < 0) return 1;
    table->removeRow(row);
    return entry.Store(table);
}

void CVqDwgNamedDict::FillParms(const CArxDbgHandle& table, CParms& parms) {
    parms.RemoveAll();
    for (int row = 0; row < table->getRowCount(); ++row) {
        parms.Add(table->getString(CDwgData::ParmName, row),
                  table->getString(CDwgData::ParmValue, row), CString(), 1);
    }
}

}  // namespace VqData
