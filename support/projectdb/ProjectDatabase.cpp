#include "support/projectdb/ProjectDatabase.h"

#include <sqlite3.h>

namespace VqProject {

namespace {

// The schema of support/projectdb/project.sql, built into the library.
const char kSchemaSql[] =
#include "support/projectdb/ProjectSchema.inc"
    ;

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

std::unique_ptr<CProjectDatabase> CProjectDatabase::Open(const std::string& utf8Path,
                                                         CString& error) {
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(utf8Path.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<CProjectDatabase> db(new CProjectDatabase(handle));
    if (rc != SQLITE_OK) {
        error = L"cannot open the project database: " + db->LastError();
        return nullptr;
    }
    sqlite3_extended_result_codes(handle, 1);
    if (!Execute(handle, "PRAGMA foreign_keys = ON") || !db->PrepareSchema(error)) return nullptr;
    return db;
}

CProjectDatabase::~CProjectDatabase() { sqlite3_close(m_db); }

CString CProjectDatabase::LastError() const {
    return CString::FromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory");
}

int CProjectDatabase::ChangedRows() const { return sqlite3_changes(m_db); }

bool CProjectDatabase::PrepareSchema(CString& error) {
    CStatement version(*this, "PRAGMA user_version");
    if (!version.Next()) {
        error = L"the file is not a project database: " + LastError();
        return false;
    }
    const int found = version.Int(0);
    if (found == kSchemaVersion) return true;
    if (found > kSchemaVersion) {
        error.Format(L"the project database has schema version %d; this program reads %d", found,
                     kSchemaVersion);
        return false;
    }
    CStatement tables(*this, "SELECT count(*) FROM sqlite_master");
    if (!tables.Next() || tables.Int(0) != 0) {
        error = L"the file is an SQLite database but not a project database";
        return false;
    }
    if (!InTransaction([this] { return Execute(m_db, kSchemaSql); })) {
        error = L"cannot create the project database: " + LastError();
        return false;
    }
    return true;
}

// Savepoints, so that transactions nest.
bool CProjectDatabase::Begin() { return Execute(m_db, "SAVEPOINT vq_change"); }

bool CProjectDatabase::Commit() {
    if (Execute(m_db, "RELEASE vq_change")) return true;
    Rollback();
    return false;
}

void CProjectDatabase::Rollback() {
    Execute(m_db, "ROLLBACK TO vq_change");
    Execute(m_db, "RELEASE vq_change");
}

CStatement::CStatement(const CProjectDatabase& db, const char* sql) {
    m_failed = sqlite3_prepare_v2(db.Handle(), sql, -1, &m_stmt, nullptr) != SQLITE_OK;
}

CStatement::~CStatement() { sqlite3_finalize(m_stmt); }

CStatement& CStatement::Bind(int value) {
    if (!m_failed) m_failed = sqlite3_bind_int(m_stmt, m_nextParameter++, value) != SQLITE_OK;
    return *this;
}

CStatement& CStatement::Bind(double value) {
    if (!m_failed) m_failed = sqlite3_bind_double(m_stmt, m_nextParameter++, value) != SQLITE_OK;
    return *this;
}

CStatement& CStatement::Bind(const CString& text) {
    if (m_failed) return *this;
    const std::string bytes = text.ToUtf8();
    m_failed = sqlite3_bind_text(m_stmt, m_nextParameter++, bytes.data(),
                                 static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

bool CStatement::Next() {
    if (m_failed) return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    m_failed = rc != SQLITE_DONE;
    return false;
}

bool CStatement::Run() {
    Next();
    return !m_failed;
}

int CStatement::Int(int column) const { return sqlite3_column_int(m_stmt, column); }

double CStatement::Real(int column) const { return sqlite3_column_double(m_stmt, column); }

CString CStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!text) return CString();
    return CString::FromUtf8(
        std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column))));
}

}  // namespace VqProject
