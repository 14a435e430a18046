#pragma once
// Handing a whole drawing from one database over to another that holds no objects, under
// new handles. The objects themselves move: their ids stay what they were and now name
// objects of the target, so nothing is filed out and in again. The DXF reader builds a
// drawing through the database's own operations in a scratch database (objects that the
// file names get their file handles there, the others handles of the scratch database far
// above them) and then hands it over with the handles of the scratch database replaced.

#include <functional>

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace vqdb {

// The target handle of each source handle. It must keep the order of handles (so that
// whatever an owner keeps sorted by handle stays sorted) and give no null handle.
using HandleMap = std::function<AcDbHandle(const AcDbHandle&)>;

// Moves every object, every handle looked up, the root ids and the current layer and
// linetype; the source is left without objects. Fails, leaving both databases as they
// were, when the target holds objects, an object of the source is open or the map breaks
// the order of handles; `message` then says why.
Acad::ErrorStatus MoveDrawing(AcDbDatabase& source, AcDbDatabase& target, const HandleMap& handleOf,
                              CString& message);

// While it lives, the next object that addAcDbObject adds to the database (an entity that
// a block appends, a record that a table adds) takes `handle` instead of the next one of
// the seed; the handle must be free or only looked up so far. A null handle changes
// nothing.
class HandleForNextObject {
  public:
    HandleForNextObject(AcDbDatabase& database, const AcDbHandle& handle);
    ~HandleForNextObject();
    HandleForNextObject(const HandleForNextObject&) = delete;
    HandleForNextObject& operator=(const HandleForNextObject&) = delete;

  private:
    AcDbDatabase& m_database;
};

}  // namespace vqdb
