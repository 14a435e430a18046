#pragma once
// Looking at and making the items of one object as a DXF file holds them.

#include <string>
#include <vector>

#include "host/db/dxf/DxfTextReader.h"

namespace vqdb {

// True when the item is a text group of that code with that text (letter case aside).
bool IsText(const DxfItem& item, int code, const wchar_t* text);
// The first item of a code, or null.
const DxfItem* FindItem(const std::vector<DxfItem>& items, int code);
// The text of the first item of a code, or null.
const wchar_t* TextOf(const std::vector<DxfItem>& items, int code);
// An item of a code with a zero value, and a subclass marker (group 100).
DxfItem MakeItem(int code, int line);
DxfItem Marker(const wchar_t* subclass, int line);
bool HasMarkers(const std::vector<DxfItem>& items);
// The end of the groups an object opens with: handle, reactor and extension-dictionary
// brackets, owner.
std::size_t ObjectGroupsEnd(const std::vector<DxfItem>& items);
std::wstring UpperName(const wchar_t* text);
// The same into a string that keeps its memory from one object to the next.
void AssignUpperName(std::wstring& name, const wchar_t* text);

}  // namespace vqdb
