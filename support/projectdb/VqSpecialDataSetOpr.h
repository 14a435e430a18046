#pragma once
// Data-set helpers of the rebar data service.

#include "support/dataset/NDataModelDataSet.h"

class CVqSpecialDataSetOpr {
  public:
    // A new data set with the fields of `layout` (names, types, sizes) and no rows, which
    // the caller deletes; null for a null layout.
    static NDataModelDataSet* RowsCopy(const NDataModelBaseDataSet* layout);
};
