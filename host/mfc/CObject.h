/*
 * Gives classes derived from CObject a run-time type record and optional creation by class. The
 * IMPLEMENT macros build one static CRuntimeClass per class, and GetRuntimeClass returns it
 * through a virtual call, so a CObject pointer yields the record of its real type. Each such
 * record points to its base's record, forming a chain that can be followed upward. A DECLARE macro
 * in the class needs the matching IMPLEMENT macro in one source file.
 */
#pragma once
// Framework run-time class information: obj->IsKindOf(RUNTIME_CLASS(Kind)) or
// obj->IsKindOf(Kind::GetThisClass()) is true for Kind and every class derived from it.

struct CRuntimeClass;

class CObject {
  public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* kind) const;
    static CRuntimeClass* GetThisClass();

  protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

struct CRuntimeClass {
    const char* m_lpszClassName;
    CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();

    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // A new object of this class, or null for a class declared without a factory.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)       \
  public:                                 \
    static CRuntimeClass* GetThisClass(); \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

// The static record is built on the first call. Its initialiser calls the base's GetThisClass, so
// the base record exists before the derived one points to it.
#define VQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, factory)                      \
    CRuntimeClass* class_name::GetThisClass() {                                              \
        static CRuntimeClass info = {#class_name, base_class_name::GetThisClass(), factory}; \
        return &info;                                                                        \
    }                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    VQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// The factory uses `new class_name` without arguments, so the class needs a default constructor.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)           \
    CObject* class_name::CreateObject() { return new class_name; } \
    VQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
