#include "support/arxbase/HideEnt.h"

#include "host/db/entities/AcDbEntity.h"

namespace VqCls {
namespace ent {

CHideEnt::CHideEnt(AcDbObjectId id) : m_id(id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, m_id, AcDb::kForWrite) != Acad::eOk) return;
    m_visibility = entity->visibility();
    m_hidden = entity->setVisibility(AcDb::kInvisible) == Acad::eOk;
    entity->close();
}

CHideEnt::~CHideEnt() {
    AcDbEntity* entity = nullptr;
    if (!m_hidden || acdbOpenAcDbEntity(entity, m_id, AcDb::kForWrite) != Acad::eOk) return;
    entity->setVisibility(m_visibility);
    entity->close();
}

}  // namespace ent
}  // namespace VqCls
