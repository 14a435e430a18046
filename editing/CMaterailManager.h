#pragma once
// CMaterailManager: the stateless singleton that creates render materials in a drawing and
// assigns them while custom entities draw. Sibling modules release it; the module's unload does
// not.

#include "frame/VqExport.h"

class VQ_EXPORT CMaterailManager {
  public:
    static CMaterailManager* Instance();
    static void Release();

  private:
    CMaterailManager();
    ~CMaterailManager();
    static CMaterailManager* m_pInstance;
};
