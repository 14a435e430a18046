/*
 * Small helpers that search, build and classify the items of one object. The searches return
 * pointers into the list or its texts, so a result lasts no longer than the list and the storage
 * behind it.
 */
#include "host/db/dxf/DxfItems.h"

#include <cstring>
#include <cwctype>

#include "host/db/core/ObjectAccess.h"

namespace vqdb {

bool IsText(const DxfItem& item, int code, const wchar_t* text) {
    return item.value.restype == code && item.value.resval.rstring != nullptr &&
           SameName(item.value.resval.rstring, text);
}

const DxfItem* FindItem(const std::vector<DxfItem>& items, int code) {
    for (const DxfItem& item : items) {
        if (item.value.restype == code) return &item;
    }
    return nullptr;
}

const wchar_t* TextOf(const std::vector<DxfItem>& items, int code) {
    const DxfItem* item = FindItem(items, code);
    // The value is read as a string whatever the code, so ask only for codes that hold text.
    return item != nullptr ? item->value.resval.rstring : nullptr;
}

DxfItem MakeItem(int code, int line) {
    DxfItem item;
    std::memset(&item.value, 0, sizeof item.value);
    item.value.restype = static_cast<short>(code);
    item.line = line;
    return item;
}

DxfItem Marker(const wchar_t* subclass, int line) {
    DxfItem item = MakeItem(100, line);
    // Only the pointer is kept: the text must outlive the item, as a string literal does.
    item.value.resval.rstring = const_cast<wchar_t*>(subclass);
    return item;
}

bool HasMarkers(const std::vector<DxfItem>& items) { return FindItem(items, 100) != nullptr; }

std::size_t ObjectGroupsEnd(const std::vector<DxfItem>& items) {
    std::size_t i = 0;
    bool inBracket = false;
    // Codes 5, 102 "{...", 330, 102 "}", 330, 100 give 5: the first 330 is inside the brackets,
    // the second is the owner, and the 100 ends the loop.
    for (; i < items.size(); ++i) {
        const int code = items[i].value.restype;
        if (code == 102) {
            const wchar_t* text = items[i].value.resval.rstring;
            inBracket = text != nullptr && *text == L'{';
            continue;
        }
        if (!inBracket && code != 5 && code != 105 && code != 330) break;
    }
    return i;
}

std::wstring UpperName(const wchar_t* text) {
    std::wstring upper;
    AssignUpperName(upper, text);
    return upper;
}

void AssignUpperName(std::wstring& name, const wchar_t* text) {
    name.assign(text ? text : L"");
    for (wchar_t& ch : name) ch = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(ch)));
}

}  // namespace vqdb
