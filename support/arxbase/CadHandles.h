#pragma once
// VqFun::cad: ids as handle text and back, for data that refers to drawing objects.

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace VqFun {
namespace cad {

// The id's handle as upper-case hexadecimal text; "" for the null id.
CString Handle2Str(AcDbObjectId id);
// The id of the live object whose handle the text names in that database; 1 on success.
// Empty text, text that is not a handle (hexadecimal digits, at most 16 without leading
// zeros), the null handle, a handle the database does not know and an erased object give
// 0, and `id` is left as it was.
int Str2Id(AcDbDatabase* database, const wchar_t* text, AcDbObjectId& id);

}  // namespace cad
}  // namespace VqFun
