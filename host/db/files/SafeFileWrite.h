#pragma once
// Whole-file reading and writing of users' files. A write never destroys the previous
// file: the bytes go to a temporary file in the target's folder, are synced to the disk,
// and the temporary file then replaces the old file in one rename, after which the folder
// is synced too. A write follows symbolic links to the file they name, refuses a target
// that is no regular file (a device, a folder, a socket) or that is read-only, and removes
// the temporary files that earlier writes of the same name left when their process died.

#include <cstdint>
#include <string>
#include <string_view>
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

// The file that a write to `path` replaces: `path` with its symbolic links followed. False,
// with the reason, for a link that loops or cannot be read.
bool WriteTarget(const std::string& path, std::string& target, CString& message);
// True when both paths name one existing file (the same device and inode), whatever their
// spelling or links.
bool SameFile(const std::string& first, const std::string& second);

// False, with the reason, when WriteFileSafely would refuse to replace what `path` names:
// something other than a regular file, or a read-only file.
bool MayWrite(const std::string& path, CString& message);

// With keepBackup, an existing file is kept under BackupPath of its target (replacing an
// older backup). On failure the file is as it was and `message` says what failed and why
// (the caller names the file).
Acad::ErrorStatus WriteFileSafely(const std::string& path, std::string_view bytes, bool keepBackup,
                                  CString& message);
inline Acad::ErrorStatus WriteFileSafely(const std::string& path,
                                         const std::vector<std::uint8_t>& bytes, bool keepBackup,
                                         CString& message) {
    return WriteFileSafely(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        keepBackup, message);
}

// The name prefix of the temporary files that writes of `path` make ("plan.dwg.tmp-").
std::string TemporaryPrefix(const std::string& path);

}  // namespace vqdb
