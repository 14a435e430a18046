#pragma once
// Advisory locks of drawing files, as CAD programs keep them: a lock file beside the
// drawing ("plan.dwg" -> "plan.dwg.lock") that names the holder's process and host, held
// with flock for as long as the holder works on the drawing. The kernel lets go of the
// flock when the holder dies, so a lock file left by a dead process is taken over by the
// next opener. Other processes see a lock that is held and leave the drawing alone; holders
// within one process share the lock.

#include <memory>
#include <string>
#include <string_view>

namespace vqdb {

class DrawingLock {
  public:
    // Takes the lock of the drawing at `path` (a file-system path; symbolic links are
    // followed). Null when another process holds it or the lock file cannot be made;
    // `refusal` then says so ("plan.dwg is in use by process 12 on host tower").
    static std::unique_ptr<DrawingLock> Take(const std::string& path, std::string& refusal);
    // "" when no other process holds the lock of the drawing at `path`; otherwise who does,
    // as in the refusal of Take.
    static std::string OtherHolder(const std::string& path);
    // The lock file of the drawing at `path`.
    static std::string LockFileOf(const std::string& path);
    // Who holds the lock of `drawing`, from the text of its lock file ("PID HOST"), as the
    // refusal of Take says it; text of any other form gives "another process".
    static std::string HolderOf(std::string_view lockText, const std::string& drawing);

    ~DrawingLock();
    DrawingLock(const DrawingLock&) = delete;
    DrawingLock& operator=(const DrawingLock&) = delete;

  private:
    explicit DrawingLock(std::string lockFile) : m_lockFile(std::move(lockFile)) {}
    std::string m_lockFile;
};

}  // namespace vqdb
