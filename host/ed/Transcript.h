#pragma once
// Everything the host shows a person, in the order it was shown: command-line text, prompts,
// alert boxes and message boxes. Tests read it; vqcad echoes each entry to standard output.

#include <string>
#include <vector>

namespace vqed {

enum class ShownKind { kPrint, kPrompt, kAlert, kMessageBox };

struct Shown {
    ShownKind kind = ShownKind::kPrint;
    std::wstring text;
    std::wstring caption;  // message boxes only
    unsigned style = 0;    // message boxes only
};

const std::vector<Shown>& Transcript();
void ClearTranscript();
void RecordShown(const Shown& entry);

// The texts of every entry of one kind, in order.
std::vector<std::wstring> ShownTexts(ShownKind kind);
// Everything printed on the command line, joined.
std::wstring CommandLineText();

// When on, every entry is also written to standard output as UTF-8 (off by default).
void SetEcho(bool on);
bool EchoIsOn();

}  // namespace vqed
