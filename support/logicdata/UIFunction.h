#pragma once
// The product's message box. There is no screen: every box is recorded (text, caption,
// style) for whoever wants to read it, handed to a listener if one is set (the
// command-line host prints them), and answered with OK.

#include <functional>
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
// Called with every box as it is shown; an empty function removes the listener.
void SetMessageBoxListener(std::function<void(const MessageBoxRecord&)> listener);

}  // namespace UIFunction
