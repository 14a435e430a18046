// The named parameters of a component.

#include <memory>

#include "shapes/CreateEntityPubFun.h"
#include "support/baseclass/Parms.h"
#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/ProjectLayouts.h"

namespace CreateEntityPubFun {

int GetGraphInfo(int comId, CParms& parms) {
    NDataModelDataSet* found = nullptr;
    const int ok = CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, found);
    const std::unique_ptr<NDataModelDataSet> table(found);
    if (!ok || table == nullptr) return 0;
    using Fields = CProject_VectorParmsTable::CFieldInfo;
    for (int row = 1; row <= table->GetRowCount(); ++row) {
        CParm parm;
        parm.SetParm(table->GetAsString(Fields::parmname, row),
                     table->GetAsString(Fields::parmvalue, row), L"", 1);
        parms.Add(parm);
    }
    return 1;
}

}  // namespace CreateEntityPubFun
