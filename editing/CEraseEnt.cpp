#include "editing/CEraseEnt.h"

#include "support/arxbase/VqFunEnt.h"

CEraseEnt::CEraseEnt() = default;

CEraseEnt::CEraseEnt(AcDbObjectId id) { m_ids.append(id); }

CEraseEnt::CEraseEnt(const AcDbObjectIdArray& ids) : m_ids(ids) {}

CEraseEnt::~CEraseEnt() {
    if (m_undo == 1) {
        VqFun::ent::Erase(m_ids);
    } else {
        VqFun::ent::ErasePermanence(m_ids);
    }
}

void CEraseEnt::Add(AcDbObjectId id) { m_ids.append(id); }

void CEraseEnt::SetUndo(int undo) { m_undo = undo; }
