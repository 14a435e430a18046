#pragma once
// Base of the data sets that mirror a database table: a derived class adds the table's
// fields in InitFieldStr, which its user calls once after construction.

#include "support/dataset/NDataModelDataSet.h"

class NDbDataSet : public NDataModelDataSet {
  public:
    ~NDbDataSet() override = default;
    // Adds the table's fields and returns the field count. Calling it again adds nothing.
    virtual int InitFieldStr() { return GetFieldCount(); }
};
