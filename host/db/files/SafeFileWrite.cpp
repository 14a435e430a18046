#include "host/db/files/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/mfc/Utf8.h"

namespace {

// What failed and the system's reason; the caller names the file.
CString SystemFailure(const std::string& doing) {
    return CString::FromUtf8(doing + ": " + std::strerror(errno));
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The mode a new file gets from the process's umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A byte copy, for file systems without hard links.
bool CopyFile(const std::string& from, const std::string& to) {
    std::vector<std::uint8_t> bytes;
    CString ignored;
    if (vqdb::ReadWholeFile(from, bytes, ignored) != Acad::eOk) return false;
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    return ::close(fd) == 0 && written;
}

}  // namespace

std::string vqdb::FileSystemPath(const wchar_t* path) {
    std::string utf8 = vqmfc::WideToUtf8(path ? path : L"");
    for (char& ch : utf8) {
        if (ch == '\\') ch = '/';
    }
    return utf8;
}

std::string vqdb::BackupPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0 &&
                              (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

Acad::ErrorStatus vqdb::ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                      CString& message) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT;
        message = SystemFailure("cannot open");
        return missing ? Acad::eFileNotFound : Acad::eFileAccessErr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        message = SystemFailure("cannot read");
        return Acad::eFileAccessErr;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    const int readErrno = errno;
    ::close(fd);
    if (done != bytes.size()) {
        errno = readErrno;
        message = SystemFailure("cannot read");
        bytes.clear();
        return Acad::eFileAccessErr;
    }
    return Acad::eOk;
}

Acad::ErrorStatus vqdb::WriteFileSafely(const std::string& path,
                                        const std::vector<std::uint8_t>& bytes, bool keepBackup,
                                        CString& message) {
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        message = SystemFailure("cannot create a temporary file in its folder");
        return Acad::eFileAccessErr;
    }
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    ::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode());
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        message = SystemFailure("cannot write " + temporary);
        ::unlink(temporary.c_str());
        return Acad::eFileAccessErr;
    }
    if (keepBackup && exists) {
        // The old file stays in place until the rename below replaces it.
        const std::string backup = BackupPath(path);
        ::unlink(backup.c_str());
        if (::link(path.c_str(), backup.c_str()) != 0 && !CopyFile(path, backup)) {
            message = SystemFailure("cannot keep a backup as " + backup);
            ::unlink(temporary.c_str());
            return Acad::eFileAccessErr;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        message = SystemFailure("cannot replace it");
        ::unlink(temporary.c_str());
        return Acad::eFileAccessErr;
    }
    return Acad::eOk;
}
