#pragma once
// The host's application services: the working database, which the drawing functions use
// when no database is named. It may differ from the current document's database, and it
// may be null. It is the drawing database layer's own working database, so entities that
// are not in a database yet find their layers and linetypes in it.

#include "host/db/core/AcDbDatabase.h"

class AcDbHostApplicationServices {
  public:
    AcDbDatabase* workingDatabase() const { return vqdb::WorkingDatabase(); }
    void setWorkingDatabase(AcDbDatabase* database) { vqdb::SetWorkingDatabase(database); }
};

AcDbHostApplicationServices* acdbHostApplicationServices();
