#include "host/db/core/GroupItems.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <limits>

#include "host/db/core/ResBufFiling.h"

namespace vqdb {

namespace {

constexpr std::size_t kMaxPool = std::numeric_limits<std::uint32_t>::max();

AcDbObjectId IdOf(const ads_u_val& value) { return AcDbObjectId().setFromOldId(value.rlname[0]); }

Acad::ErrorStatus WriteReference(AcDbDwgFiler* filer, int code, const AcDbObjectId& id) {
    if (code >= 330 && code <= 339) return filer->writeSoftPointerId(id);
    if (code >= 350 && code <= 359) return filer->writeSoftOwnershipId(id);
    if (code >= 360 && code <= 369) return filer->writeHardOwnershipId(id);
    return filer->writeHardPointerId(id);
}

Acad::ErrorStatus ReadReference(AcDbDwgFiler* filer, int code, AcDbObjectId* id) {
    if (code >= 330 && code <= 339) return filer->readSoftPointerId(id);
    if (code >= 350 && code <= 359) return filer->readSoftOwnershipId(id);
    if (code >= 360 && code <= 369) return filer->readHardOwnershipId(id);
    return filer->readHardPointerId(id);
}

// Native files before version 3 filed the groups that entities keep as result-buffer lists.
bool FiledAsResBufList(const AcDbDwgFiler* filer) {
    return filer->streamVersion() < vqdb::kKeptGroupsStreamVersion;
}

}  // namespace

void GroupItems::clear() {
    m_items.clear();
    m_texts.clear();
    m_chunks.clear();
}

bool GroupItems::appendText(Item& item, const wchar_t* text, std::size_t length) {
    if (m_texts.size() + length + 1 > kMaxPool) return false;
    item.offset = static_cast<std::uint32_t>(m_texts.size());
    item.length = static_cast<std::uint32_t>(length);
    m_texts.append(text, length);
    m_texts.push_back(L'\0');
    return true;
}

bool GroupItems::appendChunk(Item& item, const char* bytes, std::size_t length) {
    if (m_chunks.size() + length > kMaxPool) return false;
    item.offset = static_cast<std::uint32_t>(m_chunks.size());
    item.length = static_cast<std::uint32_t>(length);
    m_chunks.insert(m_chunks.end(), bytes, bytes + length);
    return true;
}

bool GroupItems::append(const resbuf& source, int axes) {
    Item item;
    item.code = source.restype;
    item.kind = DxfValueOfCode(source.restype);
    bool kept = true;
    switch (item.kind) {
        case DxfValue::kInvalid:
            return false;
        case DxfValue::kString: {
            const wchar_t* text = source.resval.rstring != nullptr ? source.resval.rstring : L"";
            kept = appendText(item, text, std::wcslen(text));
            break;
        }
        case DxfValue::kBinary: {
            const ads_binary& chunk = source.resval.rbinary;
            kept = appendChunk(
                item, chunk.buf,
                chunk.buf != nullptr && chunk.clen > 0 ? static_cast<std::size_t>(chunk.clen) : 0);
            break;
        }
        case DxfValue::kPoint:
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
    if (kept) m_items.push_back(item);
    return kept;
}

resbuf GroupItems::value(std::size_t index) const {
    const Item& item = m_items[index];
    resbuf result{};
    result.restype = item.code;
    result.resval = item.value;
    if (item.kind == DxfValue::kString) {
        result.resval.rstring = const_cast<wchar_t*>(m_texts.c_str() + item.offset);
    } else if (item.kind == DxfValue::kBinary) {
        result.resval.rbinary.clen = static_cast<std::int32_t>(item.length);
        result.resval.rbinary.buf =
            item.length > 0 ? const_cast<char*>(m_chunks.data() + item.offset) : nullptr;
    }
    return result;
}

Acad::ErrorStatus GroupItems::dxfIn(AcDbDxfFiler* filer) {
    clear();
    // Room for the groups of a common entity, so that most objects allocate once.
    m_items.reserve(kTypicalItems);
    m_texts.reserve(kTypicalTextLength);
    resbuf item;
    while (filer->readResBuf(&item) == Acad::eOk) {
        // The extended data or the next object ends the object's own items.
        if (item.restype == 1001 || item.restype == 0) {
            filer->pushBackItem();
            break;
        }
        if (!append(item, filer->pointAxes())) {
            filer->setError(Acad::eInvalidDxfCode, L"group code %d cannot be kept", item.restype);
            break;
        }
    }
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}

Acad::ErrorStatus GroupItems::dxfOut(AcDbDxfFiler* filer) const { return dxfOut(filer, 0, size()); }

Acad::ErrorStatus GroupItems::dxfOut(AcDbDxfFiler* filer, std::size_t begin,
                                     std::size_t end) const {
    for (std::size_t i = begin; i < end && filer->filerStatus() == Acad::eOk; ++i) {
        const Item& item = m_items[i];
        if (item.kind == DxfValue::kPoint && item.axes == 2) {
            filer->writePoint2d(item.code, AcGePoint2d(item.value.rpoint[0], item.value.rpoint[1]));
        } else {
            filer->writeResBuf(value(i));
        }
    }
    return filer->filerStatus();
}

// Handles of extended data (group 1005) that the filer refuses go as "0", in a copy.
Acad::ErrorStatus GroupItems::dwgOut(AcDbDwgFiler* filer) const {
    std::vector<std::size_t> refused;
    for (std::size_t i = 0; i < size(); ++i) {
        if (m_items[i].code == 1005 && !KeepsGroupText(filer, 1005, value(i).resval.rstring))
            refused.push_back(i);
    }
    if (refused.empty()) return writeItems(filer);
    GroupItems checked = *this;
    for (std::size_t i : refused) {
        if (!checked.appendText(checked.m_items[i], L"0", 1)) {
            filer->setFilerStatus(Acad::eOutOfMemory);
            return filer->filerStatus();
        }
    }
    return checked.writeItems(filer);
}

Acad::ErrorStatus GroupItems::writeItems(AcDbDwgFiler* filer) const {
    // The texts and chunks go as two chunks (texts as their 32-bit characters, each ended by
    // 0), the items after them with the place of their text or chunk.
    filer->writeInt32(static_cast<std::int32_t>(m_items.size()));
    filer->writeBinaryChunk({static_cast<std::int32_t>(m_texts.size() * sizeof(wchar_t)),
                             reinterpret_cast<char*>(const_cast<wchar_t*>(m_texts.data()))});
    filer->writeBinaryChunk(
        {static_cast<std::int32_t>(m_chunks.size()), const_cast<char*>(m_chunks.data())});
    for (std::size_t i = 0; i < m_items.size() && filer->filerStatus() == Acad::eOk; ++i) {
        const Item& item = m_items[i];
        filer->writeInt16(item.code);
        switch (item.kind) {
            case DxfValue::kString:
            case DxfValue::kBinary:
                filer->writeUInt32(item.offset);
                filer->writeUInt32(item.length);
                break;
            case DxfValue::kReal:
                filer->writeDouble(item.value.rreal);
                break;
            case DxfValue::kPoint:
                filer->writeUInt8(item.axes);
                filer->writePoint3d(
                    AcGePoint3d(item.value.rpoint[0], item.value.rpoint[1], item.value.rpoint[2]));
                break;
            case DxfValue::kInt16:
                filer->writeInt16(item.value.rint);
                break;
            case DxfValue::kInt32:
                filer->writeInt32(item.value.rlong);
                break;
            case DxfValue::kInt64:
                filer->writeInt64(item.value.mnInt64);
                break;
            case DxfValue::kHandleRef:
                WriteReference(filer, item.code, IdOf(item.value));
                break;
            case DxfValue::kInvalid:
                break;
        }
    }
    return filer->filerStatus();
}

// A text of the pool: it starts at `offset`, has `length` characters and no 0 among them,
// and is ended by 0.
bool GroupItems::isText(std::size_t offset, std::size_t length) const {
    return offset < m_texts.size() && length < m_texts.size() - offset &&
           m_texts[offset + length] == L'\0' && std::wcslen(m_texts.c_str() + offset) == length;
}

Acad::ErrorStatus GroupItems::readItem(AcDbDwgFiler* filer) {
    Item item;
    if (filer->readInt16(&item.code) != Acad::eOk) return filer->filerStatus();
    item.kind = DxfValueOfCode(item.code);
    bool valid = true;
    switch (item.kind) {
        case DxfValue::kString:
        case DxfValue::kBinary:
            filer->readUInt32(&item.offset);
            filer->readUInt32(&item.length);
            valid = item.kind == DxfValue::kString
                        ? isText(item.offset, item.length)
                        : item.offset <= m_chunks.size() &&
                              item.length <= m_chunks.size() - item.offset;
            break;
        case DxfValue::kReal:
            filer->readDouble(&item.value.rreal);
            break;
        case DxfValue::kPoint: {
            AcGePoint3d point;
            filer->readUInt8(&item.axes);
            filer->readPoint3d(&point);
            valid = item.axes == 2 || item.axes == 3;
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
        case DxfValue::kHandleRef: {
            AcDbObjectId id;
            ReadReference(filer, item.code, &id);
            item.value.rlname[0] = id.asOldId();
            break;
        }
        case DxfValue::kInvalid:
            valid = false;
            break;
    }
    if (filer->filerStatus() == Acad::eOk && !valid) filer->setFilerStatus(Acad::eInvalidInput);
    if (filer->filerStatus() == Acad::eOk) m_items.push_back(item);
    return filer->filerStatus();
}

Acad::ErrorStatus GroupItems::dwgInResBufList(AcDbDwgFiler* filer) {
    clear();
    resbuf* list = nullptr;
    if (ReadResBufList(filer, list) == Acad::eOk) {
        for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
            if (!append(*item)) {
                filer->setFilerStatus(Acad::eInvalidInput);
                break;
            }
        }
    }
    acutRelRb(list);
    if (filer->filerStatus() != Acad::eOk) clear();
    return filer->filerStatus();
}

Acad::ErrorStatus GroupItems::dwgInKeptByEntity(AcDbDwgFiler* filer) {
    return FiledAsResBufList(filer) ? dwgInResBufList(filer) : dwgIn(filer);
}

Acad::ErrorStatus GroupItems::dwgIn(AcDbDwgFiler* filer) {
    clear();
    std::int32_t count = 0;
    ads_binary texts{};
    ads_binary chunks{};
    filer->readInt32(&count);
    filer->readBinaryChunk(&texts);
    filer->readBinaryChunk(&chunks);
    if (filer->filerStatus() == Acad::eOk &&
        (count < 0 || texts.clen % static_cast<std::int32_t>(sizeof(wchar_t)) != 0))
        filer->setFilerStatus(Acad::eInvalidInput);
    if (filer->filerStatus() == Acad::eOk) {
        m_texts.assign(reinterpret_cast<const wchar_t*>(texts.buf), texts.clen / sizeof(wchar_t));
        m_chunks.assign(chunks.buf, chunks.buf + chunks.clen);
        // Each item takes some bytes of the stream: a count beyond them fails on reading.
        m_items.reserve(static_cast<std::size_t>(std::min(count, kTypicalItems)));
    }
    delete[] texts.buf;
    delete[] chunks.buf;
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) readItem(filer);
    if (filer->filerStatus() != Acad::eOk) clear();
    return filer->filerStatus();
}

bool GroupItems::operator==(const GroupItems& other) const {
    if (size() != other.size()) return false;
    for (std::size_t i = 0; i < size(); ++i) {
        const Item& a = m_items[i];
        const Item& b = other.m_items[i];
        if (a.code != b.code || a.axes != b.axes) return false;
        const resbuf x = value(i);
        const resbuf y = other.value(i);
        switch (a.kind) {
            case DxfValue::kString:
                if (std::wcscmp(x.resval.rstring, y.resval.rstring) != 0) return false;
                break;
            case DxfValue::kBinary:
                if (a.length != b.length ||
                    (a.length > 0 &&
                     std::memcmp(x.resval.rbinary.buf, y.resval.rbinary.buf, a.length) != 0))
                    return false;
                break;
            case DxfValue::kPoint:
                if (!std::equal(a.value.rpoint, a.value.rpoint + 3, b.value.rpoint)) return false;
                break;
            case DxfValue::kReal:
                if (a.value.rreal != b.value.rreal) return false;
                break;
            case DxfValue::kInt16:
                if (a.value.rint != b.value.rint) return false;
                break;
            case DxfValue::kInt32:
                if (a.value.rlong != b.value.rlong) return false;
                break;
            case DxfValue::kInt64:
                if (a.value.mnInt64 != b.value.mnInt64) return false;
                break;
            case DxfValue::kHandleRef:
                if (a.value.rlname[0] != b.value.rlname[0]) return false;
                break;
            case DxfValue::kInvalid:
                return false;
        }
    }
    return true;
}

}  // namespace vqdb
