#pragma once
// Text from outside (file names, bytes of a damaged file) made safe to quote in a message
// of one line: control characters are written as escapes ("\n", "\x1b").

#include "host/mfc/CString.h"

namespace vqmfc {

CString OneLineText(const CString& text);

}  // namespace vqmfc
