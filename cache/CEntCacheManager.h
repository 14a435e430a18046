#pragma once
// CEntCacheManager: the singleton that sibling modules address to record modified
// entities per drawing and component type.

#include "frame/VqExport.h"

class VQ_EXPORT CEntCacheManager {
  public:
    static CEntCacheManager* Instance();
    static void Release();

  protected:
    CEntCacheManager();
    ~CEntCacheManager();
    static CEntCacheManager* m_pInstance;
};
