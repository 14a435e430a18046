#pragma once
// Splitting texts into pieces at a separator.

#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"

namespace vqcommon {

// Empties `parts`, then fills it with the pieces of `text` between the occurrences of
// `separator`, in order. Empty pieces are kept, so piece i always follows separator i:
// "a||b|" gives "a", "", "b", "". An empty text gives no pieces; an empty separator gives
// the whole text as one piece. Returns the number of pieces.
int Split(const CString& text, const CString& separator, CStringArray& parts);

// Splits a list of items each followed by `separator`, the last one optionally not: "a;b;"
// and "a;b" both give "a", "b". Fails (false, `parts` empty) on an empty text and on a
// text with an empty item (";a", "a;;b", ";"), which is not a list of that form.
bool SplitRegularFormat(const CString& text, const CString& separator, CStringArray& parts);

}  // namespace vqcommon
