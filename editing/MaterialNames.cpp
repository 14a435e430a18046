#include "editing/MaterialNames.h"

#include <cstddef>
#include <cwchar>

#include "support/baseclass/VqMfcFun.h"

namespace VqMaterial {
namespace {

bool IsSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

// Whether `name` names a file inside the folder it is appended to.
bool StaysInsideFolder(const CString& name) {
    const int length = name.GetLength();
    if (length == 0 || IsSeparator(name[0]) || IsSeparator(name[length - 1])) return false;
    if (name.Find(L':') >= 0) return false;
    // Callers and the host read the name up to its first NUL: a name holding one would be
    // checked as one text and used as another.
    if (std::wcslen(name.GetString()) != static_cast<std::size_t>(length)) return false;
    int partStart = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && !IsSeparator(name[i])) continue;
        if (name.Mid(partStart, i - partStart) == L"..") return false;
        partStart = i + 1;
    }
    return true;
}

}  // namespace

CString MaterialKey(const CString& name) { return name.Mid(name.ReverseFind(L'\\') + 1); }

CString DecorativeTexturePath(const CString& name) {
    if (!StaysInsideFolder(name)) return CString();
    return VqMfc::Fun::GetSysDataPath() + L"\\Textrue\\贴图材质\\" + name;
}

}  // namespace VqMaterial
