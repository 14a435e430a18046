/*
 * Implements the point, number, text and entity prompts on top of one shared prompt loop. Each
 * prompt passes the loop a lambda that either accepts an answer, by storing the value and a code
 * and returning true, or refuses it by returning false. The rules set by acedInitGet wait in
 * file-level state until the next prompt takes them, so that call must come just before the prompt
 * it is meant for. The last typed text is kept beside them for acedGetInput.
 */
#include "host/ed/EditorInput.h"

#include <cwchar>
#include <cwctype>
#include <sstream>

#include "host/ed/EntityNames.h"
#include "host/ed/PromptLoop.h"
#include "host/ed/ScreenSelection.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/TextCase.h"
#include "host/ed/Ucs.h"

namespace vqed {
namespace {

InputRules g_rules;
std::wstring g_lastInput;
// Tells text that was entered but empty from no text at all.
bool g_hasLastInput = false;

void CopyPoint(const AcGePoint3d& from, ads_point to) {
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

// Copies at most length - 1 characters and the terminator.
int CopyText(const std::wstring& text, wchar_t* result, std::size_t length) {
    if (result == nullptr || length == 0) return RTERROR;
    // One place is kept for the terminator. With length 4, "ARC" fits, while "LINE" is cut to
    // "LIN" and gives RTINPUTTRUNCATED.
    std::size_t count = text.size() < length ? text.size() : length - 1;
    text.copy(result, count);
    result[count] = L'\0';
    return count < text.size() ? RTINPUTTRUNCATED : RTNORM;
}

// Typed text that is one number, with blanks around it allowed.
bool ParseReal(const std::wstring& text, double& value) {
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    // The conversion skips leading blanks by itself and the loop below skips trailing ones. "12 "
    // is therefore accepted, while "12 mm" stops at the "m" and is refused.
    value = std::wcstod(text.c_str(), &end);
    while (end != nullptr && *end != L'\0' && std::iswspace(*end)) ++end;
    return end != nullptr && *end == L'\0' && end != text.c_str();
}

int AskPoint(const wchar_t* prompt, ads_point result) {
    return RunPrompt(
        prompt, L"Invalid point.", TakeInputRules(), [&](const Answer& answer, int& code) {
            // An entity answer carries a point too, so it serves as a point here.
            if (answer.kind != AnswerKind::kPoint && answer.kind != AnswerKind::kEntity) {
                return false;
            }
            if (result != nullptr) CopyPoint(answer.point, result);
            // Done even when the caller passes no result buffer.
            SetLastPoint(answer.point);
            code = RTNORM;
            return true;
        });
}

}  // namespace

InputRules TakeInputRules() {
    InputRules rules = g_rules;
    // Resetting while taking makes the rules last for one prompt only; without it old keywords
    // would apply to later prompts.
    g_rules = InputRules();
    return rules;
}

bool AcceptTypedText(const InputRules& rules, const std::wstring& typed, std::wstring& accepted) {
    std::wistringstream words(rules.keywords);
    std::wstring keyword;
    while (words >> keyword) {
        if (EqualNoCase(keyword, typed)) {
            // Gives back the spelling of the keyword list, not the typed one: with "Yes No" set,
            // "yes" comes back as "Yes". Callers can then compare exactly.
            accepted = keyword;
            return true;
        }
    }
    // Text that is no keyword passes only with the RSG_OTHER flag, and then exactly as typed.
    if ((rules.flags & RSG_OTHER) == 0) return false;
    accepted = typed;
    return true;
}

void SetLastInput(const std::wstring& text) {
    g_lastInput = text;
    g_hasLastInput = true;
}

void ResetPromptState() {
    g_rules = InputRules();
    g_lastInput.clear();
    g_hasLastInput = false;
}

}  // namespace vqed

using vqed::Answer;
using vqed::AnswerKind;

int acedInitGet(int flags, const wchar_t* keywords) {
    // Replaces the waiting flags and keywords; nothing is added to an earlier call's.
    vqed::g_rules.flags = flags;
    vqed::g_rules.keywords = keywords != nullptr ? keywords : L"";
    return RTNORM;
}

int acedGetPoint(const ads_point /*base*/, const wchar_t* prompt, ads_point result) {
    return vqed::AskPoint(prompt, result);
}

int acedGetCorner(const ads_point /*base*/, const wchar_t* prompt, ads_point result) {
    return vqed::AskPoint(prompt, result);
}

int acedGetReal(const wchar_t* prompt, ads_real* result) {
    return vqed::RunPrompt(
        prompt, L"Requires numeric value.", vqed::TakeInputRules(),
        [&](const Answer& answer, int& code) {
            // Holds the value of a numeric answer; for a text answer ParseReal overwrites it.
            double value = answer.real;
            if (answer.kind != AnswerKind::kReal &&
                !(answer.kind == AnswerKind::kText && vqed::ParseReal(answer.text, value))) {
                return false;
            }
            if (result != nullptr) *result = value;
            code = RTNORM;
            return true;
        });
}

int acedGetString(int /*allowSpaces*/, const wchar_t* prompt, wchar_t* result, std::size_t length) {
    // The returned rules are dropped on purpose. If they were not taken, they would stay waiting
    // and apply to the prompt after this one.
    vqed::TakeInputRules();  // keywords do not apply to plain text
    return vqed::RunPrompt(
        prompt, L"Requires text.", vqed::InputRules(), [&](const Answer& answer, int& code) {
            switch (answer.kind) {
                case AnswerKind::kText:
                    // A missing or short buffer also ends the prompt: the answer is used up and
                    // the code tells the caller.
                    code = vqed::CopyText(answer.text, result, length);
                    return true;
                case AnswerKind::kReal:
                    // The number is written with six decimals, so 2.5 becomes "2.500000".
                    code = vqed::CopyText(std::to_wstring(answer.real), result, length);
                    return true;
                case AnswerKind::kEnter:
                    // Enter is a valid answer here and gives an empty string with RTNORM.
                    code = vqed::CopyText(L"", result, length);
                    return true;
                default:
                    return false;
            }
        });
}

int acedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result) {
    // No length is known in this form, so the caller's buffer must hold kAcedInputBufferLength
    // characters.
    return acedGetString(allowSpaces, prompt, result, kAcedInputBufferLength);
}

int acedGetInput(wchar_t* result, std::size_t length) {
    // Fails until text has been stored. Reading does not clear the text, so it can be fetched
    // again, for instance with a larger buffer after a truncation.
    if (!vqed::g_hasLastInput) return RTERROR;
    return vqed::CopyText(vqed::g_lastInput, result, length);
}

int acedGetInput(wchar_t* result) { return acedGetInput(result, kAcedInputBufferLength); }

int acedEntSel(const wchar_t* prompt, ads_name entity, ads_point pickPoint) {
    return vqed::RunPrompt(prompt, L"Invalid selection.", vqed::TakeInputRules(),
                           [&](const Answer& answer, int& code) {
                               AcDbObjectId picked;
                               if (answer.kind == AnswerKind::kPoint) {
                                   // The picked point is in UCS coordinates and the search works
                                   // in world coordinates, so it is converted first.
                                   picked = vqed::EntityAt(vqed::UcsPointToWorld(answer.point));
                               } else if (answer.kind == AnswerKind::kEntity) {
                                   picked = answer.entity;
                               } else {
                                   return false;
                               }
                               // Nothing under the pick box, or nothing there any more.
                               if (!picked.isValid() || picked.isErased()) {
                                   // A miss ends the prompt with RTERROR instead of asking again,
                                   // and leaves both output arguments untouched.
                                   code = RTERROR;
                                   return true;
                               }
                               if (entity != nullptr) acdbGetAdsName(entity, picked);
                               // The point goes back as it was answered, without the conversion to
                               // world coordinates. Unlike the point prompts, this one does not
                               // set the last point.
                               if (pickPoint != nullptr) vqed::CopyPoint(answer.point, pickPoint);
                               code = RTNORM;
                               return true;
                           });
}
