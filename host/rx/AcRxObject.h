#pragma once
// Root of every host object, with run-time class descriptors (AcRxClass).
//
// A class declares its descriptor with ACRX_DECLARE_MEMBERS and defines it with one of the
// ACRX_*_DEFINE_MEMBERS macros; host classes are filed in the class dictionary when the host
// library loads, so "AcDbEntity" and the others are present before any module registers a
// class derived from them.

#include "host/rx/AcadErrorStatus.h"

class AcRxClass;

class AcRxObject {
  public:
    virtual ~AcRxObject() = default;

    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }
    virtual AcRxClass* isA() const;
    // True for this object's class and every class it derives from.
    bool isKindOf(const AcRxClass* kind) const;

    // A new object of the same class with the same contents (caller owns), or null
    // when the class cannot be copied.
    virtual AcRxObject* clone() const { return nullptr; }
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other) { return Acad::eNotApplicable; }

  protected:
    AcRxObject() = default;
    AcRxObject(const AcRxObject&) = default;
    AcRxObject& operator=(const AcRxObject&) = default;
};

#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                       \
    static AcRxClass* desc();                                                  \
    static CLASS_NAME* cast(const AcRxObject* object) {                        \
        return (object != nullptr && object->isKindOf(CLASS_NAME::desc()))     \
                   ? static_cast<CLASS_NAME*>(const_cast<AcRxObject*>(object)) \
                   : nullptr;                                                  \
    }                                                                          \
    AcRxClass* isA() const override

// Defines the members of a host class and files its descriptor when the host loads.
// FACTORY is a function returning a new default object, or nullptr for abstract classes.
#define ACRX_HOST_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DXF_NAME, FACTORY)                  \
    AcRxClass* CLASS_NAME::desc() {                                                            \
        static AcRxClass* const descriptor =                                                   \
            vqrx::RegisterHostClass(L## #CLASS_NAME, PARENT_CLASS::desc(), DXF_NAME, FACTORY); \
        return descriptor;                                                                     \
    }                                                                                          \
    AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }                          \
    static const vqrx::HostClassFiling s_filing_##CLASS_NAME(&CLASS_NAME::desc)

namespace vqrx {

typedef AcRxObject* (*Factory)();
AcRxClass* RegisterHostClass(const wchar_t* name, AcRxClass* parent, const wchar_t* dxfName,
                             Factory factory);

// Files a host class's descriptor at load time.
struct HostClassFiling {
    explicit HostClassFiling(AcRxClass* (*descriptor)()) { descriptor(); }
};

}  // namespace vqrx
