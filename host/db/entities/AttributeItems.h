#pragma once
// Attributes that follow a block reference in a drawing file are kept as their groups
// (vqdb::GroupItems). When the reference moves, their text moves with it: the placement groups of
// the attribute's AcDbText subclass (position, alignment point, height, width factor,
// rotation, normal) are read into a text, transformed and put back; every other group
// stays as it was.

#include "host/db/core/GroupItems.h"
#include "host/ge/AcGeMatrix3d.h"

namespace vqdb {

// The groups of the attribute moved by the matrix (as they were when they hold no text);
// false when the text of the groups cannot be read or moved.
bool transformAttributeItems(const GroupItems& attribute, const AcGeMatrix3d& transform,
                             GroupItems& moved);

}  // namespace vqdb
