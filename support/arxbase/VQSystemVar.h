#pragma once
// CVQSystemVar: typed reading and writing of the host's system variables. Every call gives
// nonzero on success; on failure (an unknown name, a variable of another kind, a
// read-only variable) the value is left as it was.

#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CString.h"

class CVQSystemVar {
  public:
    CVQSystemVar() = default;

    // Integer variables (16 or 32 bits).
    int GetVar(const CString& name, int& value) const;
    int SetVar(const CString& name, int value) const;
    // Real variables.
    int GetVar(const CString& name, double& value) const;
    // Point variables; a 2D point gives z = 0.
    int GetVar(const CString& name, AcGePoint3d& value) const;
};
