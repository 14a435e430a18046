#include "support/logicdata/UIFunction.h"

#include <utility>

namespace UIFunction {

namespace {

std::vector<MessageBoxRecord>& Records() {
    static std::vector<MessageBoxRecord> records;
    return records;
}

std::function<void(const MessageBoxRecord&)>& Listener() {
    static std::function<void(const MessageBoxRecord&)> listener;
    return listener;
}

}  // namespace

int VQMessageBox(const CString& text, const CString& caption, int style) {
    Records().push_back({text, caption, style});
    if (Listener()) Listener()(Records().back());
    return kAnswerOk;
}

const std::vector<MessageBoxRecord>& RecordedMessageBoxes() { return Records(); }

void ClearRecordedMessageBoxes() { Records().clear(); }

void SetMessageBoxListener(std::function<void(const MessageBoxRecord&)> listener) {
    Listener() = std::move(listener);
}

}  // namespace UIFunction
