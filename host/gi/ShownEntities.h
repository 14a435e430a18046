#pragma once
// Which entities the host shows: those that are visible and lie on a layer that is neither
// off nor frozen.

#include "host/db/core/AcDbObjectId.h"

class AcDbDatabase;
class AcDbEntity;

namespace vqgi {

bool IsShown(const AcDbEntity& entity);
// The shown entities of the database's model space, in creation order.
AcDbObjectIdArray ShownModelSpaceEntities(AcDbDatabase* database);

}  // namespace vqgi
