/*
 * Looks up visual styles by name in a drawing's dictionary; the short forms pass a fixed name to
 * the general one.
 */
#include "editing/VisualStyles.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"

namespace ViewportFun {

int GetVisualStype_Real(AcDbDatabase* db, CString name, AcDbObjectId& id) {
    AcDbDictionary* styles = nullptr;
    if (db == nullptr || db->getVisualStyleDictionary(styles, AcDb::kForRead) != Acad::eOk) {
        return 0;
    }
    // Looked up into a local so that a failed search cannot alter `id`; the dictionary is closed
    // whether or not the name was found.
    AcDbObjectId found;
    const bool has = styles->getAt(name, found) == Acad::eOk;
    styles->close();
    if (has) id = found;
    return has ? 1 : 0;
}

int GetVisualStype_Real(AcDbDatabase* db, AcDbObjectId& id) {
    return GetVisualStype_Real(db, L"Realistic", id);
}

int GetVisualStype_2DWireFrame(AcDbDatabase* db, AcDbObjectId& id) {
    return GetVisualStype_Real(db, L"2dWireframe", id);
}

}  // namespace ViewportFun
