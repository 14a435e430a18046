#pragma once
// Arithmetic on expression texts (coordinates, counts and radii of shape descriptions).
//
// Syntax: decimal numbers, + - * / ^ (power), unary minus, parentheses, and the usual
// functions (sin, cos, tan, sqrt, abs, min, max, ...) and constants (_pi, _e). Spaces are
// ignored. No variables are defined, so a letter that is not a function is an error, and
// the text must hold a single expression ("1,2" is an error).

#include "host/mfc/CString.h"

namespace vqcommon {

// The value of the expression. An invalid expression (bad syntax, an empty text, an
// unknown name) and an expression without a finite value ("1/0", "sqrt(-1)") give 0.0.
double Calc(const CString& text);

// The same with the reason for a failure: true and the value, or false with `value` set
// to 0.0 and `error` (when given) describing what was wrong.
bool TryCalc(const CString& text, double& value, CString* error = nullptr);

}  // namespace vqcommon
