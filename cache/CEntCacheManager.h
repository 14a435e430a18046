#pragma once
// CEntCacheManager: the singleton that sibling modules address to record modified entities
// per drawing and component type. This system keeps no such record: every operation leaves
// the manager as it is and every query answers 0.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class AcDbDatabase;

class VQ_EXPORT CEntCacheManager {
  public:
    static CEntCacheManager* Instance();
    static void Release();

    void InitCurFloor(AcDbDatabase* db, int floor);
    int CheckValid(AcDbDatabase* db) const;
    void Add(AcDbDatabase* db, int comtype, const AcDbObjectId& id);
    void Remove(AcDbDatabase* db, int comtype, const AcDbObjectId& id);
    void Relocate(AcDbDatabase* db, int fromType, int toType, const AcDbObjectId& id);
    int IsModified(AcDbDatabase* db, int comtype, const AcDbObjectId& id) const;
    void Clear();
    void Clear(int comtype);

  protected:
    CEntCacheManager();
    ~CEntCacheManager();
    static CEntCacheManager* m_pInstance;
};
