#pragma once
// CreateEntityPubFun::CEntityinfo: a running total of a volume and an area, reached by the
// keys "Volume" and "Area" (exactly so written).

#include "frame/VqExport.h"
#include "host/mfc/CString.h"

namespace CreateEntityPubFun {

class VQ_EXPORT CEntityinfo {
  public:
    // The total of the key; 0 for any other key.
    double GetValue(CString key) const;
    // Adds x to the total of the key and returns 1; 0 for any other key.
    int SetValue(CString key, double x);

    double dVolume = 0.0;
    double dArea = 0.0;
};

}  // namespace CreateEntityPubFun
