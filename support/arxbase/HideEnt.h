#pragma once
// VqCls::ent::CHideEnt: hides an entity for the guard's life and gives it back the
// visibility it had at the end. An id that does not open is left alone.

#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"

namespace VqCls {
namespace ent {

class CHideEnt {
  public:
    explicit CHideEnt(AcDbObjectId id);
    ~CHideEnt();
    CHideEnt(const CHideEnt&) = delete;
    CHideEnt& operator=(const CHideEnt&) = delete;

  private:
    AcDbObjectId m_id;
    AcDb::Visibility m_visibility = AcDb::kVisible;
    bool m_hidden = false;
};

}  // namespace ent
}  // namespace VqCls
