#pragma once
// A dictionary: objects filed under names. Names are exact ("Glass" and "glass" are two
// keys) and kept as given; iteration runs in key order (by character code). Erased entries
// are skipped by every look-up and by iteration. A filed object has the dictionary as its
// owner and among its persistent reactors.

#include <map>
#include <string>
#include <vector>

#include "host/db/core/AcDbObject.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);
    AcDbDictionary();
    ~AcDbDictionary() override;

    Acad::ErrorStatus getAt(const wchar_t* name, AcDbObjectId& id) const;
    Acad::ErrorStatus getAt(const wchar_t* name, AcDbObject*& object, AcDb::OpenMode mode) const;
    // The name an object is filed under.
    Acad::ErrorStatus nameAt(AcDbObjectId id, CString& name) const;
    bool has(const wchar_t* name) const;
    bool has(AcDbObjectId id) const;
    int numEntries() const;
    // The live entry of that name, and the number of live entries, without the read check;
    // for owners.
    AcDbObjectId entryId(const wchar_t* name) const;
    int liveEntryCount() const;
    // The key of a live entry (kept by the dictionary), or null.
    const wchar_t* keyOf(AcDbObjectId id) const;

    // Files an object under a name; an object outside any database is added to the
    // dictionary's database (it is then open for write and the caller closes it). An entry
    // of that name is replaced and its object erased. Needs the dictionary open for write.
    Acad::ErrorStatus setAt(const wchar_t* name, AcDbObject* object, AcDbObjectId& id);
    // Removes the entry; the object stays in the database, no longer owned.
    Acad::ErrorStatus remove(const wchar_t* name);
    Acad::ErrorStatus remove(const wchar_t* name, AcDbObjectId& removedId);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus setName(const wchar_t* oldName, const wchar_t* newName);

    // A new iterator over a snapshot of the entries (the caller deletes it).
    AcDbDictionaryIterator* newIterator() const;

    // Whether the dictionary owns its entries (DXF 280).
    bool isTreatElementsAsHard() const { return m_hardOwner; }
    void setTreatElementsAsHard(bool hard);
    int mergeStyle() const { return m_mergeStyle; }
    void setMergeStyle(int style);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    Acad::ErrorStatus subErase(bool erasing) override;

  private:
    using Entries = std::map<std::wstring, AcDbObjectId>;
    Entries::const_iterator findLive(const wchar_t* name) const;

    Entries m_entries;
    bool m_hardOwner = false;
    int m_mergeStyle = 1;
};

class AcDbDictionaryIterator {
  public:
    explicit AcDbDictionaryIterator(std::vector<std::pair<std::wstring, AcDbObjectId>> entries)
        : m_entries(std::move(entries)) {}

    bool done() const { return m_position >= m_entries.size(); }
    bool next();
    const wchar_t* name() const;
    AcDbObjectId objectId() const;
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode) const;

  private:
    std::vector<std::pair<std::wstring, AcDbObjectId>> m_entries;
    std::size_t m_position = 0;
};
