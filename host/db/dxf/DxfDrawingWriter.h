#pragma once
// Writing a database as an ASCII DXF file of release 2000 (AC1015) that other CAD programs
// open: HEADER ($ACADVER, $HANDSEED, ...), CLASSES (the custom classes registered with the
// run-time class system), the nine TABLES, BLOCKS (each block record's BLOCK and ENDBLK,
// with the entities of every block other than model space), ENTITIES (model space) and
// OBJECTS (the named-object dictionary first, then every other object). Each object writes
// its own groups with dxfOut.
//
// What a DXF file needs but the database does not hold (the UCS and DIMSTYLE tables, the
// BLOCK and ENDBLK entities) is written with handles above every object's, and $HANDSEED
// above those.

#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace vqdb {

// On failure `message` names the object that could not be written and why.
Acad::ErrorStatus WriteDxfDrawing(AcDbDatabase& database, std::string& text, CString& message);

}  // namespace vqdb
