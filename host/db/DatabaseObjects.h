#pragma once
// Walks every object of a database, for drawing files and cloning. It goes through the
// database's public handle look-up, so it sees exactly the objects that ids reach.

#include <vector>

#include "host/db/AcDbDatabase.h"

namespace vqdb {

// The ids of every object that exists and is not erased, in handle order.
std::vector<AcDbObjectId> LiveObjectIds(AcDbDatabase& database);

}  // namespace vqdb
