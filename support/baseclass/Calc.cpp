#include "support/baseclass/Calc.h"

#include <cmath>

// muparser defines its own narrow _T; the framework's wide one is not used here.
#undef _T
#include <muParser.h>

namespace vqcommon {
namespace {

bool Fail(double& value, CString* error, const CString& reason) {
    value = 0.0;
    if (error) *error = reason;
    return false;
}

}  // namespace

bool TryCalc(const CString& text, double& value, CString* error) {
    try {
        mu::Parser parser;
        parser.SetExpr(text.ToUtf8());
        const double result = parser.Eval();
        if (parser.GetNumResults() != 1) {
            return Fail(value, error, L"the text \"" + text + L"\" holds more than one expression");
        }
        if (!std::isfinite(result)) {
            return Fail(value, error, L"the expression \"" + text + L"\" has no finite value");
        }
        value = result;
        return true;
    } catch (const mu::Parser::exception_type& e) {
        return Fail(value, error,
                    L"invalid expression \"" + text + L"\": " + CString::FromUtf8(e.GetMsg()));
    }
}

double Calc(const CString& text) {
    double value = 0.0;
    TryCalc(text, value);
    return value;
}

}  // namespace vqcommon
