#pragma once
// One field (column) of a data set: its name, its type and a size hint.

#include "host/mfc/CString.h"

// Field types. The numbers are this library's own; 15 is the text type that the drawing
// data code adds its fields with.
enum NDataFieldType : int {
    kFieldInteger = 1,  // 32-bit signed integer
    kFieldDouble = 2,   // IEEE double
    kFieldBinary = 3,   // byte block
    kFieldText = 15,    // wide text
};

// True for the four types above.
bool IsKnownFieldType(int type);

class NDataField {
  public:
    NDataField(const CString& name, int type, int size)
        : m_name(name), m_type(type), m_size(size) {}

    const CString& GetFieldName() const { return m_name; }
    int GetFieldType() const { return m_type; }
    // A hint kept with the field (0: no limit); values are not cut to it.
    int GetFieldSize() const { return m_size; }

  private:
    CString m_name;
    int m_type;
    int m_size;
};
