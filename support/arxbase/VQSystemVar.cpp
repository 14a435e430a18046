#include "support/arxbase/VQSystemVar.h"

#include <limits>

#include "host/db/core/resbuf.h"
#include "host/ed/SystemVariables.h"
#include "host/rx/adscodes.h"

int CVQSystemVar::GetVar(const CString& name, int& value) const {
    resbuf result;
    if (acedGetVar(name, &result) != RTNORM) return 0;
    if (result.restype == RTSHORT) {
        value = result.resval.rint;
    } else if (result.restype == RTLONG) {
        value = result.resval.rlong;
    } else {
        return 0;
    }
    return 1;
}

int CVQSystemVar::SetVar(const CString& name, int value) const {
    resbuf current;
    if (acedGetVar(name, &current) != RTNORM) return 0;
    resbuf item{nullptr, current.restype, {}};
    if (current.restype == RTSHORT && value >= std::numeric_limits<short>::min() &&
        value <= std::numeric_limits<short>::max()) {
        item.resval.rint = static_cast<short>(value);
    } else if (current.restype == RTLONG) {
        item.resval.rlong = value;
    } else {
        return 0;
    }
    return acedSetVar(name, &item) == RTNORM ? 1 : 0;
}

int CVQSystemVar::GetVar(const CString& name, double& value) const {
    resbuf result;
    if (acedGetVar(name, &result) != RTNORM || result.restype != RTREAL) return 0;
    value = result.resval.rreal;
    return 1;
}

int CVQSystemVar::GetVar(const CString& name, AcGePoint3d& value) const {
    resbuf result;
    if (acedGetVar(name, &result) != RTNORM) return 0;
    if (result.restype != RTPOINT && result.restype != RT3DPOINT) return 0;
    value.set(result.resval.rpoint[0], result.resval.rpoint[1],
              result.restype == RT3DPOINT ? result.resval.rpoint[2] : 0.0);
    return 1;
}
