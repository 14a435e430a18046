#pragma once
// VqLayer: the layers of a database. Names compare as the layer table compares them
// (without regard to case). Every function gives 0 (or the null id) for a null database.

#include "host/db/core/AcCmColor.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CStringArray.h"

class VqLayer {
  public:
    static int HasLayer(AcDbDatabase* database, const wchar_t* name);
    // The layer's id; null when there is none.
    static AcDbObjectId GetLayerId(AcDbDatabase* database, const wchar_t* name);
    // Creates the layer with that colour and linetype (a null linetype id: "Continuous")
    // and gives its id; nonzero on success. A layer of that name that exists already is
    // left as it is and its id given. A nonzero `makeCurrent` also makes the layer the
    // database's current layer.
    static int CreateNewLayer(AcDbDatabase* database, const wchar_t* name, const AcCmColor& color,
                              AcDbObjectId linetypeId, AcDbObjectId& layerId, int makeCurrent);
    // Empty `names` and fill them with the names of the locked, or frozen, layers in
    // table order.
    static int GetLayersLocked(AcDbDatabase* database, CStringArray& names);
    static int GetLayersFreeze(AcDbDatabase* database, CStringArray& names);
    // Lock (on = 1) or unlock (0), freeze or thaw, the named layers. Names that are no
    // layer are skipped; the result is 1 when every named layer was set.
    static int LockLayer(AcDbDatabase* database, const CStringArray& names, int on);
    static int FreezeLayer(AcDbDatabase* database, const CStringArray& names, int on);
};
