/*
 * Replaces users' files through a temporary file and one rename, and reads whole files into
 * memory. WriteFileSafely resolves symbolic links with WriteTarget, lets MayReplace refuse
 * unsuitable targets and clears leftovers of dead processes; then it writes, syncs, backs up,
 * renames and syncs the folder, in that order. Until the rename the target's name still leads to
 * the old bytes, so a failure before it has just the temporary file to remove. Test hooks reach
 * into this path through globals: a watcher told of save steps, and a counter and error number
 * that make write calls fail.
 */
#include "host/db/files/SafeFileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "host/db/core/DbTestHooks.h"
#include "host/db/files/ProcessIdentity.h"
#include "host/mfc/Utf8.h"

namespace {

// Bytes per write call, so that a failing disk is met part-way through a large file.
constexpr std::size_t kWriteChunk = 64 * 1024;
// Links followed before a chain counts as a loop, as the kernel counts.
constexpr int kMaxLinks = 40;

std::function<void(vqdb::testhooks::SaveStep)> g_stepWatcher;
// Counts down to the write call that is to fail; at 0 writes go to the system undisturbed.
int g_writesUntilFailure = 0;
int g_writeFailure = 0;

void Reached(vqdb::testhooks::SaveStep step) {
    if (g_stepWatcher) g_stepWatcher(step);
}

// What failed and the system's reason (errno); the caller names the file.
CString SystemFailure(const std::string& doing, int error = errno) {
    return CString::FromUtf8(doing + ": " + std::strerror(error));
}

// Lets tests make a write fail. With the counter at 3, two calls pass, the third brings it to 0
// and fails, and setting it back to 1 makes the next call fail the same way.
ssize_t WriteCall(int fd, const char* data, std::size_t size) {
    if (g_writesUntilFailure > 0 && --g_writesUntilFailure == 0) {
        g_writesUntilFailure = 1;  // and every later one
        errno = g_writeFailure;
        return -1;
    }
    return ::write(fd, data, size);
}

// The system may take fewer bytes than offered, so each pass drops just what was accepted and
// offers the rest. 150,000 bytes go as 65,536, 65,536 and 18,928 when no call is cut short. An
// interrupted call is tried again. On false, errno holds the reason for the caller's message.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = WriteCall(fd, bytes.data(), std::min(bytes.size(), kWriteChunk));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        Reached(vqdb::testhooks::SaveStep::kPartWritten);
    }
    return true;
}

// The mode a new file gets from the process's umask.
mode_t NewFileMode() {
    // The umask can be read only by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A bare name lies in ".", and a file directly under the root gives "/" instead of an empty
// string.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISFIFO(mode)) return "a pipe";
    return "not a regular file";
}

// Read-only by its permission bits (which bind root too here) or for this process.
bool IsReadOnly(const std::string& path, const struct stat& info) {
    return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Writes `bytes` as a new file made exclusively at `to` (for the backup copy).
bool WriteNewFile(const std::string& to, std::string_view bytes, mode_t mode) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // A sync follows only a complete write. The close comes first in the next expression so that
    // it runs after a failed write too.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// A byte copy, for file systems without hard links.
bool CopyFile(const std::string& from, const std::string& to, mode_t mode) {
    std::vector<std::uint8_t> bytes;
    CString ignored;
    if (vqdb::ReadWholeFile(from, bytes, ignored) != Acad::eOk) return false;
    return WriteNewFile(
        to, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

// The process that made a temporary file named PREFIX + "HOST-PID-XXXXXX", when it ran on
// this machine; 0 for any other name.
long MakerOnThisHost(const std::string& name, const std::string& prefix) {
    // The name is taken apart from the right, so a host name may itself hold dashes. In
    // "my-box-4711-a1B2c3" the last dash is at 11 and the one before it at 6: characters 0 to 5
    // must equal the host name, and 7 to 10 are the process id.
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string rest = name.substr(prefix.size());
    const std::size_t random = rest.rfind('-');
    if (random == std::string::npos || random == 0) return 0;
    const std::size_t pidStart = rest.rfind('-', random - 1);
    if (pidStart == std::string::npos || rest.compare(0, pidStart, vqdb::ThisHostName()) != 0)
        return 0;
    long pid = 0;
    const char* first = rest.data() + pidStart + 1;
    const char* last = rest.data() + random;
    const auto [stop, error] = std::from_chars(first, last, pid);
    // The number must fill its whole field: "47x1" stops early and gives 0, which leaves the file
    // alone.
    return error == std::errc() && stop == last ? pid : 0;
}

// Removes the temporary files of earlier writes of `target` whose process has died.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = vqdb::TemporaryPrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const long maker = MakerOnThisHost(entry->d_name, prefix);
        // A file whose maker still runs may be a write in progress, and a process id from another
        // host says nothing here; both stay.
        if (maker != 0 && vqdb::ProcessIsGone(maker)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// Syncs the folder, so that a rename in it survives a power loss. File systems that cannot
// sync a folder say so with EINVAL; there is nothing more to do on them.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // close may change errno, so the sync's own reason is put back for the caller's message.
    const int syncErrno = errno;
    ::close(fd);
    errno = syncErrno;
    return synced;
}

// Refuses a target that exists but is no regular file or is read-only, and a backup name
// that holds something other than a regular file.
bool MayReplace(const std::string& target, bool keepBackup, bool& exists, struct stat& old,
                CString& message) {
    // lstat looks at the name itself, as WriteTarget has already followed the links. Only ENOENT
    // counts as a new file; after any other error it is unknown what stands there, so the write is
    // refused.
    exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        message = SystemFailure("cannot look at " + target);
        return false;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        message = CString::FromUtf8(target + " is " + KindOf(old.st_mode) +
                                    ", which a save does not replace");
        return false;
    }
    if (exists && IsReadOnly(target, old)) {
        message = CString::FromUtf8(target + " is read-only; it is not replaced");
        return false;
    }
    struct stat backup {};
    const std::string backupPath = vqdb::BackupPath(target);
    // KeepBackup unlinks what bears the backup name, so the name is checked here, before anything
    // is written.
    if (keepBackup && exists && ::lstat(backupPath.c_str(), &backup) == 0 &&
        !S_ISREG(backup.st_mode)) {
        message = CString::FromUtf8("the backup name " + backupPath + " is " +
                                    KindOf(backup.st_mode) + ", which a save does not replace");
        return false;
    }
    return true;
}

// Keeps the old file under its backup name; it stays in place until the rename replaces it.
bool KeepBackup(const std::string& target, mode_t mode, CString& message) {
    const std::string backup = vqdb::BackupPath(target);
    // The name must be free first: link and the exclusive open in WriteNewFile both fail on an
    // existing one. ENOENT just means there was no older backup.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        message = SystemFailure("cannot remove the old backup " + backup);
        return false;
    }
    // A hard link gives the old file a second name without moving it. The later rename takes over
    // the target's name alone, and the old bytes live on under the backup name.
    if (::link(target.c_str(), backup.c_str()) != 0 && !CopyFile(target, backup, mode)) {
        message = SystemFailure("cannot keep a backup as " + backup);
        return false;
    }
    return true;
}

}  // namespace

std::string vqdb::FileSystemPath(const wchar_t* path) {
    std::string utf8 = vqmfc::WideToUtf8(path ? path : L"");
    for (char& ch : utf8) {
        // In UTF-8 the bytes of a multi-byte character are 0x80 or above, so a byte equal to a
        // backslash is a real one.
        if (ch == '\\') ch = '/';
    }
    return utf8;
}

std::string vqdb::BackupPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // The dot must belong to the last component and not begin it: "/a.b/plan" becomes
    // "/a.b/plan.bak", and "/a/.cfg" becomes "/a/.cfg.bak".
    const bool hasExtension =
        dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

std::string vqdb::TemporaryPrefix(const std::string& path) { return NameOf(path) + ".tmp-"; }

Acad::ErrorStatus vqdb::ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                      CString& message) {
    bytes.clear();
    // Without waiting: opening a pipe would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Noted before the message is built, since that work may change errno.
        const bool missing = errno == ENOENT;
        message = SystemFailure("cannot open");
        return missing ? Acad::eFileNotFound : Acad::eFileAccessErr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        message = CString::FromUtf8(std::string("cannot read: it is ") + KindOf(info.st_mode));
        return Acad::eFileAccessErr;
    }
    // The size is fixed here. Bytes appended later are not read, and a file that shrinks meanwhile
    // ends the loop early and counts as a failure, with `bytes` emptied.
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
        message = SystemFailure("cannot read", readErrno);
        bytes.clear();
        return Acad::eFileAccessErr;
    }
    return Acad::eOk;
}

bool vqdb::WriteTarget(const std::string& path, std::string& target, CString& message) {
    target = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info {};
        // A name that does not exist also ends the search with success, so writing through a
        // dangling link creates the file it points to.
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(target.c_str(), text, sizeof text);
        // readlink cuts a long text without notice, so a completely filled buffer is treated as
        // too long.
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) {
            message = SystemFailure("cannot read the symbolic link " + target,
                                    length < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        const std::string linked(text, static_cast<std::size_t>(length));
        // A relative link counts from the folder of the link itself: "/a/link" holding "../b/x"
        // gives "/a/../b/x".
        target = linked[0] == '/' ? linked : FolderOf(target) + "/" + linked;
    }
    message = SystemFailure("cannot follow the symbolic links of " + path, ELOOP);
    return false;
}

bool vqdb::SameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool vqdb::MayWrite(const std::string& path, CString& message) {
    std::string target;
    bool exists = false;
    struct stat old {};
    // keepBackup is passed as false, so the backup name is not looked at; a write that keeps a
    // backup can still be refused because of it.
    return WriteTarget(path, target, message) && MayReplace(target, false, exists, old, message);
}

Acad::ErrorStatus vqdb::WriteFileSafely(const std::string& path, std::string_view bytes,
                                        bool keepBackup, CString& message) {
    std::string target;
    if (!WriteTarget(path, target, message)) return Acad::eFileAccessErr;
    bool exists = false;
    struct stat old {};
    if (!MayReplace(target, keepBackup, exists, old, message)) return Acad::eFileAccessErr;
    RemoveStaleTemporaries(target);

    // The file lies in the target's own folder because rename cannot cross file systems.
    // MakerOnThisHost later reads the host name and process id back out of this name, so the two
    // must change together.
    std::string temporary = FolderOf(target) + "/" + TemporaryPrefix(target) + ThisHostName() +
                            "-" + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        message = SystemFailure("cannot create a temporary file in " + FolderOf(target));
        return Acad::eFileAccessErr;
    }
    Reached(testhooks::SaveStep::kTemporaryCreated);
    // mkostemp makes the file with mode 0600. A replacement takes over the old file's permission
    // bits, without the file type bits.
    const mode_t mode = exists ? (old.st_mode & 07777) : NewFileMode();
    ::fchmod(fd, mode);
    const bool written = WriteAll(fd, bytes);
    // The bytes must be on the disk before the rename; otherwise a power loss could leave the
    // target's name on an incomplete file.
    const bool synced = written && ::fsync(fd) == 0;
    const int writeErrno = errno;
    if (::close(fd) != 0 || !synced) {
        message = SystemFailure(written ? "cannot sync " + temporary : "cannot write " + temporary,
                                synced ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return Acad::eFileAccessErr;
    }
    Reached(testhooks::SaveStep::kTemporarySynced);
    // The backup waits until the new bytes are synced, so a full disk during the main write costs
    // neither the old file nor its older backup.
    if (keepBackup && exists && !KeepBackup(target, mode, message)) {
        ::unlink(temporary.c_str());
        return Acad::eFileAccessErr;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        message = SystemFailure("cannot replace " + target);
        ::unlink(temporary.c_str());
        return Acad::eFileAccessErr;
    }
    Reached(testhooks::SaveStep::kReplaced);
    if (!SyncFolder(FolderOf(target))) {
        message = SystemFailure("the new file is in place but its folder cannot be synced");
        return Acad::eFileAccessErr;
    }
    return Acad::eOk;
}

void vqdb::testhooks::WatchSaveSteps(std::function<void(SaveStep)> watcher) {
    g_stepWatcher = std::move(watcher);
}

void vqdb::testhooks::FailFileWritesFrom(int nth, int error) {
    // Counted from 1, with 0 turning failures off. Backup copies made by CopyFile pass through the
    // same counter.
    g_writesUntilFailure = nth;
    g_writeFailure = error;
}
