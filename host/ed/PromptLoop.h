#pragma once
// The loop behind every prompt: show the prompt, take answers until one fits. `accept`
// sees each answer first and returns true with a result code when it takes it. Otherwise
// the common rules apply: Esc (or no answer left) gives RTCAN, Enter and right click
// RTNONE (unless RSG_NONULL), text allowed by acedInitGet RTKWORD, cursor moves are
// skipped, and anything else is refused with `refusal` and the prompt shown again.

#include <string>

#include "host/ed/EditorInput.h"
#include "host/ed/InputScript.h"
#include "host/ed/Transcript.h"
#include "host/rx/adscodes.h"

namespace vqed {

template <typename Accept>
int RunPrompt(const wchar_t* prompt, const wchar_t* refusal, const InputRules& rules,
              Accept accept) {
    ShowPrompt(prompt);
    Answer answer;
    while (TakeAnswer(answer)) {
        int code = RTNORM;
        if (accept(answer, code)) return code;
        std::wstring accepted;
        switch (answer.kind) {
            case AnswerKind::kCursor:
                continue;
            case AnswerKind::kCancel:
                return RTCAN;
            case AnswerKind::kEnter:
            case AnswerKind::kRightClick:
                if ((rules.flags & RSG_NONULL) == 0) return RTNONE;
                break;
            case AnswerKind::kText:
                if (AcceptTypedText(rules, answer.text, accepted)) {
                    SetLastInput(accepted);
                    return RTKWORD;
                }
                break;
            default:
                break;
        }
        RecordShown({ShownKind::kPrint, std::wstring(L"\n") + refusal + L"\n", L"", 0});
        ShowPrompt(prompt);
    }
    return RTCAN;
}

}  // namespace vqed
