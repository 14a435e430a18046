// Repairs an outline made from the input with a code string taken from it: the first byte
// says how many vertices (and whether the outline is closed), each vertex takes five bytes
// (x and y on a coarse lattice, so that edges overlap often, and a bulge), and the rest is
// the code text. The repair must succeed exactly when there is one code per vertex and then
// hand back one code per remaining edge.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"
#include "shapes/CSpecPolyline_FixError.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "support/baseclass/VqMfcFun.h"

namespace {

int16_t Read16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

int PartCount(const CString& text) {
    CStringArray parts;
    return VqMfc::Fun::SplitCString(text, L"|", parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool closed = data[0] & 0x80;
    size_t count = data[0] & 0x7F;
    size_t at = 1;
    AcDbPolyline polyline;
    for (size_t k = 0; k < count && at + 5 <= size; ++k, at += 5) {
        // Half-millimetre steps, so that ends meet within the edges' reach.
        const double x = Read16(data + at) * 0.5, y = Read16(data + at + 2) * 0.5;
        const double bulge = static_cast<int8_t>(data[at + 4]) / 32.0;
        polyline.addVertexAt(polyline.numVerts(), AcGePoint2d(x, y), bulge);
    }
    polyline.setClosed(closed);
    const CString given =
        CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + at), size - at));
    CString codes = given;
    CVQ_SpecPolyline* out = nullptr;
    const int ok = CSpecPolyline_FixError().Get_FixJMPolyLine(&polyline, codes, out);
    const bool counted = PartCount(given) == static_cast<int>(polyline.numVerts());
    if (ok != (counted ? 1 : 0)) std::abort();
    if (!ok) {
        if (out != nullptr || codes != given) std::abort();
        return 0;
    }
    const std::unique_ptr<CVQ_SpecPolyline> list(out);
    if (list->GetBianCount() > 0 && PartCount(codes) != list->GetBianCount()) std::abort();
    const std::unique_ptr<AcDbPolyline> repaired(list->GetPolyline());
    const int vertices = list->GetBianCount() == 0 ? 0
                         : list->GetClose() == 1   ? list->GetBianCount()
                                                   : list->GetBianCount() + 1;
    if (static_cast<int>(repaired->numVerts()) != vertices) std::abort();
    return 0;
}
