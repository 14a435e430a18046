#pragma once
// CVQDWG_GJInfoManager: the singleton owning the rebar information tree of the project's
// floor drawings. Sibling modules release it; the module's unload does not.

#include "frame/VqExport.h"

class VQ_EXPORT CVQDWG_GJInfoManager {
  public:
    static CVQDWG_GJInfoManager* Instance();
    static void Release();

  protected:
    CVQDWG_GJInfoManager();
    virtual ~CVQDWG_GJInfoManager();
    static CVQDWG_GJInfoManager* m_pInstance;
};
