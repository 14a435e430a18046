#pragma once
// CInvisibleEnt: hides entities for the length of a scope. At the end every listed entity
// is visible, whatever its visibility was before. Copies keep their own list.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class VQ_EXPORT CInvisibleEnt {
  public:
    CInvisibleEnt();
    explicit CInvisibleEnt(AcDbObjectId id);
    explicit CInvisibleEnt(const AcDbObjectIdArray& ids);
    virtual ~CInvisibleEnt();

  private:
    AcDbObjectIdArray m_ids;
};
