/*
 * Caches this machine's host name and probes process ids, so that a leftover temporary file can be
 * traced to a dead maker.
 */
#include "host/db/files/ProcessIdentity.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

const std::string& vqdb::ThisHostName() {
    static const std::string name = [] {
        char text[HOST_NAME_MAX + 1] = {};
        return ::gethostname(text, sizeof text - 1) == 0 ? std::string(text) : std::string();
    }();
    return name;
}

bool vqdb::ProcessIsGone(long pid) {
    if (pid <= 0 || pid > INT_MAX) return false;  // no process id: nothing can be said
    // Signal 0 only probes; EPERM means the process runs under another user.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
