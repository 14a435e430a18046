#pragma once
// VqFun::user: asking the person for one entity of a kind. Each asks until the person
// picks an entity of that kind (RTNORM), presses Esc (RTCAN) or clicks the right button
// (RTNONE); after a miss the prompt is not shown again.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CString.h"

class AcRxClass;

namespace VqFun {
namespace user {

// An entity on one of the layers named in `layers`, a list separated by "|".
VQ_EXPORT int AskGetObjsOnLayer(AcDbObjectId& id, CString layers, CString prompt);
// The same, also giving the point at which the entity was picked.
VQ_EXPORT int AskGetObjsOnLayer(AcDbObjectId& id, AcGePoint3d& pickPoint, CString layers,
                                CString prompt);
// An entity of the class `cls` or one derived from it. The prompt stays for the next
// attempt until an entity of another class is picked.
VQ_EXPORT int AskGetObjsSame(AcDbObjectId& id, const AcRxClass* cls, CString prompt);

}  // namespace user
}  // namespace VqFun
