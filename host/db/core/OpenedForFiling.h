#pragma once
// An object opened for notify while a drawing file or a clone reads it: readable whatever
// other opens are held, and closed again at the end of the scope.

#include "host/db/core/AcDbObject.h"

namespace vqdb {

class OpenedForFiling {
  public:
    explicit OpenedForFiling(AcDbObjectId id)
        : m_status(acdbOpenAcDbObject(m_object, id, AcDb::kForNotify)) {}
    ~OpenedForFiling() {
        if (m_object != nullptr) m_object->close();
    }
    OpenedForFiling(const OpenedForFiling&) = delete;
    OpenedForFiling& operator=(const OpenedForFiling&) = delete;

    Acad::ErrorStatus status() const { return m_status; }
    const AcDbObject* get() const { return m_object; }
    const AcDbObject* operator->() const { return m_object; }

  private:
    AcDbObject* m_object = nullptr;
    Acad::ErrorStatus m_status;
};

}  // namespace vqdb
