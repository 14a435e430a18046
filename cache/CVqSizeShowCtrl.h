#pragma once
// CVqSizeShowCtrl: the singleton holding the size-annotation switch of every component type.

#include "frame/VqExport.h"

class VQ_EXPORT CVqSizeShowCtrl {
  public:
    static CVqSizeShowCtrl* Instance();
    static void Release();
    virtual ~CVqSizeShowCtrl();

  protected:
    CVqSizeShowCtrl();
    static CVqSizeShowCtrl* m_pInstance;
};
