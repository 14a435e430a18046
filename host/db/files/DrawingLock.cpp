#include "host/db/files/DrawingLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "host/db/files/ProcessIdentity.h"
#include "host/db/files/SafeFileWrite.h"
#include "host/mfc/Utf8.h"

namespace {

// Tries to take a lock file that another process is letting go of at the same moment.
constexpr int kTakeAttempts = 8;

// The lock files this process holds, with their descriptor and number of holders. A child
// made by fork() shares the descriptors but is another process, so it holds none of them.
struct HeldLock {
    int fd = -1;
    int holders = 0;
    pid_t owner = 0;
};
std::map<std::string, HeldLock>& HeldLocks() {
    static std::map<std::string, HeldLock> locks;
    return locks;
}

HeldLock* HeldHere(const std::string& lockFile) {
    auto it = HeldLocks().find(lockFile);
    return it != HeldLocks().end() && it->second.owner == ::getpid() ? &it->second : nullptr;
}

// Who holds a lock, by what its file says.
std::string HolderText(int fd, const std::string& drawing) {
    char text[256] = {};
    const ssize_t got = ::pread(fd, text, sizeof text, 0);
    return vqdb::DrawingLock::HolderOf(
        std::string_view(text, got > 0 ? static_cast<std::size_t>(got) : 0), drawing);
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A host name as lock files write it: letters, digits, '.', '-' and '_'.
bool IsHostName(std::string_view text) {
    return !text.empty() && text.size() <= 255 &&
           text.find_first_not_of(
               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
               "0123456789.-_") == std::string_view::npos;
}

bool StillNamesFile(int fd, const std::string& lockFile) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string Target(const std::string& path) {
    std::string target;
    CString ignored;
    return vqdb::WriteTarget(path, target, ignored) ? target : path;
}

}  // namespace

std::string vqdb::DrawingLock::HolderOf(std::string_view lockText, const std::string& drawing) {
    if (!lockText.empty() && lockText.back() == '\n') lockText.remove_suffix(1);
    const std::size_t blank = lockText.find(' ');
    if (blank == std::string_view::npos || !IsDigits(lockText.substr(0, blank)) ||
        !IsHostName(lockText.substr(blank + 1))) {
        return drawing + " is in use by another process";
    }
    return drawing + " is in use by process " + std::string(lockText.substr(0, blank)) +
           " on host " + std::string(lockText.substr(blank + 1));
}

std::string vqdb::DrawingLock::LockFileOf(const std::string& path) {
    return Target(path) + ".lock";
}

std::unique_ptr<vqdb::DrawingLock> vqdb::DrawingLock::Take(const std::string& path,
                                                           std::string& refusal) {
    const std::string lockFile = LockFileOf(path);
    if (HeldLock* held = HeldHere(lockFile)) {
        ++held->holders;
        return std::unique_ptr<DrawingLock>(new DrawingLock(lockFile));
    }
    for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            refusal = "cannot make the lock file " + lockFile + ": " + std::strerror(errno);
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            refusal = HolderText(fd, path);
            ::close(fd);
            return nullptr;
        }
        // The holder before removed the file while this process opened it: try anew.
        if (!StillNamesFile(fd, lockFile)) {
            ::close(fd);
            continue;
        }
        const std::string holder = std::to_string(::getpid()) + " " + ThisHostName() + "\n";
        if (::ftruncate(fd, 0) != 0 ||
            ::pwrite(fd, holder.data(), holder.size(), 0) != static_cast<ssize_t>(holder.size())) {
            refusal = "cannot write the lock file " + lockFile + ": " + std::strerror(errno);
            ::unlink(lockFile.c_str());
            ::close(fd);
            return nullptr;
        }
        HeldLocks()[lockFile] = HeldLock{fd, 1, ::getpid()};
        return std::unique_ptr<DrawingLock>(new DrawingLock(lockFile));
    }
    refusal = path + " is being locked and unlocked by other processes";
    return nullptr;
}

std::string vqdb::DrawingLock::OtherHolder(const std::string& path) {
    const std::string lockFile = LockFileOf(path);
    if (HeldHere(lockFile) != nullptr) return {};
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string holder;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) holder = HolderText(fd, path);
    ::close(fd);
    return holder;
}

vqdb::DrawingLock::~DrawingLock() {
    HeldLock* held = HeldHere(m_lockFile);
    if (held == nullptr || --held->holders > 0) return;
    // Removed while still held, so that no other process takes a file about to go.
    ::unlink(m_lockFile.c_str());
    ::close(held->fd);
    HeldLocks().erase(m_lockFile);
}
