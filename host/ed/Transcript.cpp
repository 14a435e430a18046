/*
 * Keeps one process-wide list of shown entries, which RecordShown appends to and the query
 * functions filter by kind. The echo flag sits outside that list, so ClearTranscript leaves it as
 * it was, and an entry reaches standard output only if the flag is on when it is recorded.
 */
#include "host/ed/Transcript.h"

#include <cstdio>

#include "host/mfc/Utf8.h"

namespace vqed {
namespace {

std::vector<Shown>& Entries() {
    static std::vector<Shown> entries;
    return entries;
}

bool g_echo = false;

void Echo(const Shown& entry) {
    std::string text = vqmfc::WideToUtf8(entry.text);
    switch (entry.kind) {
        case ShownKind::kPrint:
        case ShownKind::kPrompt:
            std::fputs(text.c_str(), stdout);
            break;
        case ShownKind::kAlert:
            std::printf("\n[alert] %s\n", text.c_str());
            break;
        case ShownKind::kMessageBox:
            std::printf("\n[message box: %s] %s\n", vqmfc::WideToUtf8(entry.caption).c_str(),
                        text.c_str());
            break;
    }
    // Prompts often end without a newline, so the flush is what makes them appear before the
    // program waits for input.
    std::fflush(stdout);
}

}  // namespace

const std::vector<Shown>& Transcript() { return Entries(); }

void ClearTranscript() { Entries().clear(); }

void RecordShown(const Shown& entry) {
    Entries().push_back(entry);
    if (g_echo) Echo(entry);
}

std::vector<std::wstring> ShownTexts(ShownKind kind) {
    std::vector<std::wstring> texts;
    for (const Shown& entry : Entries()) {
        if (entry.kind == kind) texts.push_back(entry.text);
    }
    return texts;
}

std::wstring CommandLineText() {
    std::wstring text;
    for (const Shown& entry : Entries()) {
        if (entry.kind == ShownKind::kPrint) text += entry.text;
    }
    return text;
}

void SetEcho(bool on) { g_echo = on; }
bool EchoIsOn() { return g_echo; }

}  // namespace vqed
