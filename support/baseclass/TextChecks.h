#pragma once
// Tests on texts and characters.

#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"

namespace vqcommon {

// 1 when the whole text (spaces and tabs around it allowed) is a decimal number: an
// optional sign, digits with an optional decimal point (at least one digit), and an
// optional exponent ("e" or "E", optional sign, digits). "12", "-0.5", ".5", "3.", "1e-3"
// are numbers; "", ".", "1.2.3", "12a", "0x10", "inf" and "nan" are not. Whatever it
// accepts, `_wtof` reads in full.
int IsNumeric(const CString& text);

// True for a Chinese character: a CJK unified ideograph (the basic block, extension A and
// the supplementary extensions) or a CJK compatibility ideograph.
bool IsChineseChar(wchar_t ch);

// The position of the first entry of `list` equal to `text` (case-sensitive), or -1.
int LookUpStringArray(const CStringArray& list, const CString& text);

}  // namespace vqcommon
