#pragma once
// VqData::CVqKGJDataOp: the five rebar data sets of a component entity, kept on it in the
// table "KGJData" (CVqKGJData), one row per data set in this order:
//   Parm_Component        component record       (layout CProject_ComponentsTable)
//   Parm_GraphicMap       graphic map            (layout CSysGraphMapTable)
//   Parm_VectorGraphic    vector graphic         (layout CSysVectorGraphTable)
//   Parm_GJGraphicVector  rebar graphic vectors  (layout CSysVectorGraph_GraphicsTable)
//   Parm_OwnGangJin       own rebar vectors      (layout CProject_OwnGangjinVectorTable)
// Every operation gives 0 and reads and writes nothing for an invalid (null, unknown or
// erased) id.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/dataset/NDataModelDataSet.h"

namespace VqData {

class VQ_EXPORT CVqKGJDataOp {
  public:
    static const CString Parm_Component;        // "Parm_Component"
    static const CString Parm_GraphicMap;       // "Parm_GraphicMap"
    static const CString Parm_VectorGraphic;    // "Parm_VectorGraphic"
    static const CString Parm_GJGraphicVector;  // "Parm_GJGraphicVector"
    static const CString Parm_OwnGangJin;       // "Parm_OwnGangJin"

    // Replaces the entity's table with the five data sets. 0 when one of them is null or
    // cannot be converted: the entity then keeps the table it had.
    int SetDataToObj(AcDbObjectId id, const NDataModelDataSet* component,
                     const NDataModelDataSet* graphicMap, const NDataModelDataSet* vectorGraphic,
                     const NDataModelDataSet* gjGraphicVector, const NDataModelDataSet* ownGangJin);

    // Reads the entity's data sets. The five pointers must be null on entry; on 1 each one
    // whose row exists points to a new data set with its layout's fields, which the caller
    // deletes. 1 also for an entity without the table. 0, with all five null, when the
    // table cannot be read, a row has another name or a buffer does not load.
    int GetDataFrom(AcDbObjectId id, NDataModelDataSet*& component, NDataModelDataSet*& graphicMap,
                    NDataModelDataSet*& vectorGraphic, NDataModelDataSet*& gjGraphicVector,
                    NDataModelDataSet*& ownGangJin);

    // Removes the entity's table; the result of storing.
    int ClearData(AcDbObjectId id);

  protected:
    // Adds a row of that name holding the data set's buffer; 0 when the data set is null
    // or cannot be converted, else whether the buffer was set.
    int SetToArxDbg(CArxDbgHandle& table, const CString& rowName, const NDataModelDataSet* dataset);

    // Each makes a new empty data set with its layout's fields and loads the buffer into
    // it; `dataset` holds the new data set (for the caller to delete) whenever one was
    // made, also on 0.
    int FillComponentDataSet(const void* buffer, long byteCount, NDataModelDataSet*& dataset);
    int FillGraphicMapDataSet(const void* buffer, long byteCount, NDataModelDataSet*& dataset);
    int FillVectorGraphicDataSet(const void* buffer, long byteCount, NDataModelDataSet*& dataset);
    int FillGJGraphicVectorDataSet(const void* buffer, long byteCount, NDataModelDataSet*& dataset);
    int FillOwnGangJinDataSet(const void* buffer, long byteCount, NDataModelDataSet*& dataset);
};

}  // namespace VqData
