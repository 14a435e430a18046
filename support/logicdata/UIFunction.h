#pragma once
// The product's message box. There is no screen: every box goes to the host's transcript
// of what it showed, next to its alerts (the command-line host prints it), is also kept
// here (text, caption, style) for whoever wants to read it, and is answered with OK.

#include <vector>

#include "host/mfc/CString.h"

namespace UIFunction {

// Styles and answers used by the product.
constexpr int kStyleOk = 0;
constexpr int kAnswerOk = 1;

struct MessageBoxRecord {
    CString text;
    CString caption;
    int style;
};

// Shows a box and returns the answer (kAnswerOk for style 0).
int VQMessageBox(const CString& text, const CString& caption, int style);

// Every box shown since the last clear, in order.
const std::vector<MessageBoxRecord>& RecordedMessageBoxes();
void ClearRecordedMessageBoxes();

}  // namespace UIFunction
