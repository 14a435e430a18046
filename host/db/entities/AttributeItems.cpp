#include "host/db/entities/AttributeItems.h"

#include <cwchar>

#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/entities/AcDbText.h"

namespace vqdb {

namespace {

bool IsPlacementCode(int code) {
    switch (code) {
        case 10:
        case 11:
        case 40:
        case 41:
        case 50:
        case 210:
            return true;
        default:
            return false;
    }
}

bool IsMarker(const resbuf& item, const wchar_t* subclass) {
    return item.restype == 100 && item.resval.rstring != nullptr &&
           std::wcscmp(item.resval.rstring, subclass) == 0;
}

}  // namespace

bool transformAttributeItems(const KeptItems& attribute, const AcGeMatrix3d& transform,
                             KeptItems& moved) {
    // The groups up to the end of the AcDbText subclass read as a text.
    AcDbMemoryDxfFiler textGroups;
    const resbuf* textEnd = attribute.list();
    bool inText = false;
    for (; textEnd != nullptr; textEnd = textEnd->rbnext) {
        if (textEnd->restype == 100 && inText) break;
        inText = inText || IsMarker(*textEnd, L"AcDbText");
        textGroups.writeResBuf(*textEnd);
    }
    if (!inText) {  // no text to move
        for (const resbuf* item = attribute.list(); item != nullptr; item = item->rbnext)
            moved.append(*item);
        return true;
    }
    textGroups.rewind();
    AcDbText text;
    if (text.dxfInFields(&textGroups) != Acad::eOk || text.transformBy(transform) != Acad::eOk)
        return false;
    AcDbMemoryDxfFiler placed;
    if (text.dxfOutFields(&placed) != Acad::eOk) return false;

    // The same groups with the placement groups of the moved text in place of the old.
    inText = false;
    for (const resbuf* item = attribute.list(); item != textEnd; item = item->rbnext) {
        inText = inText || IsMarker(*item, L"AcDbText");
        if (!inText || !IsPlacementCode(item->restype)) moved.append(*item);
    }
    inText = false;
    for (const resbuf* item : placed.items()) {
        if (IsMarker(*item, L"AcDbText")) {
            if (inText) break;  // the text's second subclass (vertical alignment)
            inText = true;
        } else if (inText && IsPlacementCode(item->restype)) {
            moved.append(*item);
        }
    }
    for (const resbuf* item = textEnd; item != nullptr; item = item->rbnext) moved.append(*item);
    return true;
}

}  // namespace vqdb
