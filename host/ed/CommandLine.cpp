/*
 * Writes each command-line print, alert and message box to the transcript and returns at once,
 * without waiting for a person.
 */
#include "host/ed/CommandLine.h"

#include <cstdarg>

#include "host/ed/Transcript.h"
#include "host/mfc/WideFormat.h"
#include "host/rx/adscodes.h"

namespace {

// A std::wstring must not be built from a null pointer, so null becomes empty text first.
std::wstring OrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

}  // namespace

int acutPrintf(const wchar_t* format, ...) {
    // A null format prints nothing and leaves no entry in the transcript.
    if (format == nullptr) return 0;
    va_list args;
    va_start(args, format);
    std::wstring text = vqmfc::FormatWideV(format, args);
    va_end(args);
    vqed::RecordShown({vqed::ShownKind::kPrint, text, L"", 0});
    return static_cast<int>(text.size());
}

int acedAlert(const wchar_t* text) {
    vqed::RecordShown({vqed::ShownKind::kAlert, OrEmpty(text), L"", 0});
    return RTNORM;
}

namespace vqed {

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, unsigned style) {
    RecordShown({ShownKind::kMessageBox, OrEmpty(text), OrEmpty(caption), style});
    return 1;
}

}  // namespace vqed
