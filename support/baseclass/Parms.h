#pragma once
// Named parameters: one parameter (`CParm`) and an ordered list of them (`CParms`).

#include "host/mfc/CArray.h"
#include "host/mfc/CString.h"

// A parameter: name, value text, description text and a type number.
class CParm {
  public:
    CParm() = default;
    CParm(const CString& name, const CString& value, const CString& text, int type);

    void SetParm(const CString& name, const CString& value, const CString& text, int type);

    const CString& GetParmName() const { return m_name; }
    const CString& GetParmValue() const { return m_value; }
    const CString& GetParmText() const { return m_text; }
    int GetParmType() const { return m_type; }

  private:
    CString m_name;
    CString m_value;
    CString m_text;
    int m_type = 0;
};

// Parameters in the order they were added. Names need not be unique.
class CParms {
  public:
    void RemoveAll() { m_parms.RemoveAll(); }
    // Both append and return the position of the new parameter.
    int Add(const CString& name, const CString& value, const CString& text, int type);
    int Add(const CParm& parm);

    // Copies the first parameter whose name equals `name` exactly (case-sensitive) into
    // `parm` and returns true; returns false and leaves `parm` alone when there is none.
    bool GetParm(const CString& name, CParm& parm) const;

    int GetCount() const { return m_parms.GetSize(); }
    // Throws the framework's index error for a position outside the list.
    const CParm& GetAt(int index) const { return m_parms.GetAt(index); }

  private:
    CArray<CParm> m_parms;
};
