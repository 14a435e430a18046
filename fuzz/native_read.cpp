// Reads arbitrary bytes as a drawing of the host layer's own format. A drawing that reads
// must save again and those bytes must read back.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/native/NativeDrawingFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AcDbDatabase db(false, true);
    CString message;
    if (vqdb::ReadNativeDrawing(db, std::vector<std::uint8_t>(data, data + size), message) !=
        Acad::eOk) {
        Check(message.Find(L"offset ") == 0);
        return 0;
    }
    std::vector<std::uint8_t> written;
    Check(vqdb::WriteNativeDrawing(db, written, message) == Acad::eOk);
    AcDbDatabase again(false, true);
    Check(vqdb::ReadNativeDrawing(again, std::move(written), message) == Acad::eOk);
    return 0;
}
