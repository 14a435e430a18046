#pragma once
// Reading an ASCII DXF file (release 12 to 2018) into a database that holds no objects yet.
//
// Tables, records, blocks, entities and objects are read through each class's dxfIn. Files
// of release 12 (no handles, no subclass markers, POLYLINE/VERTEX/SEQEND) are brought into
// the form of later releases first. Entities, objects, tables and their records of kinds
// that no registered class reads are kept as proxies (AcDbProxyEntity, AcDbProxyObject)
// with their group items, and so are the header variables and the class records that the
// reader does not use; a custom class is found through the file's CLASSES section or its
// DXF name. What is left out (entities outside any block, objects of the TABLES section
// that are no table) is counted. Layers and linetypes that entities name but the file does not
// define are added. Whatever a drawing needs and the file lacks (layer "0", model and paper space,
// the standard linetypes, the named-object and group dictionaries, ...) is added as well.
//
// Objects keep the handles the file gives them; those it gives none get handles above every
// handle of the file. The drawing is built through the database's operations in a scratch
// database, whose own handles lie far above any of a file, and then handed over whole
// (host/db/core/DrawingTransfer.h): a file that fails to read leaves the database empty.

#include <map>
#include <string>
#include <string_view>

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace vqdb {

struct DxfReadReport {
    CString version;                      // $ACADVER, "AC1009" when the file names none
    std::map<std::wstring, int> skipped;  // kinds left out, with their count
};

// On failure `message` names the line and what was wrong there.
Acad::ErrorStatus ReadDxfDrawing(AcDbDatabase& database, std::string_view text,
                                 DxfReadReport& report, CString& message);

}  // namespace vqdb
