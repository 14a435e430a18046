#pragma once
// Entities as files of release 12 write them, brought into the form of later releases so
// that the entity classes read them: subclass markers added, and 2D polylines (POLYLINE,
// its VERTEX entities, SEQEND) turned into one LWPOLYLINE.

#include <string>
#include <vector>

#include "host/db/dxf/DxfTextReader.h"

namespace vqdb {

// Adds the subclass markers of a LINE, CIRCLE, ARC, BLOCK or ENDBLK that has none; false
// for other kinds.
bool AddRelease12Markers(const std::wstring& kind, std::vector<DxfItem>& items);

// The items of the LWPOLYLINE a POLYLINE and its vertices make; false for 3D polylines and
// meshes, which an LWPOLYLINE cannot hold. Vertices that only steer a spline are left out.
bool LightweightPolyline(const std::vector<DxfItem>& polyline,
                         const std::vector<std::vector<DxfItem>>& vertices,
                         std::vector<DxfItem>& lightweight);

}  // namespace vqdb
