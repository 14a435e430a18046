#pragma once
// The SQLite connection of an open project and its statements. Every value reaches SQL
// through a bound parameter; statement texts are constants. The database runs in WAL mode
// with a busy timeout, so that processes that write one project at once wait for each
// other instead of failing.

#include <memory>
#include <string>

#include "host/mfc/CString.h"

struct sqlite3;
struct sqlite3_stmt;

namespace VqProject {

class CProjectDatabase {
  public:
    // The schema version this library creates and reads.
    static constexpr int kSchemaVersion = 1;

    // How long a statement waits for another process's write to end.
    static constexpr int kBusyTimeoutMs = 10000;

    enum class OpenMode {
        kOpenOrCreate,  // an existing file, or a new one when there is none
        kCreateOnly,    // a new file only; an existing one is refused
    };

    // Opens the database file, or creates it and its schema. Null with `error` naming the
    // file and the reason when the file is empty, damaged (by a quick check of its pages),
    // no project database, of a later schema version or cannot be opened. A file that this
    // call made is removed again when it fails; no other is.
    static std::unique_ptr<CProjectDatabase> Open(const std::string& utf8Path, OpenMode mode,
                                                  CString& error);
    ~CProjectDatabase();
    CProjectDatabase(const CProjectDatabase&) = delete;
    CProjectDatabase& operator=(const CProjectDatabase&) = delete;

    sqlite3* Handle() const { return m_db; }
    // What the last failed statement or transaction failed on and why; never empty.
    CString LastError() const;
    // Records a failure of a statement, with SQLite's reason.
    void NoteFailure(const char* doing) const;
    // Rows changed by the last statement that wrote.
    int ChangedRows() const;

    // Runs `body` in a transaction: kept when it returns true, rolled back otherwise.
    // Transactions nest; an inner one rolled back undoes only its own changes.
    template <class Body>
    bool InTransaction(Body body) {
        if (!Begin()) return false;
        if (body()) return Commit();
        Rollback();
        return false;
    }

  private:
    explicit CProjectDatabase(sqlite3* db) : m_db(db) {}
    bool Execute(const char* sql, const char* doing);
    bool Begin();
    bool Commit();
    void Rollback();
    bool Check(CString& error);
    bool PrepareSchema(CString& error);

    sqlite3* m_db;
    int m_depth = 0;  // open transactions; the outermost is a real one, inner ones savepoints
    mutable CString m_lastFailure;
};

// One prepared statement. Bind() fills the parameters in order; Next() steps to the next
// result row; Run() executes a statement that returns no rows.
class CStatement {
  public:
    CStatement(const CProjectDatabase& db, const char* sql);
    ~CStatement();
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    CStatement& Bind(int value);
    CStatement& Bind(double value);
    CStatement& Bind(const CString& text);

    // True while there is a row; false at the end and on failure (see Failed).
    bool Next();
    bool Run();
    bool Failed() const { return m_failed; }

    int Int(int column) const;
    double Real(int column) const;
    CString Text(int column) const;

  private:
    void NoteFailure(const char* doing);

    const CProjectDatabase& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_nextParameter = 1;
    bool m_failed = false;
};

}  // namespace VqProject
