#pragma once
// Framework-string helpers of the maker's libraries.

#include <string>

#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"

namespace VqMfc {
namespace Fun {

// Empties `parts` and fills it with the pieces of `text` between the separators, keeping
// empty pieces: "|a|b" gives "", "a", "b" and "1;2;" gives "1", "2", "". An empty text
// gives no pieces. Returns the number of pieces.
int SplitCString(const CString& text, const CString& separator, CStringArray& parts);

// The value with `decimals` digits after the point ("%.*f" in the C locale, e.g. 2.5 with 3
// gives "2.500"); `_wtof` reads it back. A negative count is taken as 0.
CString DoubleToString(double value, int decimals);

// The multi-byte code page of these two is UTF-8: every character survives the round trip,
// Chinese text included. The byte count of the result is its size; no terminating zero is
// counted.
std::string VQ_T2A(const CString& text);
// Converts a zero-terminated text; null gives "". Invalid UTF-8 becomes U+FFFD.
CString VQ_A2T(const char* bytes);
// Converts at most `length` bytes, stopping early at a zero byte; null or a length of 0 or
// less gives "".
CString VQ_A2T(const char* bytes, long length);

// The product's system data folder, without a trailing separator: the environment setting
// VQ_SYSDATA_DIR when it is set and not empty, otherwise the folder "SysData" beside the
// maker's library.
CString GetSysDataPath();

}  // namespace Fun
}  // namespace VqMfc
