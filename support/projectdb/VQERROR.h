#pragma once
// The kernel base library's error recorder: messages kept under a number, in order, for
// whoever wants to read them (there is no log file).

#include <vector>

#include "host/mfc/CString.h"

namespace VQERROR {

struct ErrorRecord {
    CString message;
    int code;
};

void PrintInfo(const CString& message, int code);

// Every message recorded since the last clear, in order.
const std::vector<ErrorRecord>& RecordedErrors();
void ClearRecordedErrors();

}  // namespace VQERROR
