/*
 * Registers both test classes with the runtime class system and gives TestSegment its curve
 * geometry and its filing. Points are interpolated linearly between m_start and m_end, and changes
 * to them need the object open for write. Each filing method lets AcDbCurve handle its own data
 * first and then adds the two points, so a reader and its writer have to be changed together.
 */
#include "DbTestEntity.h"

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

namespace vqdbtest {

ACRX_HOST_DEFINE_MEMBERS(TestSegment, AcDbCurve, L"TESTSEGMENT", &vqdb::NewObject<TestSegment>);
ACRX_HOST_DEFINE_MEMBERS(TestRecord, AcDbObject, L"TESTRECORD", &vqdb::NewObject<TestRecord>);

Acad::ErrorStatus TestSegment::setEnd(const AcGePoint3d& end) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_end = end;
    return Acad::eOk;
}

Acad::ErrorStatus TestSegment::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus TestSegment::getEndParam(double& param) const {
    param = 1.0;
    return Acad::eOk;
}

Acad::ErrorStatus TestSegment::getPointAtParam(double param, AcGePoint3d& point) const {
    if (param < 0.0 || param > 1.0) return Acad::eInvalidInput;
    // With a segment from (0,0,0) to (4,0,0), parameter 0.25 gives (1,0,0). Both ends are allowed,
    // so 0 and 1 return the stored points.
    point = m_start + (m_end - m_start) * param;
    return Acad::eOk;
}

Acad::ErrorStatus TestSegment::transformBy(const AcGeMatrix3d& transform) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_start = transform * m_start;
    m_end = transform * m_end;
    return Acad::eOk;
}

Acad::ErrorStatus TestSegment::getGeomExtents(AcDbExtents& extents) const {
    extents = AcDbExtents(m_start, m_end);
    return Acad::eOk;
}

Acad::ErrorStatus TestSegment::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbCurve::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writePoint3d(m_start);
    filer->writePoint3d(m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus TestSegment::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbCurve::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    // These fields carry no tags, so the order has to match dwgOutFields: start, then end.
    filer->readPoint3d(&m_start);
    filer->readPoint3d(&m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus TestSegment::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbCurve::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"TestSegment");
    filer->writePoint3d(10, m_start);
    filer->writePoint3d(11, m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus TestSegment::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbCurve::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"TestSegment")) return Acad::eBadDxfSequence;
    resbuf item;
    // Points are told apart by group code, so 10 and 11 may come in either order and other codes
    // are passed over.
    while (filer->readResBuf(&item) == Acad::eOk) {
        const AcGePoint3d p(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
        if (item.restype == 10) m_start = p;
        if (item.restype == 11) m_end = p;
    }
    // The loop ends only on a read that was not eOk, so the status is cleared before success is
    // reported.
    filer->resetFilerStatus();
    return Acad::eOk;
}

}  // namespace vqdbtest
