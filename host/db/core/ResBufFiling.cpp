/*
 * Files result-buffer lists through DWG and DXF filers. The DWG form is a 32-bit count, then for
 * each item its 16-bit code and a value whose layout follows from the code alone, so WriteValue
 * and ReadValue must handle each value kind alike. Errors are mostly taken from the filer's own
 * status instead of from each call.
 */
#include "host/db/core/ResBufFiling.h"

#include <cstring>

#include "host/db/core/AcDbMemoryDwgFiler.h"

namespace {

// Null text becomes an empty string first, so both KeepsGroupText and the filer get a real
// pointer.
const wchar_t* TextToWrite(AcDbDwgFiler* filer, const resbuf& item) {
    const wchar_t* text = item.resval.rstring != nullptr ? item.resval.rstring : L"";
    return vqdb::KeepsGroupText(filer, item.restype, text) ? text : L"0";
}

Acad::ErrorStatus WriteValue(AcDbDwgFiler* filer, const resbuf& item) {
    const ads_u_val& v = item.resval;
    switch (vqdb::ValueKindOfCode(item.restype)) {
        case vqdb::ValueKind::kString:
            return filer->writeString(TextToWrite(filer, item));
        case vqdb::ValueKind::kReal:
            return filer->writeDouble(v.rreal);
        case vqdb::ValueKind::kPoint:
            return filer->writePoint3d(AcGePoint3d(v.rpoint[0], v.rpoint[1], v.rpoint[2]));
        case vqdb::ValueKind::kInt16:
            return filer->writeInt16(v.rint);
        case vqdb::ValueKind::kInt32:
            return filer->writeInt32(v.rlong);
        case vqdb::ValueKind::kInt64:
            return filer->writeInt64(v.mnInt64);
        case vqdb::ValueKind::kName:
            // Only the first half of the name is filed, as an object id; ReadValue sets the second
            // half to 0.
            return filer->writeSoftPointerId(AcDbObjectId().setFromOldId(v.rlname[0]));
        case vqdb::ValueKind::kBinary:
            return filer->writeBinaryChunk(v.rbinary);
        case vqdb::ValueKind::kNone:
            // Items such as RTLB have no value, so their code alone is in the stream.
            break;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus ReadValue(AcDbDwgFiler* filer, resbuf& item) {
    ads_u_val& v = item.resval;
    switch (vqdb::ValueKindOfCode(item.restype)) {
        case vqdb::ValueKind::kString:
            return filer->readString(&v.rstring);
        case vqdb::ValueKind::kReal:
            return filer->readDouble(&v.rreal);
        case vqdb::ValueKind::kPoint: {
            AcGePoint3d p;
            filer->readPoint3d(&p);
            v.rpoint[0] = p.x;
            v.rpoint[1] = p.y;
            v.rpoint[2] = p.z;
            break;
        }
        case vqdb::ValueKind::kInt16:
            return filer->readInt16(&v.rint);
        case vqdb::ValueKind::kInt32:
            return filer->readInt32(&v.rlong);
        case vqdb::ValueKind::kInt64:
            return filer->readInt64(&v.mnInt64);
        case vqdb::ValueKind::kName: {
            AcDbObjectId id;
            filer->readSoftPointerId(&id);
            v.rlname[0] = id.asOldId();
            v.rlname[1] = 0;
            break;
        }
        case vqdb::ValueKind::kBinary:
            return filer->readBinaryChunk(&v.rbinary);
        case vqdb::ValueKind::kNone:
            break;
    }
    return filer->filerStatus();
}

}  // namespace

// The tests run from cheap to costly and the first that holds keeps the text: another code, a
// filer that is no memory filer, text that is no handle, or a null handle. Only then is the filer
// asked, so a 1005 item "2F" becomes "0" only if a memory filer refuses handle 2F.
bool vqdb::KeepsGroupText(AcDbDwgFiler* filer, int code, const wchar_t* text) {
    const auto* memory = AcDbMemoryDwgFiler::cast(filer);
    AcDbHandle handle;
    return code != 1005 || memory == nullptr || !handle.fromString(text) || handle.isNull() ||
           memory->keepsExtendedDataHandle(handle);
}

Acad::ErrorStatus vqdb::WriteResBufList(AcDbDwgFiler* filer, const resbuf* list) {
    std::int32_t count = 0;
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) ++count;
    filer->writeInt32(count);
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        filer->writeInt16(item->restype);
        WriteValue(filer, *item);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus vqdb::ReadResBufList(AcDbDwgFiler* filer, resbuf*& list) {
    list = nullptr;
    std::int32_t count = 0;
    if (filer->readInt32(&count) != Acad::eOk) return filer->filerStatus();
    resbuf** tail = &list;
    // The status is tested before each item, so reading ends at the first error whatever the count
    // says. A zero or negative count gives a null list with eOk, so callers must tell failure by
    // the status.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        std::int16_t code = 0;
        if (filer->readInt16(&code) != Acad::eOk) break;
        resbuf* item = acutNewRb(code);
        *tail = item;
        // The item is linked before its value is read, so that the release below also frees an
        // item whose read failed.
        tail = &item->rbnext;
        ReadValue(filer, *item);
    }
    if (filer->filerStatus() != Acad::eOk) {
        acutRelRb(list);
        list = nullptr;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus vqdb::WriteResBufItems(AcDbDxfFiler* filer, const resbuf* list) {
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        if (filer->writeResBuf(*item) != Acad::eOk) break;
    }
    return filer->filerStatus();
}
