#include "editing/ObjectIdArrays.h"

#include <algorithm>
#include <set>

#include "host/db/core/AcDbObject.h"
#include "host/rx/adscodes.h"

namespace VqFun {
namespace ent {

int RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove) {
    for (const AcDbObjectId& id : toRemove) {
        int at = 0;
        if (ids.find(id, at)) ids.removeAt(at);
    }
    return RTNORM;
}

void GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b, AcDbObjectIdArray& same) {
    for (const AcDbObjectId& id : a) {
        const auto matches = std::count(b.begin(), b.end(), id);
        for (std::ptrdiff_t i = 0; i < matches; ++i) same.append(id);
    }
}

void RemoveSameObjs(AcDbObjectIdArray& ids) {
    // Walking from the end, an id seen already has a later occurrence.
    std::set<AcDbObjectId> later;
    for (int i = ids.length() - 1; i >= 0; --i) {
        if (!later.insert(ids[i]).second) ids.removeAt(i);
    }
}

int IsSomeSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b) {
    const std::set<AcDbObjectId> inB(b.begin(), b.end());
    return std::any_of(a.begin(), a.end(), [&](const AcDbObjectId& id) { return inB.count(id); })
               ? 1
               : 0;
}

int GetNewIndex(int count, const AcGeIntArray& removed, int index) {
    if (removed.contains(index)) return -1;
    const int last = std::min(index, count - 1);
    int kept = 0;
    for (int i = 0; i <= last; ++i) {
        if (!removed.contains(i)) ++kept;
    }
    return kept - 1;
}

AcDbDatabase* GetDbFromId(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbDatabase* database = object->database();
    object->close();
    return database;
}

}  // namespace ent
}  // namespace VqFun
