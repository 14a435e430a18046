/*
 * Stores five data sets on an entity as rows of one table, each a name and a byte buffer, and
 * rebuilds them from it. Writing converts all five through SetToArxDbg before the table is stored.
 * Reading matches each row's name to a Fill method, which creates a data set with the right layout
 * and loads the buffer into it. Both directions are all or nothing: one bad data set stops the
 * store, and one bad row leaves the caller with null pointers.
 */
#include "data/CVqKGJDataOp.h"

#include <memory>

#include "data/CTableOwner.h"
#include "data/CVqKGJData.h"
#include "support/dataset/VQ_StorageDataSet.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/SysGraphLayouts.h"
#include "support/projectdb/VqSpecialDataSetOpr.h"

namespace VqData {
namespace {

constexpr int kDataSetCount = 5;

// A new empty data set with the fields of `Layout`, filled from the buffer.
template <class Layout>
int FillFromBuffer(const void* buffer, long byteCount, NDataModelDataSet*& dataset) {
    // InitFieldStr has to come first, since RowsCopy takes the fields from this temporary layout.
    // `dataset` is set before the buffer loads, so a failed load still hands the new object to the
    // caller.
    Layout layout;
    layout.InitFieldStr();
    dataset = CVqSpecialDataSetOpr::RowsCopy(&layout);
    if (dataset == nullptr) return 0;
    return CVQ_StorageDataSet(dataset).Buffer2DataSet(buffer, byteCount, 0) ? 1 : 0;
}

// Buffers from DataSet2Buffer go back through the data set library's own FreeBuffer, not through
// delete.
struct BufferRelease {
    void operator()(unsigned char* buffer) const { CVQ_StorageDataSet::FreeBuffer(buffer); }
};
// Bytes from getBinary are untyped memory, so they are freed with ::operator delete; a delete
// expression on a void pointer would be undefined.
struct BinaryRelease {
    void operator()(void* bytes) const { ::operator delete(bytes); }
};

}  // namespace

const CString CVqKGJDataOp::Parm_Component = L"Parm_Component";
const CString CVqKGJDataOp::Parm_GraphicMap = L"Parm_GraphicMap";
const CString CVqKGJDataOp::Parm_VectorGraphic = L"Parm_VectorGraphic";
const CString CVqKGJDataOp::Parm_GJGraphicVector = L"Parm_GJGraphicVector";
const CString CVqKGJDataOp::Parm_OwnGangJin = L"Parm_OwnGangJin";

int CVqKGJDataOp::SetDataToObj(AcDbObjectId id, const NDataModelDataSet* component,
                               const NDataModelDataSet* graphicMap,
                               const NDataModelDataSet* vectorGraphic,
                               const NDataModelDataSet* gjGraphicVector,
                               const NDataModelDataSet* ownGangJin) {
    const CTableOwner owner = CTableOwner::ObjectById(id);
    if (!owner.IsUsable()) return 0;
    // The names are references to the static strings, and the order here becomes the row order of
    // the stored table.
    const struct {
        const CString& name;
        const NDataModelDataSet* dataset;
    } rows[kDataSetCount] = {{Parm_Component, component},
                             {Parm_GraphicMap, graphicMap},
                             {Parm_VectorGraphic, vectorGraphic},
                             {Parm_GJGraphicVector, gjGraphicVector},
                             {Parm_OwnGangJin, ownGangJin}};
    CArxDbgHandle table(new CVqKGJData);
    for (const auto& row : rows) {
        // Nothing is stored until every data set has converted, so a failure keeps the
        // table the entity had.
        if (!SetToArxDbg(table, row.name, row.dataset)) return 0;
    }
    return owner.Store(table);
}

int CVqKGJDataOp::GetDataFrom(AcDbObjectId id, NDataModelDataSet*& component,
                              NDataModelDataSet*& graphicMap, NDataModelDataSet*& vectorGraphic,
                              NDataModelDataSet*& gjGraphicVector, NDataModelDataSet*& ownGangJin) {
    const CTableOwner owner = CTableOwner::ObjectById(id);
    if (!owner.IsUsable()) return 0;
    using Fill = int (CVqKGJDataOp::*)(const void*, long, NDataModelDataSet*&);
    // Ties each row name to its loader and to the caller's pointer. `out` is a reference, so
    // assigning to it changes the caller's variable; an index into this array is also the index
    // into `made`.
    const struct {
        const CString& name;
        Fill fill;
        NDataModelDataSet*& out;
    } kinds[kDataSetCount] = {
        {Parm_Component, &CVqKGJDataOp::FillComponentDataSet, component},
        {Parm_GraphicMap, &CVqKGJDataOp::FillGraphicMapDataSet, graphicMap},
        {Parm_VectorGraphic, &CVqKGJDataOp::FillVectorGraphicDataSet, vectorGraphic},
        {Parm_GJGraphicVector, &CVqKGJDataOp::FillGJGraphicVectorDataSet, gjGraphicVector},
        {Parm_OwnGangJin, &CVqKGJDataOp::FillOwnGangJinDataSet, ownGangJin}};

    // Only resets the caller's pointers; data sets already loaded are deleted by `made` when the
    // function returns.
    const auto fail = [&kinds] {
        for (const auto& kind : kinds) kind.out = nullptr;
        return 0;
    };
    CArxDbgHandle table(new CVqKGJData);
    if (!owner.Load(table)) return fail();

    // What this call made; handed over only when every row has loaded. A second row of a
    // name replaces the data set of the first.
    std::unique_ptr<NDataModelDataSet> made[kDataSetCount];
    for (int row = 0; row < table->getRowCount(); ++row) {
        const CString name = table->getString(CVqKGJData::ParmName, row);
        // A row named Parm_VectorGraphic stops the search at 2; reaching 5 means that no name
        // matched, and the whole read fails.
        int kind = 0;
        while (kind < kDataSetCount && kinds[kind].name != name) ++kind;
        if (kind == kDataSetCount) return fail();

        void* bytes = nullptr;
        long byteCount = 0;
        table->getBinary(CVqKGJData::ParmValue, row, bytes, byteCount);
        // Takes ownership at once, so the bytes are freed on every way out of this pass.
        const std::unique_ptr<void, BinaryRelease> buffer(bytes);
        NDataModelDataSet* dataset = nullptr;
        const int filled = (this->*kinds[kind].fill)(buffer.get(), byteCount, dataset);
        // Owned before `filled` is tested, because a loader can return 0 and still have made a
        // data set.
        made[kind].reset(dataset);
        if (!filled) return fail();
    }
    for (int kind = 0; kind < kDataSetCount; ++kind) {
        // release gives up ownership, so `made` does not delete what the caller now holds; a kind
        // without a row leaves its pointer as it was.
        if (made[kind]) kinds[kind].out = made[kind].release();
    }
    return 1;
}

int CVqKGJDataOp::ClearData(AcDbObjectId id) {
    // A table without rows replaces the stored one; for an unusable id Store returns 0.
    return CTableOwner::ObjectById(id).Store(CArxDbgHandle(new CVqKGJData));
}

int CVqKGJDataOp::SetToArxDbg(CArxDbgHandle& table, const CString& rowName,
                              const NDataModelDataSet* dataset) {
    unsigned char* bytes = nullptr;
    long byteCount = 0;
    // Converting before addRow means that a data set which cannot be converted adds no row.
    if (!CVQ_StorageDataSet(dataset).DataSet2Buffer(bytes, byteCount)) return 0;
    const std::unique_ptr<unsigned char, BufferRelease> buffer(bytes);
    const int row = table->addRow();
    table->setString(CVqKGJData::ParmName, row, rowName);
    return table->setBinary(CVqKGJData::ParmValue, row, buffer.get(), byteCount) ? 1 : 0;
}

// The five loaders share one signature so that GetDataFrom can call them through a member pointer;
// they differ only in the layout.
int CVqKGJDataOp::FillComponentDataSet(const void* buffer, long byteCount,
                                       NDataModelDataSet*& dataset) {
    return FillFromBuffer<CProject_ComponentsTable>(buffer, byteCount, dataset);
}

int CVqKGJDataOp::FillGraphicMapDataSet(const void* buffer, long byteCount,
                                        NDataModelDataSet*& dataset) {
    return FillFromBuffer<CSysGraphMapTable>(buffer, byteCount, dataset);
}

int CVqKGJDataOp::FillVectorGraphicDataSet(const void* buffer, long byteCount,
                                           NDataModelDataSet*& dataset) {
    return FillFromBuffer<CSysVectorGraphTable>(buffer, byteCount, dataset);
}

int CVqKGJDataOp::FillGJGraphicVectorDataSet(const void* buffer, long byteCount,
                                             NDataModelDataSet*& dataset) {
    return FillFromBuffer<CSysVectorGraph_GraphicsTable>(buffer, byteCount, dataset);
}

int CVqKGJDataOp::FillOwnGangJinDataSet(const void* buffer, long byteCount,
                                        NDataModelDataSet*& dataset) {
    return FillFromBuffer<CProject_OwnGangjinVectorTable>(buffer, byteCount, dataset);
}

}  // namespace VqData
