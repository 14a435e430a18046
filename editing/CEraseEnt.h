#pragma once
// CEraseEnt: erases a list of entities when it goes out of scope, undoably (undo flag 1)
// or for good (any other flag). Copies keep their own list and erase it at their own end.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class VQ_EXPORT CEraseEnt {
  public:
    CEraseEnt();
    explicit CEraseEnt(AcDbObjectId id);
    explicit CEraseEnt(const AcDbObjectIdArray& ids);
    virtual ~CEraseEnt();

    // Appends the id; an id listed twice is erased once, the second time it is skipped.
    void Add(AcDbObjectId id);
    void SetUndo(int undo);

  private:
    AcDbObjectIdArray m_ids;
    int m_undo = 1;
};
