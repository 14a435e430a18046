#include "tools/vqcad/DemoManifest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/db/files/SafeFileWrite.h"

namespace vqcad {

namespace {

constexpr const char* kManifestName = ".vqcad-demo";
constexpr const char* kHeading = "# files made by vqcad demo, removed by its next run";

bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name[0] != '#' && name != kManifestName;
}

std::string Reason() { return std::strerror(errno); }

}  // namespace

std::vector<std::string> ListedNames(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string name(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (IsPlainName(name) && name.find('\0') == std::string::npos) names.push_back(name);
    }
    return names;
}

bool DemoManifest::Take(const std::string& folder, std::string& error) {
    m_folder = folder;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot make the folder " + folder + ": " + made.message();
        return false;
    }
    m_folderLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderLock < 0) {
        error = "cannot open the folder " + folder + ": " + Reason();
        return false;
    }
    if (::flock(m_folderLock, LOCK_EX | LOCK_NB) != 0) {
        error = "another vqcad demo is working in " + folder + "; try again when it is done";
        return false;
    }
    std::ifstream list(folder + "/" + kManifestName, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(list)), {});
    for (const std::string& name : ListedNames(text)) {
        const std::string path = folder + "/" + name;
        struct stat info {};
        // Only what is still a regular file: a name since taken by a folder is not ours.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(path.c_str()) != 0) {
            error = "cannot remove " + path + ", made by an earlier demo: " + Reason();
            return false;
        }
    }
    return Save(error);
}

DemoManifest::~DemoManifest() {
    if (m_folderLock >= 0) ::close(m_folderLock);
}

bool DemoManifest::Claim(const std::string& name, std::string& error) {
    const std::string path = m_folder + "/" + name;
    struct stat info {};
    if (!IsPlainName(name) || ::lstat(path.c_str(), &info) == 0) {
        error = m_folder + " already holds " + name +
                ", which the demo did not make; it is "
                "left alone";
        return false;
    }
    m_names.insert(name);
    return Save(error);
}

bool DemoManifest::Save(std::string& error) const {
    std::string text = std::string(kHeading) + "\n";
    for (const std::string& name : m_names) text += name + "\n";
    CString message;
    if (vqdb::WriteFileSafely(m_folder + "/" + kManifestName, text, false, message) == Acad::eOk) {
        return true;
    }
    error = m_folder + "/" + kManifestName + ": " + message.ToUtf8();
    return false;
}

}  // namespace vqcad
