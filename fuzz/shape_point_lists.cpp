// Reads arbitrary text as a point list of shape data, with and without bulges: it gives
// one point (and bulge) per part, or fails keeping no more points than the text has parts.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"
#include "shapes/CreateEntityPubFun.h"
#include "support/baseclass/TextSplit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text =
        CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    CStringArray parts;
    const int partCount = vqcommon::SplitRegularFormat(text, L";", parts) ? parts.GetSize() : 0;
    AcArray<AcGePoint3d> points;
    const int read = CreateEntityPubFun::GetPoint3dArray(text, points);
    if (read ? points.length() != partCount : points.length() >= std::max(partCount, 1))
        std::abort();
    AcArray<AcGePoint3d> bulgePoints;
    AcArray<double> bulges;
    const int readBulges = CreateEntityPubFun::GetPoint3d_BulgeArray(text, bulgePoints, bulges);
    if (bulges.length() != bulgePoints.length()) std::abort();
    if (readBulges ? bulges.length() != partCount : bulges.length() >= std::max(partCount, 1))
        std::abort();
    if (read && readBulges) std::abort();  // a part has either 3 pieces or 4
    return 0;
}
