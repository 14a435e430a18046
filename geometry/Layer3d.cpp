// The layer on which the 3D drawing of a component type goes.

#include "cache/CVqGJLayerCache.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/core/AcCmColor.h"
#include "support/arxbase/VqLayer.h"
#include "support/projectdb/Timing.h"

namespace {

constexpr std::int16_t kWhiteIndex = 7;

}  // namespace

int CVQGeoOpr::Create3dLayer(int comType, AcDbObjectId& layer, AcDbDatabase* database) {
    CTiming timing(L"CAcEnt3D::Create3dLayer", true, L"CAcEnt3D");
    CString name;
    CVqGJLayerCache::Get3DLayerName(comType, name);
    if (VqLayer::HasLayer(database, name.GetString())) {
        layer = VqLayer::GetLayerId(database, name.GetString());
        return 1;
    }
    AcCmColor color;
    int packed = 0;
    if (CVqGJLayerCache::Get3DLayerColor(comType, packed) != 0)
        color.setColor(static_cast<std::uint32_t>(packed));
    else
        color.setColorIndex(kWhiteIndex);
    VqLayer::CreateNewLayer(database, name.GetString(), color, AcDbObjectId(), layer, 0);
    return 1;
}
