#pragma once
// The boundary around a picked point, found by the host's boundary command and handed back
// as line and arc entities.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

namespace VqFun {
namespace ent {

// Asks for a point at `prompt` and runs "-boundary" around it with `candidates` as the
// boundary set; every polyline the command creates is broken into lines and arcs (the
// polyline erased), whose ids are appended to `ids`. Returns the prompt's code when it is
// not RTNORM, RTERROR when a candidate is no live entity, else the command's code.
VQ_EXPORT int GetLine_Around(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& ids,
                             const wchar_t* prompt);
// The same over everything shown: with `plain`, the command's default options; without,
// island detection off.
VQ_EXPORT int GetLine_Around(AcDbObjectIdArray& ids, const wchar_t* prompt, bool plain);

}  // namespace ent
}  // namespace VqFun
