/*
 * Keeps records in one static vector; the reference from RecordedErrors shows later additions and
 * clears, so copy what must outlast them.
 */
#include "support/projectdb/VQERROR.h"

namespace VQERROR {

namespace {

std::vector<ErrorRecord>& Records() {
    static std::vector<ErrorRecord> records;
    return records;
}

}  // namespace

void PrintInfo(const CString& message, int code) { Records().push_back({message, code}); }

const std::vector<ErrorRecord>& RecordedErrors() { return Records(); }

void ClearRecordedErrors() { Records().clear(); }

}  // namespace VQERROR
