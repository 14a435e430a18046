/*
 * Holds a private chain of result buffers and files it to DWG and DXF. Lists are copied on the way
 * in and out, so m_data belongs to the record alone. Setting or reading data builds and checks a
 * complete new list before the old one is released, which leaves the old data in place on failure.
 * DWG files the items under their own codes, while DXF remaps the extended-data codes and cuts
 * binary chunks into pieces that dxfInFields maps back and joins.
 */
#include "host/db/core/AcDbXrecord.h"

#include <cstring>
#include <vector>

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/ResBufFiling.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, L"XRECORD", &vqdb::NewObject<AcDbXrecord>);

namespace {

// The excluded codes have structural meaning in DXF: 5 and 105 are handles, 100 marks a subclass,
// 102 brackets a group and 1001 opens extended data. As data they would be mistaken for the
// object's framing.
bool IsDataCode(int code) {
    if (code < 1 || code > 1071) return false;
    if (code == 5 || code == 100 || code == 102 || code == 105 || code == 1001) return false;
    return vqdb::ValueKindOfCode(code) != vqdb::ValueKind::kNone;
}

// DXF readers accept only the codes below 370 in an extension record, so the items of
// the extended-data range travel under codes of the same kind that records rarely use,
// and come back under their own codes. Binary chunks of 1004 alternate between 318 and
// 319, so that two chunks in a row stay two when their pieces are joined again.
struct CodeMap {
    int code;
    int dxfCode;
};
// Each DXF code appears once, so the table can be searched in both directions: 1040 goes out as 49
// and 49 comes back as 1040. 1004 is absent because dxfOutFields picks its code chunk by chunk. A
// new pair must keep both columns unique.
const CodeMap kCodeMap[] = {
    {1000, 309}, {1002, 308}, {1003, 307}, {1005, 306}, {1010, 18}, {1011, 17}, {1012, 16},
    {1013, 15},  {1040, 49},  {1041, 48},  {1042, 47},  {1070, 79}, {1071, 99},
};
constexpr int kChunkCodeA = 318;
constexpr int kChunkCodeB = 319;
// In ASCII DXF a byte takes two hex digits, so a full piece makes 254 characters.
constexpr std::int32_t kDxfChunkSize = 127;

int DxfCodeOf(int code) {
    for (const CodeMap& entry : kCodeMap) {
        if (entry.code == code) return entry.dxfCode;
    }
    return code;
}

// Both chunk codes give 1004 here, so a caller that must tell two neighbouring chunks apart has to
// compare the DXF codes instead.
int CodeOfDxf(int dxfCode) {
    if (dxfCode == kChunkCodeA || dxfCode == kChunkCodeB) return 1004;
    for (const CodeMap& entry : kCodeMap) {
        if (entry.dxfCode == dxfCode) return entry.code;
    }
    return dxfCode;
}

bool IsBinary(int code) { return vqdb::ValueKindOfCode(code) == vqdb::ValueKind::kBinary; }

}  // namespace

// The record owns the whole chain, and acutRelRb releases every item in it.
AcDbXrecord::~AcDbXrecord() {
    if (m_data != nullptr) acutRelRb(m_data);
}

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** list, AcDbDatabase*) const {
    assertReadEnabled();
    if (list == nullptr) return Acad::eNullObjectPointer;
    *list = vqdb::CopyResBufList(m_data);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* list, AcDbDatabase*) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // The whole list is checked before anything changes, so a bad code in the last item still
    // leaves the old data intact.
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        if (!IsDataCode(item->restype)) return Acad::eInvalidResBuf;
    }
    // Copying comes before releasing, so the source is still readable even if it shares items with
    // m_data.
    resbuf* copy = vqdb::CopyResBufList(list);
    if (m_data != nullptr) acutRelRb(m_data);
    m_data = copy;
    return Acad::eOk;
}

bool AcDbXrecord::isXlateReferences() const {
    assertReadEnabled();
    return m_xlateReferences;
}

// With no status to return, a call on a record that is not open for write changes nothing and
// reports nothing.
void AcDbXrecord::setXlateReferences(bool translate) {
    if (writable()) m_xlateReferences = translate;
}

AcDb::DuplicateRecordCloning AcDbXrecord::mergeStyle() const {
    assertReadEnabled();
    return m_mergeStyle;
}

void AcDbXrecord::setMergeStyle(AcDb::DuplicateRecordCloning style) {
    if (writable()) m_mergeStyle = style;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    // dwgInFields reads in this same order: merge style, translate flag, items. A change here
    // needs the same change there.
    filer->writeInt16(static_cast<std::int16_t>(m_mergeStyle));
    filer->writeBool(m_xlateReferences);
    return vqdb::WriteResBufList(filer, m_data);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    // Style, flag and list are read into locals first; the members take them only once the list
    // has been read and checked.
    std::int16_t style = AcDb::kDrcIgnore;
    bool translate = true;
    filer->readInt16(&style);
    filer->readBool(&translate);
    resbuf* list = nullptr;
    if (vqdb::ReadResBufList(filer, list) != Acad::eOk) return filer->filerStatus();
    // Filed items must meet the same rule as those given to setFromRbChain. One bad code releases
    // the new list and fails the filing through the filer's status.
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        if (!IsDataCode(item->restype)) {
            acutRelRb(list);
            filer->setFilerStatus(Acad::eInvalidResBuf);
            return filer->filerStatus();
        }
    }
    if (m_data != nullptr) acutRelRb(m_data);
    m_data = list;
    // The number is range-checked before the cast; anything outside the enumerators' range falls
    // back to kDrcIgnore.
    m_mergeStyle = style >= AcDb::kDrcNotApplicable && style <= AcDb::kDrcUnmangleName
                       ? static_cast<AcDb::DuplicateRecordCloning>(style)
                       : AcDb::kDrcIgnore;
    m_xlateReferences = translate;
    return filer->filerStatus();
}

// 100 AcDbXrecord, 280 merge style, then the items; binary chunks in pieces of at most
// 127 bytes.
Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbXrecord");
    filer->writeInt16(280, static_cast<std::int16_t>(m_mergeStyle));
    bool nextChunkIsA = true;
    for (const resbuf* item = m_data; item != nullptr; item = item->rbnext) {
        if (!IsBinary(item->restype)) {
            // A shallow copy carries the changed code, so the record's own item stays as it is. It
            // borrows any string the item owns and must not be released.
            resbuf mapped = *item;
            mapped.rbnext = nullptr;
            mapped.restype = static_cast<short>(DxfCodeOf(item->restype));
            filer->writeResBuf(mapped);
            continue;
        }
        int code = item->restype;
        // Only 1004 alternates, so three chunks in a row go out as 318, 319, 318. Other binary
        // codes are written unchanged.
        if (code == 1004) {
            code = nextChunkIsA ? kChunkCodeA : kChunkCodeB;
            nextChunkIsA = !nextChunkIsA;
        }
        const ads_binary& chunk = item->resval.rbinary;
        const std::int32_t size = chunk.buf != nullptr && chunk.clen > 0 ? chunk.clen : 0;
        std::int32_t offset = 0;
        // The body runs at least once, so an empty chunk still writes one zero-length piece and is
        // not lost. A chunk of 300 bytes goes out as pieces of 127, 127 and 46.
        do {
            const std::int32_t piece = std::min(kDxfChunkSize, size - offset);
            filer->writeBytes(code, chunk.buf + offset, piece);
            offset += piece;
        } while (offset < size);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbXrecord")) {
        filer->setError(Acad::eBadDxfSequence, L"\nError: expected group code %d", 100);
        return filer->filerStatus();
    }
    resbuf* head = nullptr;
    // Points at the link to fill next, first head and then the last item's rbnext, so appending
    // needs no special case for an empty list.
    resbuf** tail = &head;
    resbuf* lastChunk = nullptr;  // the chunk that pieces of the same code join
    int lastChunkDxfCode = 0;
    std::int16_t style = AcDb::kDrcIgnore;
    resbuf item;
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        // A 280 ahead of the data is the merge style; once the list has an item, 280 is ordinary
        // data.
        if (item.restype == 280 && head == nullptr) {
            style = item.resval.rint;
            continue;
        }
        const int code = CodeOfDxf(item.restype);
        if (!IsDataCode(code)) continue;
        if (IsBinary(code)) {
            const ads_binary& piece = item.resval.rbinary;
            const std::int32_t size = piece.buf != nullptr && piece.clen > 0 ? piece.clen : 0;
            // The comparison uses the DXF code as read: 318 after 318 continues the chunk, while
            // 319 after 318 starts another, although both map to 1004. Pieces of 127, 127 and 46
            // bytes thus grow back into one chunk of 300.
            if (lastChunk != nullptr && lastChunkDxfCode == item.restype) {
                ads_binary& joined = lastChunk->resval.rbinary;
                char* grown = new char[static_cast<std::size_t>(joined.clen + size)];
                if (joined.clen > 0)
                    std::memcpy(grown, joined.buf, static_cast<std::size_t>(joined.clen));
                if (size > 0)
                    std::memcpy(grown + joined.clen, piece.buf, static_cast<std::size_t>(size));
                delete[] joined.buf;
                joined.buf = grown;
                joined.clen += size;
                continue;
            }
            resbuf* chunk = acutNewRb(code);
            chunk->resval.rbinary.clen = size;
            // At least one byte is allocated, so an empty chunk has a buffer too, with clen 0.
            chunk->resval.rbinary.buf = new char[static_cast<std::size_t>(size > 0 ? size : 1)];
            if (size > 0)
                std::memcpy(chunk->resval.rbinary.buf, piece.buf, static_cast<std::size_t>(size));
            *tail = chunk;
            tail = &chunk->rbnext;
            lastChunk = chunk;
            lastChunkDxfCode = item.restype;
            continue;
        }
        item.rbnext = nullptr;
        // The loop reuses item for the next read, so the list needs a copy of its own.
        resbuf* copy = vqdb::CopyResBuf(&item);
        copy->restype = static_cast<short>(code);
        *tail = copy;
        tail = &copy->rbnext;
        // Any other item ends the run: in 310, 1, 310 the second 310 starts a new chunk instead of
        // joining the first.
        lastChunk = nullptr;
    }
    // End of input is a normal way to finish. With any other error the partly built list is
    // released and the record keeps its earlier data and merge style.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    if (filer->filerStatus() != Acad::eOk) {
        acutRelRb(head);
        return filer->filerStatus();
    }
    if (m_data != nullptr) acutRelRb(m_data);
    m_data = head;
    m_mergeStyle = style >= AcDb::kDrcNotApplicable && style <= AcDb::kDrcUnmangleName
                       ? static_cast<AcDb::DuplicateRecordCloning>(style)
                       : AcDb::kDrcIgnore;
    return Acad::eOk;
}
