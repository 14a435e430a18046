// Reads arbitrary bytes as an input script written as text: it is either read whole, with
// every answer of a known kind and finite coordinates, or refused with a message.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/ed/InputScriptText.h"
#include "host/mfc/Utf8.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool Finite(const AcGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text =
        vqmfc::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<vqed::Answer> answers;
    std::wstring error;
    if (!vqed::ParseScriptText(text, answers, error)) {
        Check(!error.empty());
        Check(answers.empty());
        return 0;
    }
    for (const vqed::Answer& answer : answers) {
        Check(Finite(answer.point) && Finite(answer.corner) && std::isfinite(answer.real));
        Check(answer.kind != vqed::AnswerKind::kFailure &&
              answer.kind != vqed::AnswerKind::kEntity);
    }
    return 0;
}
