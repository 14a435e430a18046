// Reads arbitrary bytes as the archive of a detail parameter map. A map that reads writes
// itself without complaint, reads back from what it wrote and writes the same bytes again;
// every getter answers on every key. An archive that does not read gives a reason and
// leaves the map as it was.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "data/BimDetailParmMap.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/baseclass/VqArchiveBase.h"
#include "support/cadbase/GeBorder.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool SameBytes(const CVqArchiveBase& a, const CVqArchiveBase& b) {
    return a.GetDataLen() == b.GetDataLen() &&
           (a.GetDataLen() == 0 || std::memcmp(a.GetData(), b.GetData(), a.GetDataLen()) == 0);
}

// Asks every getter about every key of the map, nested maps included.
void AskEveryGetter(const CBim_DetailParmMap& map, AcDbDatabase* database) {
    for (const auto& entry : map.GetDetailParmMap()) {
        const unsigned int key = entry.first;
        int i = 0;
        long l = 0;
        short s = 0;
        double d = 0;
        AcGePoint3d point;
        CString text;
        CVqArchiveBase bytes;
        AcDbObjectId id;
        AcDbObjectIdArray ids;
        AcGePoint2dArray points2d;
        AcGePoint3dArray points3d;
        AcGeDoubleArray doubles;
        AcGeIntArray ints;
        AcDbPolyline polyline;
        CGeBorder edge;
        map.GetIntValue(key, i);
        map.GetIntValue(key, l);
        map.GetIntValue(key, s);
        map.GetDoubleValue(key, d);
        map.GetXYZValue(key, point);
        map.GetStringValue(key, text);
        map.GetBufValue(key, bytes);
        map.GetRefHandleValue(database, key, id);
        map.GetRefHandleValue(database, key, ids);
        map.GetArrayValue(key, points2d);
        map.GetArrayValue(key, points3d);
        map.GetArrayValue(key, doubles);
        map.GetArrayValue(key, ints);
        map.GetPlineValue(key, polyline);
        map.GetGeBorderValue(key, edge);
        const auto* nested = dynamic_cast<const CBim_DetailParm_ParmMap*>(entry.second);
        if (nested != nullptr && nested->GetValue() != nullptr) {
            AskEveryGetter(*nested->GetValue(), database);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static AcDbDatabase* const database = new AcDbDatabase();
    const CVqArchiveBase archive(data, static_cast<long>(size));
    CBim_DetailParmMap map;
    if (!map.UnSerializeImp(archive)) {
        Check(!map.GetReadError().IsEmpty());
        Check(map.GetDetailParmMap().empty());
        return 0;
    }
    Check(map.GetReadError().IsEmpty());
    AskEveryGetter(map, database);

    CVqArchiveBase written;
    Check(map.SerializeImp(written) == 1);
    written.SeekToStart();
    const CBim_DetailParmMap copy(map);
    CBim_DetailParmMap read;
    Check(read.UnSerializeImp(written) == 1);
    Check(read.GetDetailParmMap().size() == copy.GetDetailParmMap().size());
    CVqArchiveBase again;
    Check(read.SerializeImp(again) == 1);
    Check(SameBytes(written, again));
    return 0;
}
