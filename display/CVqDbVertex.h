#pragma once
// The vertex marker: a custom entity that marks one point with a square and its inscribed
// circle, centred on the point. Markers are temporary marks that the vertex manager and
// the vertex prompt place and erase.

#include "frame/VqExport.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/mfc/CString.h"
#include "host/rx/AcRxClass.h"

class VQ_EXPORT CVqDbVertex : public AcDbEntity {
  public:
    // The descriptor cached by desc(); looked up in the class dictionary when none is cached.
    static AcRxClass* desc();
    // The object itself when its class derives from desc(), null otherwise.
    static CVqDbVertex* cast(const AcRxObject* object);
    AcRxClass* isA() const override;

    // Registers the run-time class. A cached descriptor that differs from the one filed
    // under "CVqDbVertex" aborts the host with "Class mismatch".
    static void rxInit();
    static void rxInit(AppNameChangeFuncPtr appNameChange);

    CVqDbVertex();
    CVqDbVertex(const AcGePoint3d& centre, double radius);
    ~CVqDbVertex() override;

    void SetCent(const AcGePoint3d& centre);
    AcGePoint3d GetCent() const;
    void SetRadius(double radius);
    double GetRadius() const;

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) override;

    static constexpr double kDefaultRadius = 200.0;

  private:
    static void registerClass(AppNameChangeFuncPtr appNameChange);

    CString m_tag;
    double m_radius;
    AcGePoint3d m_centre;
};
