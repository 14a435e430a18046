#pragma once
// The host's application services: the working database, which the drawing functions use
// when no database is named. It may differ from the current document's database, and it
// may be null.

class AcDbDatabase;

class AcDbHostApplicationServices {
  public:
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(AcDbDatabase* database) { m_workingDatabase = database; }

  private:
    AcDbDatabase* m_workingDatabase = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
