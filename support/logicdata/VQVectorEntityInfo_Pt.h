#pragma once
// A point of a shape description: three coordinate expressions. The texts may use the
// repeat variables "N", ">N" and "<N"; they are evaluated by whoever reads the shape.

#include <memory>

#include "host/mfc/CObject.h"
#include "host/mfc/CString.h"

class CVQVectorEntityInfo_Pt : public CObject {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_Pt)

  public:
    CVQVectorEntityInfo_Pt(const CString& x, const CString& y, const CString& z)
        : m_x(x), m_y(y), m_z(z) {}

    CString GetPtX() const { return m_x; }
    CString GetPtY() const { return m_y; }
    CString GetPtZ() const { return m_z; }

  private:
    CString m_x;
    CString m_y;
    CString m_z;
};

using CVQPtPtr = std::unique_ptr<CVQVectorEntityInfo_Pt>;
