#pragma once
// VqData::CLiangGraphiGJData: the rebar graphic values of a beam, the table
// "LiangGraphiGJData" in the entity's extension record (fields: CGraphiGJTableData).

#include "data/CGraphiGJTableData.h"

namespace VqData {

class VQ_EXPORT CLiangGraphiGJData : public CGraphiGJTableData {
  public:
    static const CString LiangGraphiGJData;  // "LiangGraphiGJData"

    CLiangGraphiGJData();
    bool initFields() override;
};

}  // namespace VqData
