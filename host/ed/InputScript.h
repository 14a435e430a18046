#pragma once
// The input script: the queue of answers that stands in for the person at the screen.
// Tests and vqcad fill it; every editor prompt takes its answers from the front. A prompt
// that finds the queue empty is answered as if Esc were pressed.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"

namespace vqed {

enum class AnswerKind {
    kPoint,       // a point picked or typed (also a corner)
    kEntity,      // an entity picked, with the point it was picked at
    kWindow,      // a crossing window dragged from `point` to `corner`
    kReal,        // a number typed
    kText,        // text typed
    kCancel,      // Esc
    kEnter,       // Enter: nothing given
    kRightClick,  // the right mouse button, which the host takes as Enter
    kFailure,     // taking this answer throws ScriptedFailure with `text`
    kCursor,      // the cursor moved here during a drag; prompts outside drags skip it
};

struct Answer {
    AnswerKind kind = AnswerKind::kCancel;
    AcGePoint3d point;
    AcGePoint3d corner;
    AcDbObjectId entity;
    double real = 0.0;
    std::wstring text;
};

// Thrown when a kFailure answer is taken, so that callers' exception paths can be driven.
class ScriptedFailure : public std::runtime_error {
  public:
    explicit ScriptedFailure(const std::string& message) : std::runtime_error(message) {}
};

void QueuePoint(const AcGePoint3d& point);
void QueueEntity(AcDbObjectId entity, const AcGePoint3d& pickPoint);
void QueueWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
void QueueReal(double value);
void QueueText(const std::wstring& text);
void QueueCancel();
void QueueEnter();
void QueueRightClick();
void QueueFailure(const std::wstring& message);
void QueueCursor(const AcGePoint3d& point);
void QueueAnswer(const Answer& answer);

void ClearInput();
std::size_t PendingAnswers();

// Takes the front answer. False when the queue is empty. A kFailure answer is removed and
// then thrown; a kRightClick answer is counted.
bool TakeAnswer(Answer& answer);
// The front answer without taking it, or null.
const Answer* PeekAnswer();

// How many right clicks were taken so far (the host's right-button watch).
int RightClickCount();

// Shows a prompt on the command line and records it.
void ShowPrompt(const wchar_t* prompt);

}  // namespace vqed
