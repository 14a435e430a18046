#pragma once
// Who this process is, as locks and temporary files name it, and whether a process named
// so is still running.

#include <string>

namespace vqdb {

// This machine's host name ("" when the system gives none).
const std::string& ThisHostName();
// True when no process with this id runs on this machine.
bool ProcessIsGone(long pid);

}  // namespace vqdb
