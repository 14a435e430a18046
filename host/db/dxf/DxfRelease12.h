#pragma once
// Entities as files of release 12 write them, brought into the form of later releases so
// that the entity classes read them: subclass markers added.

#include <string>
#include <vector>

#include "host/db/dxf/DxfTextReader.h"

namespace vqdb {

// Adds the subclass markers of an entity that has none (LINE, CIRCLE, ARC, POINT, SOLID,
// TEXT, ATTRIB, INSERT, POLYLINE, VERTEX, BLOCK, ENDBLK); false for other kinds.
bool AddRelease12Markers(const std::wstring& kind, std::vector<DxfItem>& items);

}  // namespace vqdb
