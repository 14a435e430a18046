/*
 * Hides the listed entities on construction and shows them in the destructor, both times working
 * from the same stored id list.
 */
#include "editing/CInvisibleEnt.h"

#include "support/arxbase/VqFunEnt.h"

CInvisibleEnt::CInvisibleEnt() = default;

CInvisibleEnt::CInvisibleEnt(AcDbObjectId id) {
    m_ids.append(id);
    VqFun::ent::SetEntVisible(m_ids, 0);
}

CInvisibleEnt::CInvisibleEnt(const AcDbObjectIdArray& ids) : m_ids(ids) {
    VqFun::ent::SetEntVisible(m_ids, 0);
}

CInvisibleEnt::~CInvisibleEnt() { VqFun::ent::SetEntVisible(m_ids, 1); }
