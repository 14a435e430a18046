// Reads arbitrary bytes as the filed fields of an entity of the drawing database: the
// first byte picks the class and the filer (DWG stream, or DXF items decoded from the
// bytes), the rest is the data. An entity that reads successfully is then queried, drawn
// into nothing and filed again, which must all succeed without a fault.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbHatch.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPoint.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/db/entities/AcDbXline.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Only the low four bits of the kind count, so 3 and 19 both give a polyline, and 15 falls to the
// default. Reordering the cases changes the class that every stored input stands for.
std::unique_ptr<AcDbEntity> MakeEntity(int kind) {
    switch (kind % 16) {
        case 0:
            return std::make_unique<AcDbLine>();
        case 1:
            return std::make_unique<AcDbArc>();
        case 2:
            return std::make_unique<AcDbCircle>();
        case 3:
            return std::make_unique<AcDbPolyline>();
        case 4:
            return std::make_unique<AcDbEllipse>();
        case 5:
            return std::make_unique<AcDbXline>();
        case 6:
            return std::make_unique<AcDbRay>();
        case 7:
            return std::make_unique<AcDbHatch>();
        case 8:
            return std::make_unique<AcDbViewport>();
        case 9:
            return std::make_unique<AcDbPoint>();
        case 10:
            return std::make_unique<AcDbSolid>();
        case 11:
            return std::make_unique<AcDbText>();
        case 12:
            return std::make_unique<AcDbMText>();
        case 13:
            return std::make_unique<AcDbBlockReference>();
        case 14:
            return std::make_unique<AcDb2dPolyline>();
        default:
            return std::make_unique<AcDb3dPolyline>();
    }
}

// Group codes the entity readers look at, so that decoded items mostly hit them.
constexpr short kCodes[] = {0,  1,  2,  3,  7,  8,  10, 11, 12, 13, 16,  17,  38,  39,  40, 41,
                            42, 43, 44, 45, 46, 50, 51, 52, 62, 66, 68,  69,  70,  71,  72, 73,
                            74, 75, 76, 77, 90, 91, 92, 93, 97, 98, 100, 210, 330, 1001};
// Values for every string item, whatever its code, not only for subclass markers. The last entry
// is MText formatting (font, paragraph break, stacked text) that gives the text entities something
// to parse.
constexpr const wchar_t* kSubclasses[] = {L"AcDbEntity",
                                          L"AcDbCurve",
                                          L"AcDbLine",
                                          L"AcDbCircle",
                                          L"AcDbArc",
                                          L"AcDbPolyline",
                                          L"AcDbEllipse",
                                          L"AcDbXline",
                                          L"AcDbRay",
                                          L"AcDbHatch",
                                          L"AcDbViewport",
                                          L"SOLID",
                                          L"AcDbPoint",
                                          L"AcDbTrace",
                                          L"AcDbText",
                                          L"AcDbMText",
                                          L"AcDbBlockReference",
                                          L"AcDbMInsertBlock",
                                          L"AcDb2dPolyline",
                                          L"AcDb3dPolyline",
                                          L"{\\fArial;x}\\P\\S1^2;"};

// Decodes items: a code byte, then a value of the code's kind from the next bytes.
void DecodeItems(const std::uint8_t* data, std::size_t size, AcDbMemoryDxfFiler& filer) {
    std::size_t at = 0;
    // Copies the next n bytes, or as many as are left, over a zeroed value. With size 5, at 3 and
    // n 8, two bytes are copied and six stay zero. Since at never passes size, the subtraction
    // cannot wrap.
    const auto take = [&](void* out, std::size_t n) {
        std::memset(out, 0, n);
        const std::size_t got = at + n <= size ? n : size - at;
        std::memcpy(out, data + at, got);
        at += got;
    };
    // The code byte is consumed on every turn, so the loop ends even where no value follows. The
    // table has 46 codes: byte 42 selects code 100, and a following 5 makes it the marker
    // "AcDbPolyline".
    while (at < size) {
        const short code = kCodes[data[at++] % (sizeof kCodes / sizeof kCodes[0])];
        switch (vqdb::ValueKindOfCode(code)) {
            case vqdb::ValueKind::kString: {
                std::uint8_t pick = 0;
                take(&pick, 1);
                filer.writeString(code,
                                  kSubclasses[pick % (sizeof kSubclasses / sizeof kSubclasses[0])]);
                break;
            }
            case vqdb::ValueKind::kReal: {
                double value = 0;
                // The raw bytes become the double unfiltered, so NaN, infinities and denormals
                // reach the entity readers. The same holds for the coordinates of points.
                take(&value, sizeof value);
                filer.writeDouble(code, value);
                break;
            }
            case vqdb::ValueKind::kPoint: {
                double xyz[3] = {0, 0, 0};
                take(xyz, sizeof xyz);
                // Takes 24 bytes at once; if the data ends early, the coordinates not reached are
                // 0.
                filer.writePoint3d(code, AcGePoint3d(xyz[0], xyz[1], xyz[2]));
                break;
            }
            case vqdb::ValueKind::kInt16: {
                std::int16_t value = 0;
                take(&value, sizeof value);
                filer.writeInt16(code, value);
                break;
            }
            case vqdb::ValueKind::kInt32: {
                std::int32_t value = 0;
                take(&value, sizeof value);
                filer.writeInt32(code, value);
                break;
            }
            // Codes of other kinds write no item and take no value bytes, so the next byte is read
            // as a new code.
            default:
                break;
        }
    }
    // The items were just written through the same filer, so it has to return to the first one
    // before the entity reads them.
    filer.rewind();
}

// What a caller does with an entity it has read.
void Use(AcDbEntity& entity) {
    AcDbExtents extents;
    // The status is ignored here and in the queries below: an entity with odd but accepted data
    // may have no extents or no closest point. These calls only have to return, whereas the filing
    // at the end is checked.
    entity.getGeomExtents(extents);
    if (AcDbCurve* curve = AcDbCurve::cast(&entity)) {
        // Starting at 0 keeps the midpoint defined even if a parameter query fails without setting
        // its output.
        double start = 0, end = 0, param = 0;
        AcGePoint3d p;
        curve->getStartParam(start);
        curve->getEndParam(end);
        curve->getPointAtParam((start + end) / 2, p);
        // Feeds the point just found back into the inverse query. The two parameters are not
        // compared, since the point query may have failed or the curve may pass through a point
        // twice.
        curve->getParamAtPoint(p, param);
        curve->getClosestPointTo(AcGePoint3d(1, 2, 3), p, true);
        AcGePoint3dArray points;
        // A long diagonal through the origin, extended both ways for the intersection, so that
        // many curves in the XY plane meet it.
        AcDbLine probe(AcGePoint3d(-1e3, -1e3, 0), AcGePoint3d(1e3, 1e3, 0));
        curve->intersectWith(&probe, AcDb::kExtendBoth, points);
    }
    if (AcDbHatch* hatch = AcDbHatch::cast(&entity)) {
        double area = 0;
        hatch->getArea(area);
        // Evaluation comes before the filing below, so the hatch is written and cloned in the
        // state this call leaves it in.
        hatch->evaluateHatch();
    }
    AcDbMemoryDwgFiler dwg;
    Check(entity.dwgOutFields(&dwg) == Acad::eOk);
    // The clone belongs to the caller, and the unique_ptr frees it. The null check covers both a
    // failed clone and a result that is not an entity.
    const std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity.clone()));
    Check(copy != nullptr);
    AcDbMemoryDxfFiler dxf;
    Check(entity.dxfOutFields(&dxf) == Acad::eOk);
}

}  // namespace

// The low bit of the first byte picks the filer and the rest the class: 0x07 gives kind 3, a
// polyline, read from DXF items. An empty input has no such byte and returns at once. The entity
// is never added to a database, so all of this runs on an object that stands alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::unique_ptr<AcDbEntity> entity = MakeEntity(data[0] >> 1);
    Acad::ErrorStatus status;
    if ((data[0] & 1) == 0) {
        AcDbMemoryDwgFiler filer;
        // With a one-byte input the filer gets a length of 0, which tests how each class reads an
        // empty stream.
        filer.setBytes(data + 1, size - 1);
        status = entity->dwgInFields(&filer);
    } else {
        AcDbMemoryDxfFiler filer;
        DecodeItems(data + 1, size - 1, filer);
        status = entity->dxfInFields(&filer);
    }
    // After a failed read the fields may be only partly set, so the entity is just destroyed.
    // Refusing bad data is a valid outcome and not a failure of the run.
    if (status == Acad::eOk) Use(*entity);
    return 0;
}
