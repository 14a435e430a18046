#pragma once
// VqData::CMTJCXDataset: the data set of a raft foundation's rebar values, two text
// fields in this order.

#include "frame/VqExport.h"
#include "host/mfc/CString.h"
#include "support/dataset/NDbDataSet.h"

namespace VqData {

class VQ_EXPORT CMTJCXDataset : public NDbDataSet {
  public:
    static const CString Field_TFGZM;   // "Field_TFGZM"
    static const CString Field_TFFPXS;  // "Field_TFFPXS"

    ~CMTJCXDataset() override;
    // Adds the two fields (type 15, size 0) and returns the field count.
    int InitFieldStr() override;
};

}  // namespace VqData
