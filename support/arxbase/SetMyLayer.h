#pragma once
// SLPubCls::CSetMyLayer: makes a layer the current layer of the working database for the
// guard's life, creating it from its parameters when the drawing lacks it, and makes the
// layer that was current before current again at the end.

#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"

class AcDbDatabase;

namespace SLPubCls {

// A layer to work on: its linetype name (the drawing's "Continuous" when the drawing has
// no linetype of that name), its name and its colour index.
struct GjLayerParam_T {
    CString lineType;
    CString layerName;
    int colorIndex = 7;
};

class CSetMyLayer {
  public:
    explicit CSetMyLayer(const GjLayerParam_T& param);
    ~CSetMyLayer();
    CSetMyLayer(const CSetMyLayer&) = delete;
    CSetMyLayer& operator=(const CSetMyLayer&) = delete;

  private:
    AcDbDatabase* m_database;
    AcDbObjectId m_previousLayer;
};

}  // namespace SLPubCls
