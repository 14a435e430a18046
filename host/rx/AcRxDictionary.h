#pragma once
// The host's system registry and its dictionaries: string keys, objects not owned.

#include <map>
#include <string>

#include "host/rx/AcRxObject.h"

#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"

class AcRxDictionary : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcRxDictionary);

    AcRxObject* at(const wchar_t* key) const;
    // Files `object` under `key` and returns what was filed there before, or null.
    AcRxObject* atPut(const wchar_t* key, AcRxObject* object);
    AcRxObject* remove(const wchar_t* key);
    bool has(const wchar_t* key) const { return at(key) != nullptr; }
    int numEntries() const { return static_cast<int>(m_entries.size()); }
    const std::map<std::wstring, AcRxObject*>& entries() const { return m_entries; }

  private:
    std::map<std::wstring, AcRxObject*> m_entries;
};

AcRxDictionary* acrxSysRegistry();
// The "ClassDictionary" entry of the system registry.
AcRxDictionary* acrxClassDictionaryPtr();
#define acrxClassDictionary acrxClassDictionaryPtr()
