/*
 * Builds a failure message and passes each message to the error record first, then to a message
 * box.
 */
#include "cache/DrawingFailureReport.h"

#include "support/logicdata/UIFunction.h"
#include "support/projectdb/VQERROR.h"

void VqCache::ReportDrawingFailure(const wchar_t* format, const CString& path,
                                   Acad::ErrorStatus status, const CString& reason) {
    CString message;
    // Format is variadic, so the arguments must match %s and %d exactly.
    message.Format(format, path.GetString(), static_cast<int>(status));
    if (!reason.IsEmpty()) message += L"：" + reason;
    ReportDrawingMessage(message);
}

void VqCache::ReportDrawingMessage(const CString& message) {
    VQERROR::PrintInfo(message, kDrawingFailureCode);
    UIFunction::VQMessageBox(message, L"", UIFunction::kStyleOk);
}
