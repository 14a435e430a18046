#pragma once
// The lineweights of drawing files.

#include "host/db/core/AcDb.h"

namespace vqdb {

// True for a value of AcDb::LineWeight (a weight of the standard list, or by layer, by
// block, by the drawing's default).
bool IsLineWeight(int value);

}  // namespace vqdb
