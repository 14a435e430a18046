#pragma once
// VqData::CMTJCGraphiGJData: the rebar graphic values of a raft foundation, the table
// "MTJCTableData" in the entity's extension record (fields: CGraphiGJTableData).

#include "data/CGraphiGJTableData.h"

namespace VqData {

class VQ_EXPORT CMTJCGraphiGJData : public CGraphiGJTableData {
  public:
    static const CString MTJCTableData;  // "MTJCTableData"

    CMTJCGraphiGJData();
    bool initFields() override;
};

}  // namespace VqData
