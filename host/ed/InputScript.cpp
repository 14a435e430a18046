#include "host/ed/InputScript.h"

#include <deque>

#include "host/ed/Transcript.h"
#include "host/mfc/Utf8.h"

namespace vqed {
namespace {

std::deque<Answer>& Queue() {
    static std::deque<Answer> queue;
    return queue;
}

int g_rightClicks = 0;

void Push(AnswerKind kind) {
    Answer answer;
    answer.kind = kind;
    Queue().push_back(answer);
}

}  // namespace

void QueuePoint(const AcGePoint3d& point) {
    Push(AnswerKind::kPoint);
    Queue().back().point = point;
}

void QueueEntity(AcDbObjectId entity, const AcGePoint3d& pickPoint) {
    Push(AnswerKind::kEntity);
    Queue().back().entity = entity;
    Queue().back().point = pickPoint;
}

void QueueWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    Push(AnswerKind::kWindow);
    Queue().back().point = corner1;
    Queue().back().corner = corner2;
}

void QueueReal(double value) {
    Push(AnswerKind::kReal);
    Queue().back().real = value;
}

void QueueText(const std::wstring& text) {
    Push(AnswerKind::kText);
    Queue().back().text = text;
}

void QueueCancel() { Push(AnswerKind::kCancel); }
void QueueEnter() { Push(AnswerKind::kEnter); }
void QueueRightClick() { Push(AnswerKind::kRightClick); }

void QueueFailure(const std::wstring& message) {
    Push(AnswerKind::kFailure);
    Queue().back().text = message;
}

void QueueCursor(const AcGePoint3d& point) {
    Push(AnswerKind::kCursor);
    Queue().back().point = point;
}

void QueueAnswer(const Answer& answer) { Queue().push_back(answer); }

void ClearInput() {
    Queue().clear();
    g_rightClicks = 0;
}

std::size_t PendingAnswers() { return Queue().size(); }

bool TakeAnswer(Answer& answer) {
    if (Queue().empty()) return false;
    answer = Queue().front();
    Queue().pop_front();
    if (answer.kind == AnswerKind::kFailure) throw ScriptedFailure(vqmfc::WideToUtf8(answer.text));
    if (answer.kind == AnswerKind::kRightClick) ++g_rightClicks;
    return true;
}

const Answer* PeekAnswer() { return Queue().empty() ? nullptr : &Queue().front(); }

int RightClickCount() { return g_rightClicks; }

void ShowPrompt(const wchar_t* prompt) {
    RecordShown({ShownKind::kPrompt, prompt != nullptr ? prompt : L"", L"", 0});
}

}  // namespace vqed
