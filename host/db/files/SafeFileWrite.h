#pragma once
// Whole-file reading and writing for drawing files. A write never destroys the previous
// file: the bytes go to a temporary file in the same folder, which then replaces the old
// file in one rename.

#include <cstdint>
#include <string>
#include <vector>

#include "host/mfc/CString.h"
#include "host/rx/AcadErrorStatus.h"

namespace vqdb {

// A path of the host's (either separator) as the file system's UTF-8 path.
std::string FileSystemPath(const wchar_t* path);
// The backup name of a file: its extension replaced by ".bak" ("plan.dwg" -> "plan.bak").
std::string BackupPath(const std::string& path);

Acad::ErrorStatus ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                CString& message);
// With keepBackup, an existing file is kept under BackupPath(path) (replacing an older
// backup). On failure the file is as it was.
Acad::ErrorStatus WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                  bool keepBackup, CString& message);

}  // namespace vqdb
