/*
 * Answers type queries by comparing CRuntimeClass addresses, so each class needs one shared
 * record. IsDerivedFrom climbs m_pBaseClass from the class itself, which thus counts as its own
 * base.
 */
#include "host/mfc/CObject.h"

CRuntimeClass* CObject::GetThisClass() {
    static CRuntimeClass info = {"CObject", nullptr, nullptr};
    return &info;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

bool CObject::IsKindOf(const CRuntimeClass* kind) const {
    return kind != nullptr && GetRuntimeClass()->IsDerivedFrom(kind);
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == base) return true;
    }
    return false;
}
