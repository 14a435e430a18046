#pragma once

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"

namespace VqFun {
namespace ent {

// Places one vertex marker of radius 400 in the current drawing and hands back its id.
// Nonzero on success; a marker the drawing refuses is deleted.
VQ_EXPORT int CreateVqDbVertex(const AcGePoint3d& point, AcDbObjectId& id);

}  // namespace ent
}  // namespace VqFun
