#pragma once
// Base of the data sets that mirror a database table: a derived class adds the table's
// fields in InitFieldStr, which its user calls once after construction.

#include <initializer_list>

#include "support/dataset/NDataModelDataSet.h"

class NDbDataSet : public NDataModelDataSet {
  public:
    ~NDbDataSet() override = default;
    // Adds the table's fields and returns the field count. Calling it again adds nothing.
    virtual int InitFieldStr() { return GetFieldCount(); }

  protected:
    // Adds the fields that are not there yet, in order, and returns the field count.
    int AddFields(std::initializer_list<NDataField> fields) {
        for (const NDataField& f : fields)
            AddField(f.GetFieldName(), f.GetFieldType(), f.GetFieldSize());
        return GetFieldCount();
    }
};
