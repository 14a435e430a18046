#pragma once
// VqFun::ent, the part the ARX base library supplies: erasing, validity, highlight and
// visibility of drawing objects by id. Each function opens what it needs and closes it
// again; ids that do not open are skipped, and the result is 1 when every id was handled.

#include "host/db/core/AcDbObjectId.h"

namespace VqFun {
namespace ent {

// Erases the objects so that an undo brings them back.
int Erase(const AcDbObjectIdArray& ids);
// Erases (or, with erase false, unerases) one object.
int Erase(AcDbObjectId id, bool erase = true);
// Erases the objects for good: with undo recording of their database off for the moment,
// so that no undo brings them back.
int ErasePermanence(const AcDbObjectIdArray& ids);

// Nonzero for the id of a live object: one that exists and is not erased.
int IsObjectValid(AcDbObjectId id);
// Empties `out` and puts the valid ids of `in` into it, in order (`in` may be `out`).
void GetObjectValid(const AcDbObjectIdArray& in, AcDbObjectIdArray& out);

// Whole-entity highlight on and off.
int HighLight(const AcDbObjectIdArray& ids);
int HighLight(AcDbObjectId id);
int UnHighLight(const AcDbObjectIdArray& ids);

// Makes the entities visible (1) or invisible (0).
int SetEntVisible(const AcDbObjectIdArray& ids, int visible);

}  // namespace ent
}  // namespace VqFun
