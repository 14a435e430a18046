#include "support/arxbase/CadSelection.h"

#include "host/ed/EditorInput.h"
#include "host/ed/EntityNames.h"
#include "host/ed/SelectionSets.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/VqFunEnt.h"

namespace VqFun {
namespace cad {

int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name set) {
    set[0] = set[1] = 0;
    if (acedSSAdd(nullptr, nullptr, set) != RTNORM) return 0;
    for (int i = 0; i < ids.length(); ++i) {
        ads_name entity;
        if (ent::IsObjectValid(ids[i]) == 0 || acdbGetAdsName(entity, ids[i]) != RTNORM ||
            acedSSAdd(entity, set, set) != RTNORM) {
            acedSSFree(set);
            set[0] = set[1] = 0;
            return 0;
        }
    }
    return 1;
}

int ChangeSS2ID(const ads_name set, AcDbObjectIdArray& ids) {
    ids.removeAll();
    std::int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM) return RTERROR;
    for (std::int32_t i = 0; i < length; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(set, i, entity) != RTNORM || acdbGetObjectId(id, entity) != RTNORM)
            return RTERROR;
        ids.append(id);
    }
    return RTNORM;
}

int SingleSel(AcDbObjectId& id, AcGePoint3d& pickPoint, const CString& prompt) {
    ads_name entity;
    ads_point point;
    int result = acedEntSel(prompt, entity, point);
    if (result != RTNORM) return result;
    result = acdbGetObjectId(id, entity);
    if (result == RTNORM) pickPoint.set(point[0], point[1], point[2]);
    return result;
}

}  // namespace cad
}  // namespace VqFun
