#pragma once
// A summary of a drawing for people (vqcad info): its file format and version, the symbol
// tables with their records, the entities of each block counted by kind and layer, and
// the named-object dictionaries with their entries.

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/files/DrawingFiles.h"

namespace vqdb {

// Lines of text, each ended by a line feed. Long lists of names are cut short with "...".
std::wstring DescribeDrawing(AcDbDatabase& database, const DrawingFileInfo& info);

}  // namespace vqdb
