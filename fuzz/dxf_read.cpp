// Reads arbitrary text as a DXF drawing. A drawing that reads must save as DXF again and
// that text must read back; it must save in the native format too, and read back from it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/native/NativeDrawingFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AcDbDatabase db(false, true);
    vqdb::DxfReadReport report;
    CString message;
    if (vqdb::ReadDxfDrawing(db, text, report, message) != Acad::eOk) {
        Check(message.Find(L"line ") == 0);
        return 0;
    }
    std::string written;
    Check(vqdb::WriteDxfDrawing(db, written, message) == Acad::eOk);
    AcDbDatabase again(false, true);
    Check(vqdb::ReadDxfDrawing(again, written, report, message) == Acad::eOk);
    std::vector<std::uint8_t> native;
    Check(vqdb::WriteNativeDrawing(db, native, message) == Acad::eOk);
    AcDbDatabase fromNative(false, true);
    Check(vqdb::ReadNativeDrawing(fromNative, std::move(native), message) == Acad::eOk);
    return 0;
}
