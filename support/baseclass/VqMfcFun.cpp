/*
 * Splits and formats text, converts between wide text and UTF-8, and locates the system data
 * folder. The text functions are thin layers over vqcommon and vqmfc that settle the null,
 * negative and empty cases first. The folder lookup reads the environment at each call and falls
 * back on the path of the loaded library; nothing is cached.
 */
#include "support/baseclass/VqMfcFun.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "host/mfc/Utf8.h"
#include "host/mfc/WideFormat.h"
#include "support/baseclass/TextSplit.h"

namespace VqMfc {
namespace Fun {
namespace {

constexpr const char* kSysDataSetting = "VQ_SYSDATA_DIR";

// Stops at one character, so "/" stays the root instead of becoming empty; "/data//" gives
// "/data".
CString WithoutTrailingSeparators(CString path) {
    while (path.GetLength() > 1) {
        const wchar_t last = path.GetAt(path.GetLength() - 1);
        if (last != L'/' && last != L'\\') break;
        path.Delete(path.GetLength() - 1);
    }
    return path;
}

// The folder of the shared library that holds this function.
CString OwnLibraryFolder() {
    // dladdr finds the loaded module that contains an address, so the function passes its own.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnLibraryFolder), &info) == 0 || !info.dli_fname) {
        return CString(L".");
    }
    const CString file = CString::FromUtf8(info.dli_fname);
    const int slash = file.ReverseFind(L'/');
    return slash > 0 ? file.Left(slash) : CString(L".");
}

}  // namespace

int SplitCString(const CString& text, const CString& separator, CStringArray& parts) {
    return vqcommon::Split(text, separator, parts);
}

CString DoubleToString(double value, int decimals) {
    return CString(vqmfc::FormatWide(L"%.*f", decimals < 0 ? 0 : decimals, value));
}

std::string VQ_T2A(const CString& text) { return vqmfc::WideToUtf8(text.str()); }

CString VQ_A2T(const char* bytes) { return bytes ? CString(vqmfc::Utf8ToWide(bytes)) : CString(); }

CString VQ_A2T(const char* bytes, long length) {
    if (!bytes || length <= 0) return CString();
    // The search is bounded by `length`, so the bytes need no terminating zero. Seven bytes
    // "abc\0def" convert as the first three.
    const void* zero = std::memchr(bytes, 0, static_cast<size_t>(length));
    const size_t count = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes)
                              : static_cast<size_t>(length);
    return CString(vqmfc::Utf8ToWide(std::string_view(bytes, count)));
}

CString GetSysDataPath() {
    const char* setting = std::getenv(kSysDataSetting);
    if (setting && *setting) return WithoutTrailingSeparators(CString::FromUtf8(setting));
    return OwnLibraryFolder() + L"/SysData";
}

}  // namespace Fun
}  // namespace VqMfc
