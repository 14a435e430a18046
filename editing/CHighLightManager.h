#pragma once
// CHighLightManager: highlights entities for the length of a scope and removes the
// highlight of every listed entity at its end. Copies keep their own list.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class VQ_EXPORT CHighLightManager {
  public:
    CHighLightManager();
    explicit CHighLightManager(AcDbObjectId id);
    explicit CHighLightManager(const AcDbObjectIdArray& ids);
    virtual ~CHighLightManager();

    // Lists and highlights more entities.
    void Append(const AcDbObjectIdArray& ids);
    void Append(AcDbObjectId id);

  private:
    AcDbObjectIdArray m_ids;
};
