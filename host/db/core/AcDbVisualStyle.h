#pragma once
// A visual style: how a viewport shades what it shows. Styles live in the visual-style
// dictionary under their names; a default drawing has "2dWireframe", "3dWireframe",
// "3D Hidden", "Realistic", "Conceptual" and "Shaded". Only their names, types and ids
// matter here.

#include "host/db/core/AcDbObject.h"

class AcDbVisualStyle : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbVisualStyle);
    AcDbVisualStyle() = default;
    ~AcDbVisualStyle() override = default;

    enum Type {
        kFlat = 0,
        kFlatWithEdges = 1,
        kGouraud = 2,
        kGouraudWithEdges = 3,
        k2DWireframe = 4,
        k3DWireframe = 5,
        kHidden = 6,
        kBasic = 7,
        kRealistic = 8,
        kConceptual = 9,
        kCustom = 10
    };

    const wchar_t* description() const;
    Acad::ErrorStatus setDescription(const wchar_t* description);
    Type type() const;
    Acad::ErrorStatus setType(Type type);
    // Internal styles are not shown to users.
    bool isInternalUseOnly() const;
    Acad::ErrorStatus setInternalUseOnly(bool internal);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    CString m_description;
    Type m_type = kCustom;
    bool m_internal = false;
};
