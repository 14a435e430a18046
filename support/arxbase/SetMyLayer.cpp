#include "support/arxbase/SetMyLayer.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "support/arxbase/VqLayer.h"

namespace SLPubCls {
namespace {

AcDbObjectId LinetypeId(AcDbDatabase* database, const wchar_t* name) {
    AcDbObjectId id;
    AcDbLinetypeTable* table = nullptr;
    if (database->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
    if (table->getAt(name, id) != Acad::eOk) id.setNull();
    table->close();
    return id;
}

}  // namespace

CSetMyLayer::CSetMyLayer(const GjLayerParam_T& param)
    : m_database(acdbHostApplicationServices()->workingDatabase()) {
    if (m_database == nullptr) return;
    m_previousLayer = m_database->clayer();
    AcCmColor color;
    color.setColorIndex(static_cast<std::int16_t>(param.colorIndex));
    AcDbObjectId layerId;
    VqLayer::CreateNewLayer(m_database, param.layerName, color,
                            LinetypeId(m_database, param.lineType), layerId, 1);
}

CSetMyLayer::~CSetMyLayer() {
    if (m_database != nullptr && !m_previousLayer.isNull()) m_database->setClayer(m_previousLayer);
}

}  // namespace SLPubCls
