#pragma once
// A render material: ambient, diffuse, specular and opacity channels, each a colour and/or
// a map, and a mode (0 realistic, 1 advanced). Materials live in the material dictionary
// under their names; a default drawing has "ByBlock", "ByLayer" and "Global".

#include "host/db/core/AcDbObject.h"
#include "host/gi/AcGiMaterial.h"

class AcDbMaterial : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbMaterial);
    AcDbMaterial();
    ~AcDbMaterial() override = default;

    enum Mode { kRealistic = 0, kAdvanced = 1 };

    const wchar_t* name() const;
    // eInvalidInput for an empty name.
    Acad::ErrorStatus setName(const wchar_t* name);
    const wchar_t* description() const;
    Acad::ErrorStatus setDescription(const wchar_t* description);

    void ambient(AcGiMaterialColor& color) const;
    Acad::ErrorStatus setAmbient(const AcGiMaterialColor& color);
    void diffuse(AcGiMaterialColor& color, AcGiMaterialMap& map) const;
    Acad::ErrorStatus setDiffuse(const AcGiMaterialColor& color, const AcGiMaterialMap& map);
    void specular(AcGiMaterialColor& color, AcGiMaterialMap& map, double& gloss) const;
    // eInvalidInput for a gloss outside 0 to 1.
    Acad::ErrorStatus setSpecular(const AcGiMaterialColor& color, const AcGiMaterialMap& map,
                                  double gloss);
    void opacity(double& percentage, AcGiMaterialMap& map) const;
    // eInvalidInput for a percentage outside 0 to 1.
    Acad::ErrorStatus setOpacity(double percentage, const AcGiMaterialMap& map);
    void reflection(AcGiMaterialMap& map) const;
    Acad::ErrorStatus setReflection(const AcGiMaterialMap& map);
    void bump(AcGiMaterialMap& map) const;
    Acad::ErrorStatus setBump(const AcGiMaterialMap& map);

    // Takes any enumerator that converts to 0 (realistic) or 1 (advanced).
    int mode() const;
    Acad::ErrorStatus setMode(int mode);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    CString m_name;
    CString m_description;
    AcGiMaterialColor m_ambient;
    AcGiMaterialColor m_diffuse;
    AcGiMaterialMap m_diffuseMap;
    AcGiMaterialColor m_specular;
    AcGiMaterialMap m_specularMap;
    double m_gloss = 0.5;
    double m_opacity = 1.0;
    AcGiMaterialMap m_opacityMap;
    AcGiMaterialMap m_reflectionMap;
    AcGiMaterialMap m_bumpMap;
    int m_mode = kRealistic;
};
