/*
 * Keeps an object's group items in order and moves them between DXF filers, DWG filers and memory.
 * Items are small records; their strings and binary chunks lie in two shared pools, m_texts and
 * m_chunks, and a record holds an offset and a length into one of them. append and readItem fill
 * the pools, and value rebuilds a resbuf that points into them, which the writers and the
 * comparison use. dwgOut and readItem have to agree on the fields and their order for each value
 * kind.
 */
#include "host/db/dxf/GroupItems.h"

#include <cstring>
#include <cwchar>

#include "host/db/dxf/DxfGroupCodes.h"

namespace vqdb {

namespace {

// A reference is kept in rlname[0] in its old-id form, the same form readItem stores.
AcDbObjectId IdOf(const ads_u_val& value) { return AcDbObjectId().setFromOldId(value.rlname[0]); }

// The group code decides the kind of reference: 330 is a soft pointer, 350 a soft owner, 360 a
// hard owner. Codes outside those three ranges, such as 340 or 390, go as hard pointers.
Acad::ErrorStatus WriteReference(AcDbDwgFiler* filer, int code, const AcDbObjectId& id) {
    if (code >= 330 && code <= 339) return filer->writeSoftPointerId(id);
    if (code >= 350 && code <= 359) return filer->writeSoftOwnershipId(id);
    if (code >= 360 && code <= 369) return filer->writeHardOwnershipId(id);
    return filer->writeHardPointerId(id);
}

// Uses the same ranges as WriteReference; a change to one needs the same change in the other, or
// references come back as another kind.
Acad::ErrorStatus ReadReference(AcDbDwgFiler* filer, int code, AcDbObjectId* id) {
    if (code >= 330 && code <= 339) return filer->readSoftPointerId(id);
    if (code >= 350 && code <= 359) return filer->readSoftOwnershipId(id);
    if (code >= 360 && code <= 369) return filer->readHardOwnershipId(id);
    return filer->readHardPointerId(id);
}

}  // namespace

// The three are emptied together because the items' offsets mean nothing without the pools they
// point into.
void GroupItems::clear() {
    m_items.clear();
    m_texts.clear();
    m_chunks.clear();
}

// An offset is stored and not a pointer, because the pool may move as it grows. The terminator
// lets value() hand out a plain C string; length leaves it out. "AB" followed by "C" gives offsets
// 0 and 3.
void GroupItems::appendText(Item& item, const wchar_t* text, std::size_t length) {
    item.offset = m_texts.size();
    item.length = length;
    m_texts.append(text, length);
    m_texts.push_back(L'\0');
}

// Chunks have no terminator, so the length alone marks where one ends. A length of 0 adds no
// bytes.
void GroupItems::appendChunk(Item& item, const char* bytes, std::size_t length) {
    item.offset = m_chunks.size();
    item.length = length;
    m_chunks.insert(m_chunks.end(), bytes, bytes + length);
}

// Copies the source, strings and bytes included, so the caller may free them afterwards. Returns
// false, with nothing stored, when the code is no DXF code.
bool GroupItems::append(const resbuf& source, int axes) {
    Item item;
    item.code = source.restype;
    switch (DxfValueOfCode(source.restype)) {
        case DxfValue::kInvalid:
            return false;
        case DxfValue::kString: {
            // A null string is stored as an empty one.
            const wchar_t* text = source.resval.rstring != nullptr ? source.resval.rstring : L"";
            appendText(item, text, std::wcslen(text));
            break;
        }
        case DxfValue::kBinary:
            // A null buffer or a length of 0 or less is kept as an empty chunk, so the item itself
            // is not lost.
            appendChunk(item, source.resval.rbinary.buf,
                        source.resval.rbinary.buf != nullptr && source.resval.rbinary.clen > 0
                            ? static_cast<std::size_t>(source.resval.rbinary.clen)
                            : 0);
            break;
        case DxfValue::kPoint:
            // Any count other than 2 becomes 3, so a point given by its x alone is later written
            // with all three coordinates.
            item.axes = static_cast<std::uint8_t>(axes == 2 ? 2 : 3);
            item.value = source.resval;
            break;
        case DxfValue::kHandleRef:
            item.value.rlname[0] = source.resval.rlname[0];
            break;
        default:
            item.value = source.resval;
            break;
    }
    m_items.push_back(item);
    return true;
}

// The strings and chunks of the result still belong to this object: they must not be changed
// through it, nor used after the next append, read or clear. The index is not checked.
resbuf GroupItems::value(std::size_t index) const {
    const Item& item = m_items[index];
    resbuf result{};
    result.restype = item.code;
    result.resval = item.value;
    switch (DxfValueOfCode(item.code)) {
        case DxfValue::kString:
            result.resval.rstring = const_cast<wchar_t*>(m_texts.c_str() + item.offset);
            break;
        case DxfValue::kBinary:
            result.resval.rbinary.clen = static_cast<std::int32_t>(item.length);
            // An empty chunk gets a null buffer, not an address where no byte of its own lies.
            result.resval.rbinary.buf =
                item.length > 0 ? const_cast<char*>(m_chunks.data() + item.offset) : nullptr;
            break;
        default:
            break;
    }
    return result;
}

// Replaces the contents. The two tests come before the read, so extended data and the end of the
// object are not taken in as items.
Acad::ErrorStatus GroupItems::dxfIn(AcDbDxfFiler* filer) {
    clear();
    resbuf item;
    while (!filer->atExtendedData() && !filer->atEndOfObject() &&
           filer->readResBuf(&item) == Acad::eOk) {
        if (!append(item, filer->pointAxes())) {
            filer->setError(Acad::eInvalidDxfCode, L"group code %d is not a DXF group code",
                            item.restype);
            break;
        }
    }
    // Running out of items is a normal end here, so that status is cleared; other faults stay on
    // the filer and are returned.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}

Acad::ErrorStatus GroupItems::dxfOut(AcDbDxfFiler* filer) const { return dxfOut(filer, 0, size()); }

// Writes the items from begin up to but not including end; end must not exceed size().
Acad::ErrorStatus GroupItems::dxfOut(AcDbDxfFiler* filer, std::size_t begin,
                                     std::size_t end) const {
    for (std::size_t i = begin; i < end && filer->filerStatus() == Acad::eOk; ++i) {
        const resbuf item = value(i);
        // A point that came with x and y goes out the same way: groups 10 and 20, with no group 30
        // added.
        if (DxfValueOfCode(item.restype) == DxfValue::kPoint && m_items[i].axes == 2) {
            filer->writePoint2d(item.restype,
                                AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]));
        } else {
            filer->writeResBuf(item);
        }
    }
    return filer->filerStatus();
}

// The count comes first, then a code and a value for each item. The results of single writes are
// not looked at, since the loop tests the filer's status before the next item.
Acad::ErrorStatus GroupItems::dwgOut(AcDbDwgFiler* filer) const {
    filer->writeInt32(static_cast<std::int32_t>(m_items.size()));
    for (std::size_t i = 0; i < m_items.size() && filer->filerStatus() == Acad::eOk; ++i) {
        const Item& item = m_items[i];
        const resbuf v = value(i);
        filer->writeInt16(item.code);
        switch (DxfValueOfCode(item.code)) {
            case DxfValue::kString:
                filer->writeString(v.resval.rstring);
                break;
            case DxfValue::kReal:
                filer->writeDouble(v.resval.rreal);
                break;
            case DxfValue::kPoint:
                // All three coordinates follow even when this is 2, so the record has one size.
                filer->writeUInt8(item.axes);
                filer->writePoint3d(
                    AcGePoint3d(v.resval.rpoint[0], v.resval.rpoint[1], v.resval.rpoint[2]));
                break;
            case DxfValue::kInt16:
                filer->writeInt16(v.resval.rint);
                break;
            case DxfValue::kInt32:
                filer->writeInt32(v.resval.rlong);
                break;
            case DxfValue::kInt64:
                filer->writeInt64(v.resval.mnInt64);
                break;
            case DxfValue::kBinary:
                filer->writeBinaryChunk(v.resval.rbinary);
                break;
            case DxfValue::kHandleRef:
                WriteReference(filer, item.code, IdOf(v.resval));
                break;
            case DxfValue::kInvalid:
                break;
        }
    }
    return filer->filerStatus();
}

// Reads one code and the value its kind calls for. The item is added at the end if the filer is
// still without error; text or bytes already put in a pool then stay unused until dwgIn clears
// them.
Acad::ErrorStatus GroupItems::readItem(AcDbDwgFiler* filer) {
    std::int16_t code = 0;
    if (filer->readInt16(&code) != Acad::eOk) return filer->filerStatus();
    Item item;
    item.code = code;
    switch (DxfValueOfCode(code)) {
        case DxfValue::kString: {
            CString text;
            if (filer->readString(text) == Acad::eOk)
                appendText(item, text.GetString(), static_cast<std::size_t>(text.GetLength()));
            break;
        }
        case DxfValue::kReal:
            filer->readDouble(&item.value.rreal);
            break;
        case DxfValue::kPoint: {
            AcGePoint3d point;
            filer->readUInt8(&item.axes);
            filer->readPoint3d(&point);
            // The item is refused by the status test at the end, after its coordinates have been
            // read.
            if (item.axes != 2 && item.axes != 3) filer->setFilerStatus(Acad::eInvalidInput);
            item.value.rpoint[0] = point.x;
            item.value.rpoint[1] = point.y;
            item.value.rpoint[2] = point.z;
            break;
        }
        case DxfValue::kInt16:
            filer->readInt16(&item.value.rint);
            break;
        case DxfValue::kInt32:
            filer->readInt32(&item.value.rlong);
            break;
        case DxfValue::kInt64:
            filer->readInt64(&item.value.mnInt64);
            break;
        case DxfValue::kBinary: {
            ads_binary chunk{};
            if (filer->readBinaryChunk(&chunk) == Acad::eOk)
                appendChunk(item, chunk.buf,
                            chunk.buf != nullptr && chunk.clen > 0
                                ? static_cast<std::size_t>(chunk.clen)
                                : 0);
            // The buffer belongs to this function once read; its bytes are in m_chunks by now.
            // Deleting null does nothing.
            delete[] chunk.buf;
            break;
        }
        case DxfValue::kHandleRef: {
            AcDbObjectId id;
            ReadReference(filer, code, &id);
            item.value.rlname[0] = id.asOldId();
            break;
        }
        case DxfValue::kInvalid:
            filer->setFilerStatus(Acad::eInvalidDxfCode);
            break;
    }
    if (filer->filerStatus() == Acad::eOk) m_items.push_back(item);
    return filer->filerStatus();
}

// All or nothing: a failure leaves the object empty, and the earlier contents are gone too.
Acad::ErrorStatus GroupItems::dwgIn(AcDbDwgFiler* filer) {
    clear();
    std::int32_t count = 0;
    if (filer->readInt32(&count) != Acad::eOk) return filer->filerStatus();
    if (count < 0) {
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
    }
    // The count sets no memory aside, so one that is too large just ends at the first failed read.
    for (std::int32_t i = 0; i < count && readItem(filer) == Acad::eOk; ++i) {
    }
    if (filer->filerStatus() != Acad::eOk) clear();
    return filer->filerStatus();
}

// Items must match in order, code and axes as well as value, so (1, 2) and (1, 2, 0) differ.
bool GroupItems::operator==(const GroupItems& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i) {
        const resbuf a = value(i);
        const resbuf b = other.value(i);
        if (a.restype != b.restype || axes(i) != other.axes(i)) return false;
        switch (DxfValueOfCode(a.restype)) {
            case DxfValue::kString:
                if (std::wcscmp(a.resval.rstring, b.resval.rstring) != 0) return false;
                break;
            case DxfValue::kBinary:
                // Lengths are compared first, which keeps memcmp within both chunks and away from
                // the null buffers of empty ones.
                if (a.resval.rbinary.clen != b.resval.rbinary.clen ||
                    (a.resval.rbinary.clen > 0 &&
                     std::memcmp(a.resval.rbinary.buf, b.resval.rbinary.buf,
                                 static_cast<std::size_t>(a.resval.rbinary.clen)) != 0))
                    return false;
                break;
            case DxfValue::kPoint:
                for (int axis = 0; axis < 3; ++axis) {
                    if (a.resval.rpoint[axis] != b.resval.rpoint[axis]) return false;
                }
                break;
            case DxfValue::kReal:
                // Exact comparison without a tolerance; a NaN makes the lists unequal even to
                // themselves.
                if (a.resval.rreal != b.resval.rreal) return false;
                break;
            case DxfValue::kInt16:
                if (a.resval.rint != b.resval.rint) return false;
                break;
            case DxfValue::kInt32:
                if (a.resval.rlong != b.resval.rlong) return false;
                break;
            case DxfValue::kInt64:
                if (a.resval.mnInt64 != b.resval.mnInt64) return false;
                break;
            case DxfValue::kHandleRef:
                if (a.resval.rlname[0] != b.resval.rlname[0]) return false;
                break;
            case DxfValue::kInvalid:
                return false;
        }
    }
    return true;
}

}  // namespace vqdb
