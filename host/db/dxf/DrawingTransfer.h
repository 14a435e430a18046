#pragma once
// Moving a whole drawing from one database into another that holds no objects, under new
// handles: every object is filed out of the source with its DWG filing and read into a new
// object of its class in the target, with every id it names translated the same way. The
// DXF reader builds a drawing through the database's own operations (which give handles
// of their own) and then moves it under the handles that the file named.

#include <functional>

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace vqdb {

// The target handle of each source handle; never null, never the same for two objects.
using HandleMap = std::function<AcDbHandle(const AcDbHandle&)>;

// Moves the live objects, the root ids and the current layer and linetype. The source is
// left as it was. On failure `message` names the object that failed.
Acad::ErrorStatus MoveDrawing(AcDbDatabase& source, AcDbDatabase& target, const HandleMap& handleOf,
                              CString& message);

}  // namespace vqdb
