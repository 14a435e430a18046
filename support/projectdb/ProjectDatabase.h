#pragma once
// The SQLite connection of an open project and its statements. Every value reaches SQL
// through a bound parameter; statement texts are constants.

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

    // Opens or creates the database file and creates the schema in a new file. Null with
    // `error` set when the file is no project database, is of a later schema version or
    // cannot be opened.
    static std::unique_ptr<CProjectDatabase> Open(const std::string& utf8Path, CString& error);
    ~CProjectDatabase();
    CProjectDatabase(const CProjectDatabase&) = delete;
    CProjectDatabase& operator=(const CProjectDatabase&) = delete;

    sqlite3* Handle() const { return m_db; }
    CString LastError() const;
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
    bool Begin();
    bool Commit();
    void Rollback();
    bool PrepareSchema(CString& error);

    sqlite3* m_db;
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
    sqlite3_stmt* m_stmt = nullptr;
    int m_nextParameter = 1;
    bool m_failed = false;
};

}  // namespace VqProject
