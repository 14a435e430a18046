#include "host/ed/AcApDocument.h"

#include <sys/stat.h>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/files/DrawingLock.h"
#include "host/db/files/SafeFileWrite.h"
#include "host/ed/CommandLine.h"
#include "host/mfc/Utf8.h"

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, const std::wstring& fileName)
    : m_database(std::move(database)),
      m_fileName(fileName),
      m_transactions(std::make_unique<AcTransactionManager>()) {
    lockFile();
}

AcApDocument::~AcApDocument() = default;

void AcApDocument::setFileName(const std::wstring& fileName) {
    m_fileName = fileName;
    lockFile();
}

void AcApDocument::lockFile() {
    m_lock.reset();
    m_readOnly = false;
    const std::string path = vqdb::FileSystemPath(m_fileName.c_str());
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    std::string refusal;
    m_lock = vqdb::DrawingLock::Take(path, refusal);
    // A folder where no lock file can be made cannot take a save either; only a drawing that
    // another process works on makes the document read-only.
    if (m_lock == nullptr && !vqdb::DrawingLock::OtherHolder(path).empty()) {
        m_readOnly = true;
        acutPrintf(L"%ls; opened read-only\n", vqmfc::Utf8ToWide(refusal).c_str());
    }
}
