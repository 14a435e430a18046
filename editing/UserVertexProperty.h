#pragma once
// VqFun::user: asking the person for a number that belongs to a point of the drawing.

#include "frame/VqExport.h"
#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CString.h"

namespace VqFun {
namespace user {

// Marks the point with a vertex marker while it asks for a real number with `prompt`;
// the marker is erased again however the prompt ends. The result of the number prompt
// (`value` is set on RTNORM).
VQ_EXPORT int AskVertexProperty(AcGePoint3d point, double& value, CString prompt);

}  // namespace user
}  // namespace VqFun
