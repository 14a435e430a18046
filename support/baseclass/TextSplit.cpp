#include "support/baseclass/TextSplit.h"

namespace vqcommon {

int Split(const CString& text, const CString& separator, CStringArray& parts) {
    parts.RemoveAll();
    if (text.IsEmpty()) return 0;
    const std::wstring& whole = text.str();
    const std::wstring& sep = separator.str();
    if (sep.empty()) {
        parts.Add(text);
        return 1;
    }
    size_t start = 0;
    for (;;) {
        const size_t found = whole.find(sep, start);
        if (found == std::wstring::npos) break;
        parts.Add(CString(whole.substr(start, found - start)));
        start = found + sep.size();
    }
    parts.Add(CString(whole.substr(start)));
    return parts.GetSize();
}

bool SplitRegularFormat(const CString& text, const CString& separator, CStringArray& parts) {
    Split(text, separator, parts);
    const int count = parts.GetSize();
    if (count > 1 && parts[count - 1].IsEmpty()) parts.RemoveAt(count - 1);
    for (const CString& part : parts) {
        if (part.IsEmpty()) {
            parts.RemoveAll();
            return false;
        }
    }
    return !parts.IsEmpty();
}

}  // namespace vqcommon
