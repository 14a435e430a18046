// Reads arbitrary bytes into the database's own object classes, through both filers: as a
// DWG stream (the bytes themselves) and as a DXF item stream (items decoded from the
// bytes). A reader may refuse the input; it must not crash, leak or read out of bounds.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbVisualStyle.h"
#include "host/db/core/AcDbXrecord.h"

namespace {

// The caller owns the object. The values below 0x80 and those from 0x80 up each cover all twelve
// kinds, so every class can be reached through both filers. For example 0x8A is 138, and 138 % 12
// = 6 makes a linetype record, read as DWG because the top bit is set.
AcDbObject* NewObject(std::uint8_t kind) {
    switch (kind % 12) {
        case 0:
            return new AcDbDictionary;
        case 1:
            return new AcDbXrecord;
        case 2:
            return new AcDbGroup;
        case 3:
            return new AcDbMaterial;
        case 4:
            return new AcDbVisualStyle;
        case 5:
            return new AcDbLayerTableRecord;
        case 6:
            return new AcDbLinetypeTableRecord;
        case 7:
            return new AcDbTextStyleTableRecord;
        case 8:
            return new AcDbViewportTableRecord;
        case 9:
            return new AcDbViewTableRecord;
        case 10:
            return new AcDbBlockTableRecord;
        default:
            return new AcDbRegAppTableRecord;
    }
}

// Decodes DXF items: a 16-bit group code, then a value of the code's kind taken from the
// bytes that follow (strings and chunks are length-prefixed).
class ItemReader {
  public:
    // Keeps only the pointer, so the bytes must outlive the reader.
    ItemReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // Files one item per call and returns false only when no whole group code is left. A value cut
    // short by the end of the bytes still yields an item, and the call after it returns false.
    bool next(AcDbMemoryDxfFiler& filer) {
        std::uint16_t code = 0;
        if (!take(&code, sizeof code)) return false;
        resbuf item;
        // Zeroed so that a value the bytes could not fill is zero and not indeterminate.
        std::memset(&item, 0, sizeof item);
        // Brings the code into 0 to 1071: the bytes FF FF give 65535 % 1072 = 143.
        item.restype = static_cast<short>(code % 1072);
        // The item only points into these two, so they are declared outside the switch and live
        // until writeResBuf has returned.
        std::wstring text;
        std::string bytes;
        switch (vqdb::ValueKindOfCode(item.restype)) {
            case vqdb::ValueKind::kString: {
                std::uint8_t length = 0;
                take(&length, 1);
                // The length is at most 255, so the counter reaches it before it could wrap. When
                // the bytes run out, the characters read so far are kept.
                for (std::uint8_t i = 0; i < length; ++i) {
                    std::uint8_t c = 0;
                    if (!take(&c, 1)) break;
                    text.push_back(static_cast<wchar_t>(c));
                }
                item.resval.rstring = const_cast<wchar_t*>(text.c_str());
                break;
            }
            case vqdb::ValueKind::kReal:
                take(&item.resval.rreal, sizeof item.resval.rreal);
                break;
            case vqdb::ValueKind::kPoint:
                take(item.resval.rpoint, sizeof item.resval.rpoint);
                break;
            case vqdb::ValueKind::kInt16:
                take(&item.resval.rint, sizeof item.resval.rint);
                break;
            case vqdb::ValueKind::kInt32:
                take(&item.resval.rlong, sizeof item.resval.rlong);
                break;
            case vqdb::ValueKind::kInt64:
                take(&item.resval.mnInt64, sizeof item.resval.mnInt64);
                break;
            case vqdb::ValueKind::kName:
                take(&item.resval.rlname[0], sizeof item.resval.rlname[0]);
                break;
            case vqdb::ValueKind::kBinary: {
                std::uint8_t length = 0;
                take(&length, 1);
                // The chunk keeps its announced length even when the bytes run out: with 10
                // announced and 4 left, take copies nothing and the item holds ten zero bytes.
                bytes.assign(length, '\0');
                take(bytes.data(), bytes.size());
                item.resval.rbinary.clen = static_cast<std::int32_t>(bytes.size());
                item.resval.rbinary.buf = bytes.data();
                break;
            }
            case vqdb::ValueKind::kNone:
                break;
        }
        filer.writeResBuf(item);
        return true;
    }

  private:
    // Copies all n bytes or none. The position does not pass the size, so the subtraction cannot
    // wrap. A failed take jumps to the end, which keeps leftover bytes of a broken value from
    // being decoded as the next item.
    bool take(void* out, std::size_t n) {
        if (m_size - m_position < n) {
            m_position = m_size;
            return false;
        }
        std::memcpy(out, m_data + m_position, n);
        m_position += n;
        return true;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes steer the run: the first picks the class and, by its top bit, the filer, and the
    // lowest bit of the second decides whether the filer is given the database. The rest is the
    // payload, which may be empty.
    if (size < 2) return 0;
    // Declared before the object so that it is destroyed after it, as the object may have been
    // read with this database.
    AcDbDatabase db;
    const bool dwg = (data[0] & 0x80) != 0;
    std::unique_ptr<AcDbObject> object(NewObject(data[0]));
    const bool intoDatabase = (data[1] & 1) != 0;
    if (dwg) {
        AcDbMemoryDwgFiler filer(AcDb::kFileFiler, intoDatabase ? &db : nullptr);
        filer.setBytes(data + 2, size - 2);
        // The status is not looked at, because a refusal is a valid outcome. The object then holds
        // whatever it had taken in, and the writers below have to cope with that state.
        object->dwgInFields(&filer);
    } else {
        AcDbMemoryDxfFiler filer(intoDatabase ? &db : nullptr);
        ItemReader items(data + 2, size - 2);
        while (items.next(filer)) {
        }
        // The loop has left the filer at the end of the items; the object has to read them from
        // the start.
        filer.rewind();
        object->dxfInFields(&filer);
    }
    // Whatever was read can be written again.
    AcDbMemoryDwgFiler out;
    object->dwgOutFields(&out);
    AcDbMemoryDxfFiler dxfOut;
    object->dxfOutFields(&dxfOut);
    return 0;
}
