#pragma once
// The module's singleton pattern. A class declares `static T* m_pInstance`, `Instance()`
// and `Release()`; this macro defines them in its source file: `Instance()` makes the one
// object on first use, `Release()` destroys it (if any) and leaves the pointer null, so
// the next `Instance()` builds a fresh object with default state.

#define VQ_DEFINE_SINGLETON(CLASS_NAME)            \
    CLASS_NAME* CLASS_NAME::m_pInstance = nullptr; \
    CLASS_NAME* CLASS_NAME::Instance() {           \
        if (m_pInstance == nullptr) {              \
            m_pInstance = new CLASS_NAME;          \
        }                                          \
        return m_pInstance;                        \
    }                                              \
    void CLASS_NAME::Release() {                   \
        delete m_pInstance;                        \
        m_pInstance = nullptr;                     \
    }
