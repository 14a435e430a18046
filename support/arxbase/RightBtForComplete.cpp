#include "support/arxbase/RightBtForComplete.h"

#include "host/ed/InputScript.h"

namespace VqCls {
namespace cad {

CRightBtForComplete::CRightBtForComplete() : m_clicksBefore(vqed::RightClickCount()) {}

int CRightBtForComplete::HasClickRightBt() const {
    return vqed::RightClickCount() > m_clicksBefore ? 1 : 0;
}

}  // namespace cad
}  // namespace VqCls
