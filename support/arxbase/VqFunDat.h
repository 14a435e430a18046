#pragma once
// VqFun::dat: registration of application names, which extended data needs.

#include "host/db/core/AcDbDatabase.h"

namespace VqFun {
namespace dat {

// Registers the name in the database's application-name table unless it is there;
// nonzero when the name is registered afterwards.
int RegAppName(AcDbDatabase* database, const wchar_t* name);

}  // namespace dat
}  // namespace VqFun
