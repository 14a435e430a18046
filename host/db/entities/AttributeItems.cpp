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

// Appends the items [begin, end) of `from`, each as it was read.
void AppendItems(const GroupItems& from, std::size_t begin, std::size_t end, GroupItems& to) {
    for (std::size_t i = begin; i < end; ++i) to.append(from.value(i), from.axes(i));
}

}  // namespace

bool transformAttributeItems(const GroupItems& attribute, const AcGeMatrix3d& transform,
                             GroupItems& moved) {
    // The groups up to the end of the AcDbText subclass read as a text.
    AcDbMemoryDxfFiler textGroups;
    std::size_t textEnd = 0;
    bool inText = false;
    for (; textEnd < attribute.size(); ++textEnd) {
        const resbuf item = attribute.value(textEnd);
        if (item.restype == 100 && inText) break;
        inText = inText || IsMarker(item, L"AcDbText");
        textGroups.writeResBuf(item);
    }
    if (!inText) {  // no text to move
        AppendItems(attribute, 0, attribute.size(), moved);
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
    for (std::size_t i = 0; i < textEnd; ++i) {
        inText = inText || IsMarker(attribute.value(i), L"AcDbText");
        if (!inText || !IsPlacementCode(attribute.code(i)))
            moved.append(attribute.value(i), attribute.axes(i));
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
    AppendItems(attribute, textEnd, attribute.size(), moved);
    return true;
}

}  // namespace vqdb
