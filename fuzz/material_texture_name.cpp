// Makes a decorative material from arbitrary text, as a drawing's entities may name one.
// Text that would lead out of the texture folder makes no material; any other text makes
// one named after its file part and textured with the image under the texture folder.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "editing/CMaterailManager.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/mfc/CString.h"
#include "support/baseclass/VqMfcFun.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsSeparator(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

// Whether some part of the text between separators is "..".
bool ClimbsUp(const CString& text) {
    int start = 0;
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i < text.GetLength() && !IsSeparator(text[i])) continue;
        if (text.Mid(start, i - start) == L"..") return true;
        start = i + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text =
        CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::unique_ptr<AcDbMaterial> material(
        CMaterailManager::Instance()->CreateDecorate(nullptr, text));
    if (material == nullptr) return 0;
    const int length = text.GetLength();
    Check(length > 0 && !IsSeparator(text[0]) && !IsSeparator(text[length - 1]));
    Check(text.Find(L':') < 0 && !ClimbsUp(text));
    Check(CString(material->name()) == text.Mid(text.ReverseFind(L'\\') + 1));
    AcGiMaterialColor color;
    AcGiMaterialMap map;
    material->diffuse(color, map);
    Check(CString(map.sourceFileName()) ==
          VqMfc::Fun::GetSysDataPath() + L"\\Textrue\\贴图材质\\" + text);
    return 0;
}
