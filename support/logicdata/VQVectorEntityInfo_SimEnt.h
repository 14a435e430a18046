#pragma once
// The entries of a shape description. Every entry carries two expression texts: DTBL
// (a repeat count) and GD (a height or radius). Kinds are told apart with
// IsKindOf(Kind::GetThisClass()); the base class itself is an entry of no known kind.

#include <memory>

#include "host/mfc/CArray.h"
#include "host/mfc/CObject.h"
#include "host/mfc/CString.h"
#include "support/logicdata/VQOwningArray.h"
#include "support/logicdata/VQVectorEntityInfo_Bian.h"
#include "support/logicdata/VQVectorEntityInfo_Pt.h"

using CVQBianArray = CArray<CVQVectorEntityInfo_Bian*>;

class CVQVectorEntityInfo_SimEnt : public CObject {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_SimEnt)

  public:
    CVQVectorEntityInfo_SimEnt() = default;
    CVQVectorEntityInfo_SimEnt(const CVQVectorEntityInfo_SimEnt&) = delete;
    CVQVectorEntityInfo_SimEnt& operator=(const CVQVectorEntityInfo_SimEnt&) = delete;

    CString GetDTBL() const { return m_dtbl; }
    CString GetGD() const { return m_gd; }
    void SetDTBL(const CString& text) { m_dtbl = text; }
    void SetGD(const CString& text) { m_gd = text; }

  private:
    CString m_dtbl;
    CString m_gd;
};

using CVQSimEntPtr = std::unique_ptr<CVQVectorEntityInfo_SimEnt>;

// Base of the entries drawn from one outline (sections, cones, columns).
class CVQVectorEntityInfo_BianEnt : public CVQVectorEntityInfo_SimEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_BianEnt)

  public:
    void AddBian(CVQBianPtr edge) { m_edges.Add(std::move(edge)); }
    const CVQBianArray* GetBianArr() const { return m_edges.Items(); }

  private:
    CVQOwningArray<CVQVectorEntityInfo_Bian> m_edges;
};

// A section outline.
class CVQVectorEntityInfo_JM : public CVQVectorEntityInfo_BianEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_JM)
};

// A cone over an outline.
class CVQVectorEntityInfo_ZUI : public CVQVectorEntityInfo_BianEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_ZUI)
};

// A column over an outline.
class CVQVectorEntityInfo_ZHU : public CVQVectorEntityInfo_BianEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_ZHU)
};

// Base of the platform entries, described by their start outline.
class CVQVectorEntityInfo_TaiEnt : public CVQVectorEntityInfo_SimEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_TaiEnt)

  public:
    void AddStartBian(CVQBianPtr edge) { m_startEdges.Add(std::move(edge)); }
    const CVQBianArray* GetStartBianArr() const { return m_startEdges.Items(); }

  private:
    CVQOwningArray<CVQVectorEntityInfo_Bian> m_startEdges;
};

class CVQVectorEntityInfo_TAI : public CVQVectorEntityInfo_TaiEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_TAI)
};

class CVQVectorEntityInfo_SpecTAI : public CVQVectorEntityInfo_TaiEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_SpecTAI)
};

// A round column: centre, normal of its circle, radius expression.
class CVQVectorEntityInfo_YZ : public CVQVectorEntityInfo_SimEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_YZ)

  public:
    CVQVectorEntityInfo_YZ(CVQPtPtr center, CVQPtPtr normal, const CString& radius)
        : m_center(std::move(center)), m_normal(std::move(normal)), m_radius(radius) {}
    CVQVectorEntityInfo_Pt* GetPtCenter() const { return m_center.get(); }
    CVQVectorEntityInfo_Pt* GetPtVer() const { return m_normal.get(); }
    CString GetRadio() const { return m_radius; }

  private:
    CVQPtPtr m_center;
    CVQPtPtr m_normal;
    CString m_radius;
};

// A ball: its centre; the radius is the entry's GD.
class CVQVectorEntityInfo_QIU : public CVQVectorEntityInfo_SimEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_QIU)

  public:
    explicit CVQVectorEntityInfo_QIU(CVQPtPtr center) : m_center(std::move(center)) {}
    CVQVectorEntityInfo_Pt* GetPtCenter() const { return m_center.get(); }

  private:
    CVQPtPtr m_center;
};

// A box face given by three corners.
class CVQVectorEntityInfo_CFT : public CVQVectorEntityInfo_SimEnt {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_CFT)

  public:
    CVQVectorEntityInfo_CFT(CVQPtPtr pt1, CVQPtPtr pt2, CVQPtPtr pt3)
        : m_pt1(std::move(pt1)), m_pt2(std::move(pt2)), m_pt3(std::move(pt3)) {}
    CVQVectorEntityInfo_Pt* GetPt1() const { return m_pt1.get(); }
    CVQVectorEntityInfo_Pt* GetPt2() const { return m_pt2.get(); }
    CVQVectorEntityInfo_Pt* GetPt3() const { return m_pt3.get(); }

  private:
    CVQPtPtr m_pt1;
    CVQPtPtr m_pt2;
    CVQPtPtr m_pt3;
};
