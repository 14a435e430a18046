#pragma once
// A small curve entity for the database's own tests (the real entity classes live with
// their own tests): a segment from a start to an end point, parameter 0 to 1.

#include "host/db/entities/AcDbCurve.h"
#include "host/ge/AcGePoint3d.h"

namespace vqdbtest {

class TestSegment : public AcDbCurve {
  public:
    ACRX_DECLARE_MEMBERS(TestSegment);
    TestSegment() = default;
    TestSegment(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGePoint3d start() const { return m_start; }
    AcGePoint3d end() const { return m_end; }
    Acad::ErrorStatus setEnd(const AcGePoint3d& end);

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
};

// An object that is not an entity.
class TestRecord : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(TestRecord);
    TestRecord() = default;
    int value = 0;
};

}  // namespace vqdbtest
