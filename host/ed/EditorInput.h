#pragma once
// The editor's prompts. Each shows its prompt (recorded in the transcript) and takes its
// answer from the input script (InputScript.h). Result codes: RTNORM an answer, RTNONE
// Enter or a right click, RTCAN Esc or no answer left, RTKWORD typed text that
// acedInitGet allowed (read it with acedGetInput), RTERROR a pick that found nothing.
// Points are in the current UCS.

#include <cstddef>
#include <string>

#include "host/db/core/resbuf.h"

// Bits of acedInitGet.
enum {
    RSG_NONULL = 1,   // Enter is not accepted
    RSG_OTHER = 128,  // arbitrary keyboard input is accepted (RTKWORD)
};

// The number of characters, terminator included, that the one-buffer forms of
// acedGetString and acedGetInput write at most: the host's documented buffer size.
constexpr std::size_t kAcedInputBufferLength = 133;

// Sets the input rules of the next prompt only: flag bits and keywords separated by spaces
// (a typed keyword, compared without regard to case, gives RTKWORD).
int acedInitGet(int flags, const wchar_t* keywords);
int acedGetPoint(const ads_point base, const wchar_t* prompt, ads_point result);
int acedGetCorner(const ads_point base, const wchar_t* prompt, ads_point result);
int acedGetReal(const wchar_t* prompt, ads_real* result);
// Typed text; Enter gives RTNORM with an empty text. Longer text is cut to fit the buffer
// and gives RTINPUTTRUNCATED.
int acedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result, std::size_t length);
int acedGetString(int allowSpaces, const wchar_t* prompt, wchar_t* result);
// The keyword or text typed at the last prompt that gave RTKWORD; RTERROR when there is none.
int acedGetInput(wchar_t* result, std::size_t length);
int acedGetInput(wchar_t* result);
// A pick of one entity: its name and the pick point. A click on empty space gives RTERROR.
int acedEntSel(const wchar_t* prompt, ads_name entity, ads_point pickPoint);

namespace vqed {

// Rules set by acedInitGet for the next prompt, taken (and cleared) by that prompt.
struct InputRules {
    int flags = 0;
    std::wstring keywords;
};
InputRules TakeInputRules();

// The text a prompt answers with RTKWORD, when `typed` is allowed by `rules`: the matching
// keyword, or the text itself under RSG_OTHER. False when the text is not allowed.
bool AcceptTypedText(const InputRules& rules, const std::wstring& typed, std::wstring& accepted);
// Remembers the text for acedGetInput.
void SetLastInput(const std::wstring& text);
// No rules for the next prompt and no typed text remembered.
void ResetPromptState();

}  // namespace vqed
