#pragma once
// CEntCache: the entities of one component type that have been modified, each listed once,
// in the order they were first added. Kept by callers that track their own lists.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class VQ_EXPORT CEntCache {
  public:
    explicit CEntCache(int comtype);

    int GetComtype() const { return m_comtype; }
    // 1 when the list belongs to `comtype`.
    int CheckValid(int comtype) const;
    // 1 when `id` is listed.
    int IsModified(const AcDbObjectId& id) const;
    // Lists `id` unless it is listed already.
    void Add(const AcDbObjectId& id);
    // Drops `id` when it is listed.
    void Remove(const AcDbObjectId& id);
    // Empties the list; its capacity stays.
    void Clear();

  private:
    int m_comtype;
    AcDbObjectIdArray m_ids;
};
