// Application tags in extended data: 1001 name, 1070 first integer, 1071 second integer,
// 1000 text. The layout is stored in drawings and read by other modules.

#include <cstdint>
#include <optional>

#include "editing/ObjectIdArrays.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/resbuf.h"
#include "host/ed/CommandLine.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/arxbase/VqFunDat.h"

namespace {

// The integer an item holds, whatever its width; none for an item of another kind.
std::optional<std::int64_t> IntegerOf(const resbuf& item) {
    // `resval` is a union, so the item's code must choose the member to read.
    switch (vqdb::ValueKindOfCode(item.restype)) {
        case vqdb::ValueKind::kInt16:
            return item.resval.rint;
        case vqdb::ValueKind::kInt32:
            return item.resval.rlong;
        case vqdb::ValueKind::kInt64:
            return item.resval.mnInt64;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The name is registered before the object is opened, since the host refuses extended data under
// an unregistered name. The overload taking an object does not register it; its callers must have
// done so.
int CVQGeoOpr::AppendAppName(AcDbObjectId id, const CString& appName, int first, int second,
                             const CString& text) {
    if (VqFun::dat::RegAppName(VqFun::ent::GetDbFromId(id), appName.GetString()) == 0) return 0;
    CVqAcDbOpenAction<AcDbObject> object;
    if (object.OpenObject(id, AcDb::kForWrite) != Acad::eOk) return 0;
    return AppendAppName(object.object(), appName, first, second, text);
}

int CVQGeoOpr::AppendAppName(AcDbObject* object, const CString& appName, int first, int second,
                             const CString& text) {
    if (object == nullptr) return 0;
    // The list is variadic, so each number is cast to the type its code expects. `first` keeps
    // only its low 16 bits: 70000 is stored as 4464.
    resbuf* tag = acutBuildList(1001, appName.GetString(), 1070,
                                static_cast<int>(static_cast<std::int16_t>(first)), 1071,
                                static_cast<long>(second), 1000, text.GetString(), 0);
    // Replaces whatever this application had stored on the object and leaves other applications'
    // data alone.
    const Acad::ErrorStatus status = object->setXData(tag);
    acutRelRb(tag);
    if (status != Acad::eOk) {
        acutPrintf(L"\nERROR: could not set Xdata ");
        return 0;
    }
    return 1;
}

int CVQGeoOpr::GetSimpleInfo(AcDbObjectId id, const CString& appName, CString& text) {
    int first = 0;
    int second = 0;
    return GetSimpleInfo(id, appName, first, second, text);
}

int CVQGeoOpr::GetSimpleInfo(AcDbObjectId id, const CString& appName, int& first, int& second,
                             CString& text) {
    CVqAcDbOpenAction<AcDbObject> object;
    if (object.OpenObject(id, AcDb::kForRead) != Acad::eOk) return 0;
    return GetSimpleInfo(object.object(), appName, first, second, text);
}

// Leaves the outputs untouched when there is no object or no tag. Otherwise they start at -1, -1
// and empty, and each readable item is filled in even when the result is 0. Since -1 can also be a
// stored value, only the result tells a complete tag.
int CVQGeoOpr::GetSimpleInfo(const AcDbObject* object, const CString& appName, int& first,
                             int& second, CString& text) {
    if (object == nullptr) return 0;
    resbuf* tag = object->xData(appName.GetString());
    if (tag == nullptr) return 0;
    first = -1;
    second = -1;
    text = L"";
    // Skips the application name; the values after it are known by position.
    const resbuf* item = tag->rbnext;
    const std::optional<std::int64_t> firstValue = item ? IntegerOf(*item) : std::nullopt;
    if (firstValue) first = static_cast<std::int16_t>(*firstValue);
    // Moves on even past an item of the wrong kind, so the later ones keep their places.
    item = item ? item->rbnext : nullptr;
    const std::optional<std::int64_t> secondValue = item ? IntegerOf(*item) : std::nullopt;
    if (secondValue) second = static_cast<std::int32_t>(*secondValue);
    item = item ? item->rbnext : nullptr;
    const bool hasText =
        item != nullptr && vqdb::ValueKindOfCode(item->restype) == vqdb::ValueKind::kString;
    // Copied out before the list that owns the string is released.
    if (hasText) text = item->resval.rstring;
    const bool complete = firstValue && secondValue && hasText;
    acutRelRb(tag);
    return complete ? 1 : 0;
}
