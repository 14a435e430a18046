/*
 * Wraps an SQLite connection and its statements. Open makes or accepts the file, checks its pages,
 * sets the connection's modes and then makes sure of the schema; the order matters, as those modes
 * cannot be set inside the schema's transaction. Begin, Commit and Rollback keep m_depth in step
 * with SQLite's own transaction state, so that changes can nest. A CStatement reports failures to
 * the database it was made from, where LastError finds the text.
 */
#include "support/projectdb/ProjectDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace VqProject {

namespace {

// The schema of support/projectdb/project.sql, built into the library.
const char kSchemaSql[] =
#include "support/projectdb/ProjectSchema.inc"
    ;

CString Utf8(const std::string& text) { return CString::FromUtf8(text); }

constexpr const char* kHoldsAProject = ": the folder already holds a project; it is left as it is";

// Makes the file, failing when it exists, so that the caller knows that it made it: 0, or
// the error number.
int MakeNewFile(const std::string& path) {
    // O_EXCL makes the test for existence and the creation one step, so of two processes only one
    // is told that it made the file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

// Refuses a file that cannot be a project database before SQLite touches it.
bool MayOpen(const std::string& path, CString& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = Utf8(path + ": cannot look at it: " + std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = Utf8(path + ": not a file");
        return false;
    }
    // SQLite takes an empty file for a new database and would fill it in, so a file found at 0
    // bytes is refused here.
    if (info.st_size == 0) {
        error = Utf8(path +
                     ": the file is empty (0 bytes), so it holds no project; it is left "
                     "as it is");
        return false;
    }
    return true;
}

void RemoveDatabaseFiles(const std::string& path) {
    // The write-ahead log and shared-memory files go with the main file; a missing one is ignored.
    for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((path + suffix).c_str());
}

}  // namespace

std::unique_ptr<CProjectDatabase> CProjectDatabase::Open(const std::string& utf8Path, OpenMode mode,
                                                         CString& error) {
    const int failure = MakeNewFile(utf8Path);
    // Decides later whether a failed opening may delete the file: only one created by this call is
    // removed.
    const bool made = failure == 0;
    if (!made) {
        // An existing file, perhaps one that another process has just made.
        if (failure != EEXIST || mode == OpenMode::kCreateOnly) {
            error = Utf8(utf8Path + (failure == EEXIST ? std::string(kHoldsAProject)
                                                       : std::string(": cannot make it: ") +
                                                             std::strerror(failure)));
            return nullptr;
        }
        if (!MayOpen(utf8Path, error)) return nullptr;
    }
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE, as the file exists by now and SQLite is not to make another if
    // it vanishes.
    const int rc = sqlite3_open_v2(utf8Path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand back a handle even when opening fails, and it has to be closed, so ownership
    // is taken before `rc` is examined.
    std::unique_ptr<CProjectDatabase> db(new CProjectDatabase(handle));
    bool opened = rc == SQLITE_OK;
    if (!opened) {
        db->NoteFailure("cannot open it");
        error = db->LastError();
    } else {
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        opened = db->Check(error) && db->PrepareSchema(error);
    }
    if (opened) return db;
    error = Utf8(utf8Path) + L": " + error;
    db.reset();
    if (made) RemoveDatabaseFiles(utf8Path);
    return nullptr;
}

// sqlite3_close refuses while statements are unfinalized, so a CStatement must end before its
// database. A null handle is ignored.
CProjectDatabase::~CProjectDatabase() { sqlite3_close(m_db); }

CString CProjectDatabase::LastError() const {
    if (!m_lastFailure.IsEmpty()) return m_lastFailure;
    return m_db ? L"the database gave no reason" : L"out of memory";
}

void CProjectDatabase::NoteFailure(const char* doing) const {
    const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_NOMEM;
    m_lastFailure = Utf8(std::string(doing) + ": " +
                         (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(SQLITE_NOMEM)));
    // With no error code SQLite's text would be "not an error", so only the caller's words are
    // kept.
    if (code == SQLITE_OK) m_lastFailure = Utf8(doing);
}

int CProjectDatabase::ChangedRows() const { return sqlite3_changes(m_db); }

bool CProjectDatabase::Execute(const char* sql, const char* doing) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    NoteFailure(doing);
    return false;
}

// A quick check of the file's pages, then WAL mode (which a file keeps once set).
bool CProjectDatabase::Check(CString& error) {
    {
        // The block ends the statement before the switch below: WAL mode cannot be entered while a
        // read is still active.
        CStatement check(*this, "PRAGMA quick_check");
        if (!check.Next()) {
            error = L"it is no project database: " + LastError();
            return false;
        }
        // quick_check yields the single row "ok" for a sound file and otherwise rows of problems,
        // of which the first is reported.
        if (check.Text(0) != L"ok") {
            error = L"the database is damaged: " + check.Text(0);
            return false;
        }
    }
    if (!Execute("PRAGMA journal_mode = WAL", "cannot switch to write-ahead logging")) {
        error = LastError();
        return false;
    }
    if (!Execute("PRAGMA foreign_keys = ON", "cannot turn on foreign keys")) {
        error = LastError();
        return false;
    }
    return true;
}

bool CProjectDatabase::PrepareSchema(CString& error) {
    // In a write transaction, so that two processes opening a new file make its schema once.
    const bool prepared = InTransaction([this, &error] {
        CStatement version(*this, "PRAGMA user_version");
        if (!version.Next()) {
            error = L"it is no project database: " + LastError();
            return false;
        }
        const int found = version.Int(0);
        if (found == kSchemaVersion) return true;
        if (found > kSchemaVersion) {
            error.Format(L"the project database has schema version %d; this program reads %d",
                         found, kSchemaVersion);
            return false;
        }
        // Below the current version only a database without schema entries is accepted, such as a
        // new file, which reads as version 0.
        CStatement tables(*this, "SELECT count(*) FROM sqlite_master");
        if (!tables.Next() || tables.Int(0) != 0) {
            error = L"the file is an SQLite database but not a project database";
            return false;
        }
        if (!Execute(kSchemaSql, "cannot create the tables")) {
            error = LastError();
            return false;
        }
        return true;
    });
    // A failure to begin or commit is not described by the lambda, so the recorded failure is
    // used.
    if (!prepared && error.IsEmpty()) error = LastError();
    return prepared;
}

// The outermost transaction takes the write lock at once (waiting for other writers), so
// that it never fails half-way on a lock; inner ones are savepoints, so that they nest.
bool CProjectDatabase::Begin() {
    // Cleared only at the outermost level, so that starting a nested change keeps a failure noted
    // earlier in the same transaction.
    if (m_depth == 0) m_lastFailure.Empty();
    // One nested change goes: BEGIN, depth 1; SAVEPOINT, depth 2; RELEASE, depth 1; COMMIT, depth
    // 0. The savepoints can share a name because SQLite picks the most recent one.
    const bool begun = m_depth == 0 ? Execute("BEGIN IMMEDIATE", "cannot start a transaction")
                                    : Execute("SAVEPOINT vq_change", "cannot start a savepoint");
    if (begun) ++m_depth;
    return begun;
}

bool CProjectDatabase::Commit() {
    const bool outermost = m_depth == 1;
    if (sqlite3_get_autocommit(m_db)) {
        // SQLite rolled the whole transaction back itself (a full disk, an I/O error).
        m_depth = 0;
        if (m_lastFailure.IsEmpty()) NoteFailure("the transaction was rolled back");
        return false;
    }
    if (outermost ? Execute("COMMIT", "cannot commit the transaction")
                  : Execute("RELEASE vq_change", "cannot keep the savepoint")) {
        --m_depth;
        return true;
    }
    Rollback();
    return false;
}

// Undoes the changes of the innermost transaction; the failure that led here stays the
// last error.
void CProjectDatabase::Rollback() {
    if (m_depth == 0) return;
    --m_depth;
    if (sqlite3_get_autocommit(m_db)) {
        m_depth = 0;  // already rolled back by SQLite, with every enclosing one
        return;
    }
    // Execute overwrites the last failure when it fails itself, so the cause is kept and put back.
    const CString cause = m_lastFailure;
    if (m_depth == 0) {
        Execute("ROLLBACK", "cannot roll the transaction back");
    } else {
        // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE then removes it.
        Execute("ROLLBACK TO vq_change", "cannot roll back to the savepoint");
        Execute("RELEASE vq_change", "cannot end the savepoint");
    }
    if (!cause.IsEmpty()) m_lastFailure = cause;
}

CStatement::CStatement(const CProjectDatabase& db, const char* sql) : m_db(db) {
    // After a failed prepare, Bind does nothing and Next and Run return false, so callers may
    // chain them and test once at the end.
    m_failed = sqlite3_prepare_v2(db.Handle(), sql, -1, &m_stmt, nullptr) != SQLITE_OK;
    if (m_failed) NoteFailure("cannot prepare a statement");
}

CStatement::~CStatement() { sqlite3_finalize(m_stmt); }

void CStatement::NoteFailure(const char* doing) {
    m_failed = true;
    m_db.NoteFailure(doing);
}

CStatement& CStatement::Bind(int value) {
    if (!m_failed && sqlite3_bind_int(m_stmt, m_nextParameter++, value) != SQLITE_OK)
        NoteFailure("cannot bind a value");
    return *this;
}

CStatement& CStatement::Bind(double value) {
    if (!m_failed && sqlite3_bind_double(m_stmt, m_nextParameter++, value) != SQLITE_OK)
        NoteFailure("cannot bind a value");
    return *this;
}

CStatement& CStatement::Bind(const CString& text) {
    if (m_failed) return *this;
    const std::string bytes = text.ToUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since `bytes` ends with this call. An empty
    // text is bound as '', not NULL.
    if (sqlite3_bind_text(m_stmt, m_nextParameter++, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        NoteFailure("cannot bind a value");
    }
    return *this;
}

bool CStatement::Next() {
    if (m_failed) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    // The end of the rows is no failure, so false alone does not say which it was.
    if (rc != SQLITE_DONE) NoteFailure("a statement failed");
    return false;
}

bool CStatement::Run() {
    // One step carries a plain INSERT, UPDATE or DELETE through.
    Next();
    return !m_failed;
}

int CStatement::Int(int column) const { return sqlite3_column_int(m_stmt, column); }

double CStatement::Real(int column) const { return sqlite3_column_double(m_stmt, column); }

CString CStatement::Text(int column) const {
    // The text is fetched before its length, so that the length counts the UTF-8 form. NULL reads
    // as "".
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text) return CString();
    return CString::FromUtf8(
        std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column))));
}

}  // namespace VqProject
