#pragma once
// CMaterailManager: the stateless singleton that creates render materials in a drawing's
// material dictionary and assigns them while custom entities draw. Sibling modules release
// it; the module's unload does not.
//
// Three kinds of material: the glass (cGlass), the steel in the project's steel colour
// (cSteel3DEnvironment) and decorative materials textured with an image of the product's
// texture folder, named after the image's file name.

#include "frame/VqExport.h"
#include "host/db/core/AcCmColor.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
class AcDbMaterial;
class AcGiMaterialColor;
class AcGiWorldDraw;

class VQ_EXPORT CMaterailManager {
  public:
    // What an Add did.
    enum MRet {
        kExisted = 0,     // a material of that name is filed already; nothing changed
        kAdded = 1,       // filed
        kNotPossible = 2  // no database, no material, a dictionary that does not open for
                          // write, or a material the dictionary refuses
    };

    static const CString cGlass;               // "Glass"
    static const CString cSteel3DEnvironment;  // "Steel3DEnvironment"

    static CMaterailManager* Instance();
    static void Release();

    // 1 when the drawing's material dictionary has an entry of that name.
    int Has(AcDbDatabase* db, CString name) const;
    // Files a new material `name`: diffuse colour red (255, 0, 0) overridden, with the image
    // `file` as its texture scaled by `scale` about the origin.
    MRet Add(AcDbDatabase* db, CString name, CString file, double scale);
    // Names `material` `name` and files it; filed, it belongs to the drawing and is closed.
    // When the result is not kAdded the material stays the caller's.
    MRet Add(AcDbDatabase* db, CString name, AcDbMaterial* material);
    // Erases the material filed under `name`; 0 when there is none or it does not open.
    int DeleteMaterial(AcDbDatabase* db, CString name);

    // A new material, in no database, that the caller owns: the glass for exactly "Glass",
    // the steel for exactly "Steel3DEnvironment", a decorative one for any other text, null
    // for "".
    AcDbMaterial* CreateMaterial(AcDbDatabase* db, CString name) const;
    // Diffuse and specular colour (29, 205, 205), gloss 0.65, opacity 0.5.
    AcDbMaterial* CreateGlass(AcDbDatabase* db, CString name) const;
    // Diffuse and specular colour the project's steel colour at this moment, gloss 1,
    // opacity 0.3.
    AcDbMaterial* CreateSteel3DEnvironment(AcDbDatabase* db, CString name) const;
    // Named after the part of `name` behind its last backslash, textured with the image
    // `name` under the texture folder, one copy of it over 800 by 800 drawing units. Null
    // for a name that would lead out of the texture folder (a rooted path, a drive, a ".."
    // part, a NUL) or that names no file.
    AcDbMaterial* CreateDecorate(AcDbDatabase* db, CString name) const;

    // Gives the drawing's traits the material keyed by the part of `name` behind its last
    // backslash, filing it first (CreateMaterial of the whole `name`) when it is missing.
    // 1 when the material was filed before the call; 0 otherwise, also when it was made and
    // assigned now, and for a null database.
    int SetMaterial(AcDbDatabase* db, AcGiWorldDraw* draw, CString name);
    // Looks at nothing and changes nothing.
    void TestMaterial(const AcDbMaterial* material) const;

  protected:
    // `color` becomes an override of the colour index `aci`, or of the given colour.
    static void SetColor(int aci, AcGiMaterialColor& color);
    static void SetColor(AcCmEntityColor entityColor, AcGiMaterialColor& color);

  private:
    CMaterailManager();
    ~CMaterailManager();
    static CMaterailManager* m_pInstance;
};
