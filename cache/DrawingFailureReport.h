#pragma once
// How the floor drawing cache tells of a drawing file it could not read or save: the
// message is recorded under kDrawingFailureCode and shown in a message box.

#include "host/mfc/CString.h"
#include "host/rx/AcadErrorStatus.h"

namespace VqCache {

constexpr int kDrawingFailureCode = 10000;

// `format` takes the drawing's path (%s) and the status number (%d).
// A non-empty `reason` is added after the message, following a "：".
void ReportDrawingFailure(const wchar_t* format, const CString& path, Acad::ErrorStatus status,
                          const CString& reason = CString());
// Records and shows a finished message.
void ReportDrawingMessage(const CString& message);

}  // namespace VqCache
