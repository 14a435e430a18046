#pragma once
// CVQGeoOpr: the stateless holder of the polyline geometry operations, reached through
// its singleton so that callers write CVQGeoOpr::Instance()->Operation(...).

#include "frame/VqExport.h"

class VQ_EXPORT CVQGeoOpr {
  public:
    static CVQGeoOpr* Instance();
    static void Release();
    virtual ~CVQGeoOpr();

  protected:
    CVQGeoOpr();
    static CVQGeoOpr* m_pInstance;
};
