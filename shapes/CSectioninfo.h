#pragma once
// CreateEntityPubFun::CSectioninfo: one outline loop of a section, its points in order and
// one bulge per point, bulge k belonging to the edge that starts at point k.

#include "frame/VqExport.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/AcArray.h"

namespace CreateEntityPubFun {

class VQ_EXPORT CSectioninfo {
  public:
    AcArray<AcGePoint3d> arrPoint;
    AcArray<double> arrBulge;
};

}  // namespace CreateEntityPubFun
