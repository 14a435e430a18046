#include "host/ed/InputScriptText.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <sstream>

#include "host/ed/TextCase.h"

namespace vqed {
namespace {

std::wstring Trim(const std::wstring& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::iswspace(text[first])) ++first;
    while (last > first && std::iswspace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool ReadNumber(const std::wstring& text, double& value) {
    if (text.empty() || std::iswspace(text[0])) return false;
    wchar_t* end = nullptr;
    value = std::wcstod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// "X,Y" or "X,Y,Z".
bool ReadPoint(const std::wstring& text, AcGePoint3d& point) {
    double values[3] = {0.0, 0.0, 0.0};
    std::size_t start = 0;
    int count = 0;
    for (;;) {
        const std::size_t comma = text.find(L',', start);
        const std::size_t end = comma == std::wstring::npos ? text.size() : comma;
        if (count == 3 || !ReadNumber(text.substr(start, end - start), values[count])) return false;
        ++count;
        if (comma == std::wstring::npos) break;
        start = comma + 1;
    }
    if (count < 2) return false;
    point.set(values[0], values[1], values[2]);
    return true;
}

// Reads one answer; an empty text when it is fine, else why not.
std::wstring ReadAnswer(const std::wstring& text, Answer& answer) {
    std::wistringstream words(text);
    std::wstring word;
    words >> word;
    word = UpperCase(word);
    std::vector<std::wstring> values;
    for (std::wstring value; words >> value;) values.push_back(value);
    const auto expect = [&](std::size_t count) {
        return values.size() == count ? std::wstring()
                                      : L"\"" + word + L"\" takes " + std::to_wstring(count) +
                                            (count == 1 ? L" value" : L" values");
    };
    if (word == L"TEXT") {
        answer.kind = AnswerKind::kText;
        answer.text = Trim(text.substr(4));  // the answer is trimmed: the word comes first
        return L"";
    }
    if (word == L"ESC" || word == L"ENTER" || word == L"RIGHT") {
        answer.kind = word == L"ESC"     ? AnswerKind::kCancel
                      : word == L"ENTER" ? AnswerKind::kEnter
                                         : AnswerKind::kRightClick;
        return expect(0);
    }
    if (word == L"REAL") {
        answer.kind = AnswerKind::kReal;
        if (!expect(1).empty()) return expect(1);
        return ReadNumber(values[0], answer.real) ? L"" : L"\"" + values[0] + L"\" is no number";
    }
    if (word == L"POINT" || word == L"CURSOR") {
        answer.kind = word == L"POINT" ? AnswerKind::kPoint : AnswerKind::kCursor;
        if (!expect(1).empty()) return expect(1);
        return ReadPoint(values[0], answer.point) ? L"" : L"\"" + values[0] + L"\" is no point";
    }
    if (word == L"WINDOW") {
        answer.kind = AnswerKind::kWindow;
        if (!expect(2).empty()) return expect(2);
        if (!ReadPoint(values[0], answer.point)) return L"\"" + values[0] + L"\" is no point";
        return ReadPoint(values[1], answer.corner) ? L"" : L"\"" + values[1] + L"\" is no point";
    }
    return L"unknown answer \"" + word + L"\"";
}

}  // namespace

bool ParseScriptText(const std::wstring& text, std::vector<Answer>& answers, std::wstring& error) {
    answers.clear();
    std::size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(L";\n", start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring piece = Trim(text.substr(start, end - start));
        start = end + 1;
        if (piece.empty()) continue;
        ++number;
        Answer answer;
        const std::wstring why = ReadAnswer(piece, answer);
        if (!why.empty()) {
            error = L"answer " + std::to_wstring(number) + L" (\"" + piece + L"\"): " + why;
            answers.clear();
            return false;
        }
        answers.push_back(answer);
    }
    return true;
}

bool QueueScriptText(const std::wstring& text, std::wstring& error) {
    std::vector<Answer> answers;
    if (!ParseScriptText(text, answers, error)) return false;
    for (const Answer& answer : answers) QueueAnswer(answer);
    return true;
}

}  // namespace vqed
