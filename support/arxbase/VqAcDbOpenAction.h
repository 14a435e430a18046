#pragma once
// CVqAcDbOpenAction<T>: opens one object of class T (or one derived from it) by id and
// closes it at the end of its scope at the latest.

#include "host/db/core/AcDbObject.h"

template <class T>
class CVqAcDbOpenAction {
  public:
    CVqAcDbOpenAction() = default;
    ~CVqAcDbOpenAction() { CloseAction(); }
    CVqAcDbOpenAction(const CVqAcDbOpenAction&) = delete;
    CVqAcDbOpenAction& operator=(const CVqAcDbOpenAction&) = delete;

    // Closes what is open, then opens the object. The host's status: eNotThatKindOfClass
    // (46) for an object of another class, eWasErased for an erased one, ...
    Acad::ErrorStatus OpenObject(AcDbObjectId id, AcDb::OpenMode mode) {
        CloseAction();
        return acdbOpenObject(m_object, id, mode);
    }
    void CloseAction() {
        if (m_object != nullptr) m_object->close();
        m_object = nullptr;
    }

    // The open object, null when none is open.
    T* object() const { return m_object; }
    T* operator->() const { return m_object; }

  private:
    T* m_object = nullptr;
};
