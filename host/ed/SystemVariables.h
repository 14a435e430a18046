#pragma once
// System variables: a store of named values that acedGetVar and acedSetVar read and write.
// Names ignore letter case. Known variables, with their kinds and starting values:
//   CVPORT      short    2          current viewport number
//   VIEWCTR     3D point (0, 0, 0)  centre of the current view (read-only)
//   VIEWSIZE    real     100        height of the current view (read-only)
//   SCREENSIZE  2D point (800, 600) size of the current viewport in pixels (read-only)
//   PICKBOX     short    3          pick box from its centre to its edge, in pixels
//   LASTPOINT   3D point (0, 0, 0)  the last point given at a prompt
//   CMDECHO     short    1          command echo

#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint3d.h"

// Copies the variable's kind and value into `result`. RTERROR for an unknown name or a
// null result.
int acedGetVar(const wchar_t* name, resbuf* result);
// RTNORM when the variable exists, is writable and the value has its kind (a 2D point is
// taken for a 3D point variable with z = 0); RTERROR otherwise, and the value stays.
int acedSetVar(const wchar_t* name, const resbuf* value);

namespace vqed {

// The starting values again.
void ResetSystemVariables();
// Sets any known variable, read-only ones included (the host's own updates and tests).
// False for an unknown name or a value of another kind.
bool SetSystemVariable(const wchar_t* name, const resbuf& value);
void SetLastPoint(const AcGePoint3d& point);

}  // namespace vqed
