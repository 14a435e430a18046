/*
 * Tells whether a header variable is one of a fixed set, by exact comparison: the name must come
 * in upper case and with its leading "$".
 */
#include "host/db/dxf/DxfHeaderVariables.h"

namespace vqdb {

bool IsWrittenHeaderVariable(const std::wstring& upperName) {
    static const wchar_t* const kWritten[] = {
        L"$ACADVER",  L"$DWGCODEPAGE", L"$INSBASE", L"$EXTMIN",    L"$EXTMAX",
        L"$TILEMODE", L"$CLAYER",      L"$CELTYPE", L"$CELTSCALE", L"$INSUNITS",
        L"$UCSORG",   L"$UCSXDIR",     L"$UCSYDIR", L"$HANDSEED",
    };
    for (const wchar_t* name : kWritten) {
        if (upperName == name) return true;
    }
    return false;
}

}  // namespace vqdb
