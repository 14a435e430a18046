#pragma once
// CVQCompShowCtrl: the singleton answering how components of a type are shown.

#include "frame/VqExport.h"

class VQ_EXPORT CVQCompShowCtrl {
  public:
    static CVQCompShowCtrl* Instance();
    static void Release();
    virtual ~CVQCompShowCtrl();

  protected:
    CVQCompShowCtrl();
    static CVQCompShowCtrl* m_pInstance;
};
