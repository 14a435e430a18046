// Reads arbitrary bytes as a drawing of the host layer's own format. A drawing that reads
// must save again and those bytes must read back.
//
// Files of version 2 end with a checksum that almost every change breaks; each input is
// read as it is and, when it looks like a version 2 file, once more with its checksum made
// to match, so that the reader of the objects behind the checksum is reached too.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/native/NativeDrawingFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void ReadAndSave(std::vector<std::uint8_t> bytes) {
    AcDbDatabase db(false, true);
    CString message;
    if (vqdb::ReadNativeDrawing(db, std::move(bytes), message) != Acad::eOk) {
        Check(message.Find(L"offset ") == 0);
        return;
    }
    std::vector<std::uint8_t> written;
    Check(vqdb::WriteNativeDrawing(db, written, message) == Acad::eOk);
    AcDbDatabase again(false, true);
    Check(vqdb::ReadNativeDrawing(again, std::move(written), message) == Acad::eOk);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    ReadAndSave(bytes);
    constexpr std::size_t kHeader = 12;
    if (size < kHeader + 4 || !vqdb::IsNativeDrawing(data, size) || data[8] != 2) return 0;
    const std::size_t body = size - 4;
    const auto crc = static_cast<std::uint32_t>(crc32(0L, data, static_cast<uInt>(body)));
    for (int i = 0; i < 4; ++i) bytes[body + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    ReadAndSave(std::move(bytes));
    return 0;
}
