#include "support/logicdata/UIFunction.h"

#include "host/ed/CommandLine.h"

namespace UIFunction {

namespace {

std::vector<MessageBoxRecord>& Records() {
    static std::vector<MessageBoxRecord> records;
    return records;
}

}  // namespace

int VQMessageBox(const CString& text, const CString& caption, int style) {
    Records().push_back({text, caption, style});
    vqed::ShowMessageBox(text.GetString(), caption.GetString(), static_cast<unsigned>(style));
    return kAnswerOk;
}

const std::vector<MessageBoxRecord>& RecordedMessageBoxes() { return Records(); }

void ClearRecordedMessageBoxes() { Records().clear(); }

}  // namespace UIFunction
