#pragma once
// The edges of a shape outline. Kinds are told apart with IsKindOf(Kind::GetThisClass()).
// An edge owns its points; a point getter gives null for a point that was not given.
// The base class itself is an edge of no known kind.

#include <memory>

#include "host/mfc/CArray.h"
#include "host/mfc/CObject.h"
#include "host/mfc/CString.h"
#include "support/logicdata/VQOwningArray.h"
#include "support/logicdata/VQVectorEntityInfo_Pt.h"

class CVQVectorEntityInfo_Bian : public CObject {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_Bian)

  public:
    CVQVectorEntityInfo_Bian() = default;
    CVQVectorEntityInfo_Bian(const CVQVectorEntityInfo_Bian&) = delete;
    CVQVectorEntityInfo_Bian& operator=(const CVQVectorEntityInfo_Bian&) = delete;
};

using CVQBianPtr = std::unique_ptr<CVQVectorEntityInfo_Bian>;

// A straight edge from its start point to the start of the next edge.
class CVQVectorEntityInfo_Line : public CVQVectorEntityInfo_Bian {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_Line)

  public:
    explicit CVQVectorEntityInfo_Line(CVQPtPtr start) : m_start(std::move(start)) {}
    CVQVectorEntityInfo_Pt* GetPtStart() const { return m_start.get(); }

  private:
    CVQPtPtr m_start;
};

// A full circle: centre, normal and radius expression.
class CVQVectorEntityInfo_Clrcle : public CVQVectorEntityInfo_Bian {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_Clrcle)

  public:
    CVQVectorEntityInfo_Clrcle(CVQPtPtr center, CVQPtPtr normal, const CString& radius)
        : m_center(std::move(center)), m_normal(std::move(normal)), m_radius(radius) {}
    CVQVectorEntityInfo_Pt* GetPtCenter() const { return m_center.get(); }
    CVQVectorEntityInfo_Pt* GetPtVer() const { return m_normal.get(); }
    CString GetRadio() const { return m_radius; }

  private:
    CVQPtPtr m_center;
    CVQPtPtr m_normal;
    CString m_radius;
};

// An arc through three points: start, a point on the arc, end.
class CVQVectorEntityInfo_ArcDD : public CVQVectorEntityInfo_Bian {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_ArcDD)

  public:
    CVQVectorEntityInfo_ArcDD(CVQPtPtr start, CVQPtPtr high, CVQPtPtr end)
        : m_start(std::move(start)), m_high(std::move(high)), m_end(std::move(end)) {}
    CVQVectorEntityInfo_Pt* GetPtStart() const { return m_start.get(); }
    CVQVectorEntityInfo_Pt* GetPtHigh() const { return m_high.get(); }
    CVQVectorEntityInfo_Pt* GetPtEnd() const { return m_end.get(); }

  private:
    CVQPtPtr m_start;
    CVQPtPtr m_high;
    CVQPtPtr m_end;
};

// Edges repeated by the entry's count: a point list with one bulge per point.
class CVQVectorEntityInfo_XHNBian : public CVQVectorEntityInfo_Bian {
    DECLARE_DYNAMIC(CVQVectorEntityInfo_XHNBian)

  public:
    void AddPoint(CVQPtPtr point, double bulge) {
        m_points.Add(std::move(point));
        m_bulges.Add(bulge);
    }
    const CArray<CVQVectorEntityInfo_Pt*>* GetBianPtArr() const { return m_points.Items(); }
    const CArray<double>* GetBianBugleArr() const { return &m_bulges; }

  private:
    CVQOwningArray<CVQVectorEntityInfo_Pt> m_points;
    CArray<double> m_bulges;
};
