#include "host/db/core/AcDbDxfFiler.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "host/mfc/WideFormat.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbDxfFiler, AcRxObject, L"", nullptr);

namespace {

resbuf Item(int code) {
    resbuf item;
    std::memset(&item, 0, sizeof item);
    item.restype = static_cast<short>(code);
    return item;
}

}  // namespace

void AcDbDxfFiler::resetFilerStatus() {
    m_status = Acad::eOk;
    m_message.Empty();
}

void AcDbDxfFiler::setError(Acad::ErrorStatus status, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    m_message = CString(vqmfc::FormatWideV(format, args));
    va_end(args);
    m_status = status;
}

void AcDbDxfFiler::setError(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    m_message = CString(vqmfc::FormatWideV(format, args));
    va_end(args);
    m_status = Acad::eInvalidDxfCode;
}

bool AcDbDxfFiler::atSubclassData(const wchar_t* subclassName) {
    resbuf item;
    if (readResBuf(&item) != Acad::eOk) {
        if (m_status == Acad::eEndOfFile) m_status = Acad::eOk;
        return false;
    }
    if (item.restype == 100 && item.resval.rstring != nullptr && subclassName != nullptr &&
        std::wcscmp(item.resval.rstring, subclassName) == 0)
        return true;
    pushBackItem();
    return false;
}

bool AcDbDxfFiler::atExtendedData() {
    resbuf item;
    if (readResBuf(&item) != Acad::eOk) {
        if (m_status == Acad::eEndOfFile) m_status = Acad::eOk;
        return true;
    }
    pushBackItem();
    return item.restype == 1001;
}

bool AcDbDxfFiler::atEndOfObject() {
    resbuf item;
    if (readResBuf(&item) != Acad::eOk) {
        if (m_status == Acad::eEndOfFile) m_status = Acad::eOk;
        return true;
    }
    pushBackItem();
    return item.restype == 0;
}

Acad::ErrorStatus AcDbDxfFiler::writeString(int code, const wchar_t* value) {
    resbuf item = Item(code);
    item.resval.rstring = const_cast<wchar_t*>(value ? value : L"");
    return writeResBuf(item);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt16(int code, std::int16_t value) {
    resbuf item = Item(code);
    item.resval.rint = value;
    return writeResBuf(item);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt32(int code, std::int32_t value) {
    resbuf item = Item(code);
    item.resval.rlong = value;
    return writeResBuf(item);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt64(int code, std::int64_t value) {
    resbuf item = Item(code);
    item.resval.mnInt64 = value;
    return writeResBuf(item);
}

Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value, int prec) {
    resbuf item = Item(code);
    item.resval.rreal = value;
    return writeResBuf(item, prec);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& value, int prec) {
    resbuf item = Item(code);
    item.resval.rpoint[0] = value.x;
    item.resval.rpoint[1] = value.y;
    return writeResBuf(item, prec);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& value, int prec) {
    resbuf item = Item(code);
    item.resval.rpoint[0] = value.x;
    item.resval.rpoint[1] = value.y;
    item.resval.rpoint[2] = value.z;
    return writeResBuf(item, prec);
}

Acad::ErrorStatus AcDbDxfFiler::writeVector2d(int code, const AcGeVector2d& value, int prec) {
    return writePoint2d(code, AcGePoint2d(value.x, value.y), prec);
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& value, int prec) {
    return writePoint3d(code, AcGePoint3d(value.x, value.y, value.z), prec);
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, const AcDbObjectId& id) {
    resbuf item = Item(code);
    item.resval.rlname[0] = id.asOldId();
    return writeResBuf(item);
}

Acad::ErrorStatus AcDbDxfFiler::writeAcDbHandle(int code, const AcDbHandle& handle) {
    return writeString(code, handle.toString().GetString());
}

Acad::ErrorStatus AcDbDxfFiler::writeBytes(int code, const void* bytes, std::int32_t size) {
    resbuf item = Item(code);
    item.resval.rbinary.clen = size;
    item.resval.rbinary.buf = static_cast<char*>(const_cast<void*>(bytes));
    return writeResBuf(item);
}
