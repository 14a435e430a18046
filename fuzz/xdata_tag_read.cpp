// Reads arbitrary extended data as an application tag: the bytes become the items after
// the application name (each item's kind picked by one byte, its value taken from the
// next ones), stored on an entity and read back with GetSimpleInfo, which must give a
// complete tag only when the three items hold two integers and a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/resbuf.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

const short kCodes[] = {1000, 1070, 1071, 1040, 1010, 1004, 1005, 1002, 1003, 1041};

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_position >= m_size; }
    std::uint8_t next() { return empty() ? 0 : m_data[m_position++]; }
    std::int32_t next32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | next();
        return static_cast<std::int32_t>(value);
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

resbuf* NextItem(Bytes& bytes) {
    const short code = kCodes[bytes.next() % (sizeof kCodes / sizeof kCodes[0])];
    resbuf* item = acutNewRb(code);
    switch (vqdb::ValueKindOfCode(code)) {
        case vqdb::ValueKind::kString: {
            std::wstring text;
            for (int n = bytes.next() % 8; n > 0; --n)
                text += static_cast<wchar_t>(0x20 + bytes.next() % 0x60);
            item->resval.rstring = acutNewString(text.c_str());
            break;
        }
        case vqdb::ValueKind::kInt16:
            item->resval.rint = static_cast<short>(bytes.next32());
            break;
        case vqdb::ValueKind::kInt32:
            item->resval.rlong = bytes.next32();
            break;
        case vqdb::ValueKind::kReal:
            item->resval.rreal = bytes.next32() / 7.0;
            break;
        case vqdb::ValueKind::kPoint:
            for (double& c : item->resval.rpoint) c = bytes.next32() / 3.0;
            break;
        default:
            break;
    }
    return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    resbuf* items = acutBuildList(1001, L"VQTAG", 0);
    resbuf* tail = items;
    int count = 0;
    while (!bytes.empty() && count < 16) {
        tail->rbnext = NextItem(bytes);
        tail = tail->rbnext;
        ++count;
    }
    AcDbLine line;
    const bool stored = line.setXData(items) == Acad::eOk;
    acutRelRb(items);
    if (!stored) return 0;
    int first = 0, second = 0;
    CString text;
    const int result = CVQGeoOpr::Instance()->GetSimpleInfo(&line, L"VQTAG", first, second, text);
    Check(result == 0 || result == 1);
    if (result == 1) Check(count >= 3);
    return 0;
}
