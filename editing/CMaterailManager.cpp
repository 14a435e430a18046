/*
 * Makes render materials, files them in a drawing's material dictionary and hands them to a draw
 * context. SetMaterial is the path taken while drawing: it looks the material up by key and, when
 * it is missing, has CreateMaterial build one, files it and assigns it. CreateMaterial picks among
 * three builders by name, and what they build belongs to the caller until a dictionary accepts it.
 * Methods that open the dictionary close it again before they return.
 */
#include "editing/CMaterailManager.h"

#include <cstdint>
#include <memory>

#include "editing/MaterialNames.h"
#include "frame/Singleton.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/gi/AcGiCommonDraw.h"
#include "support/projectdb/ProjectVar.h"

VQ_DEFINE_SINGLETON(CMaterailManager)

const CString CMaterailManager::cGlass = L"Glass";
const CString CMaterailManager::cSteel3DEnvironment = L"Steel3DEnvironment";

namespace {

// One copy of a decorative texture covers this many drawing units in x and in y.
constexpr double kDecorativeTextureSize = 800.0;

AcDbMaterial* NewMaterial(const CString& name) {
    auto* material = new AcDbMaterial();
    material->setName(name);
    material->setMode(AcDbMaterial::kRealistic);
    return material;
}

AcGiMaterialMap ImageMap(const CString& file, const AcGeMatrix3d& transform) {
    AcGiImageFileTexture texture;
    texture.setSourceFileName(file);
    AcGiMapper mapper;
    mapper.setTransform(transform);
    AcGiMaterialMap map;
    map.setSource(AcGiMaterialMap::kFile);
    map.setTexture(texture);
    map.setMapper(mapper);
    return map;
}

void AssignMaterial(AcGiWorldDraw* draw, AcDbObjectId materialId) {
    if (draw != nullptr) draw->subEntityTraits().setMaterial(materialId);
}

}  // namespace

CMaterailManager::CMaterailManager() = default;
CMaterailManager::~CMaterailManager() = default;

int CMaterailManager::Has(AcDbDatabase* db, CString name) const {
    AcDbDictionary* materials = nullptr;
    if (db == nullptr || db->getMaterialDictionary(materials, AcDb::kForRead) != Acad::eOk) {
        return 0;
    }
    const bool has = materials->has(name);
    materials->close();
    return has ? 1 : 0;
}

CMaterailManager::MRet CMaterailManager::Add(AcDbDatabase* db, CString name, CString file,
                                             double scale) {
    // Owned here until the overload below has filed it, so a name that exists already or a failed
    // filing deletes the material.
    std::unique_ptr<AcDbMaterial> material(NewMaterial(name));
    AcGiMaterialColor red;
    SetColor(AcCmEntityColor(255, 0, 0), red);
    red.setFactor(1.0);
    material->setDiffuse(red, ImageMap(file, AcGeMatrix3d::scaling(scale)));
    const MRet result = Add(db, name, material.get());
    // The other Add has already closed the filed material, so ownership is dropped here without
    // another close.
    if (result == kAdded) material.release();
    return result;
}

CMaterailManager::MRet CMaterailManager::Add(AcDbDatabase* db, CString name,
                                             AcDbMaterial* material) {
    AcDbDictionary* materials = nullptr;
    if (db == nullptr || material == nullptr ||
        db->getMaterialDictionary(materials, AcDb::kForWrite) != Acad::eOk) {
        return kNotPossible;
    }
    MRet result = kExisted;
    // The check comes first because setAt on an existing key would replace the entry.
    if (!materials->has(name)) {
        material->setName(name);
        AcDbObjectId id;
        result = materials->setAt(name, material, id) == Acad::eOk ? kAdded : kNotPossible;
        if (result == kAdded) material->close();
    }
    materials->close();
    return result;
}

int CMaterailManager::DeleteMaterial(AcDbDatabase* db, CString name) {
    AcDbDictionary* materials = nullptr;
    if (db == nullptr || db->getMaterialDictionary(materials, AcDb::kForRead) != Acad::eOk) {
        return 0;
    }
    AcDbObject* material = nullptr;
    // The material is opened in its own right, so the dictionary can be closed before the status
    // is looked at, on success and failure alike.
    const Acad::ErrorStatus status = materials->getAt(name, material, AcDb::kForWrite);
    materials->close();
    if (status != Acad::eOk) return 0;
    material->erase();
    material->close();
    return 1;
}

AcDbMaterial* CMaterailManager::CreateMaterial(AcDbDatabase* db, CString name) const {
    // The comparison is exact and case sensitive: "Glass" gives the glass, while "glass" falls
    // through to CreateDecorate as an image name.
    if (name == cGlass) return CreateGlass(db, name);
    if (name == cSteel3DEnvironment) return CreateSteel3DEnvironment(db, name);
    if (name.IsEmpty()) return nullptr;
    return CreateDecorate(db, name);
}

AcDbMaterial* CMaterailManager::CreateGlass(AcDbDatabase* /*db*/, CString name) const {
    AcDbMaterial* material = NewMaterial(name);
    AcGiMaterialColor color;
    SetColor(AcCmEntityColor(29, 205, 205), color);
    const AcGiMaterialMap none;
    material->setDiffuse(color, none);
    material->setSpecular(color, none, 0.65);
    material->setOpacity(0.5, none);
    return material;
}

AcDbMaterial* CMaterailManager::CreateSteel3DEnvironment(AcDbDatabase* /*db*/, CString name) const {
    AcDbMaterial* material = NewMaterial(name);
    AcCmEntityColor steel;
    // The project colour is read once per build; a material already filed keeps its colour when
    // the project's changes, since SetMaterial finds it by key.
    steel.setColor(static_cast<std::uint32_t>(CProjectVar::Instance()->GetSteelRelativeGjColor()));
    AcGiMaterialColor color;
    SetColor(steel, color);
    const AcGiMaterialMap none;
    material->setDiffuse(color, none);
    material->setSpecular(color, none, 1.0);
    material->setOpacity(0.3, none);
    return material;
}

AcDbMaterial* CMaterailManager::CreateDecorate(AcDbDatabase* /*db*/, CString name) const {
    const CString image = VqMaterial::DecorativeTexturePath(name);
    if (image.IsEmpty()) return nullptr;
    AcDbMaterial* material = NewMaterial(VqMaterial::MaterialKey(name));
    // Texture space runs from 0 to 1 over one texture size.
    AcGeMatrix3d frame;
    // The frame maps 0 to 1 onto 0 to 800 drawing units, so its inverse turns a point at (400,
    // 200) into (0.5, 0.25).
    frame.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(kDecorativeTextureSize, 0.0, 0.0),
                         AcGeVector3d(0.0, kDecorativeTextureSize, 0.0), AcGeVector3d::kZAxis);
    material->setDiffuse(AcGiMaterialColor(), ImageMap(image, frame.inverse()));
    return material;
}

int CMaterailManager::SetMaterial(AcDbDatabase* db, AcGiWorldDraw* draw, CString name) {
    AcDbDictionary* materials = nullptr;
    if (db == nullptr || db->getMaterialDictionary(materials, AcDb::kForRead) != Acad::eOk) {
        return 0;
    }
    // Names that differ just in the folder share one material: "Wood\Oak.jpg" is looked up and
    // filed as "Oak.jpg".
    const CString key = VqMaterial::MaterialKey(name);
    AcDbObjectId id;
    const bool filed = materials->getAt(key, id) == Acad::eOk;
    if (filed) {
        AssignMaterial(draw, id);
    } else {
        // The whole name is passed, because the texture path needs the folder that the key has
        // lost.
        std::unique_ptr<AcDbMaterial> material(CreateMaterial(db, name));
        // Read access is enough when the material is found, so the dictionary is upgraded only
        // once there is something to file. If the upgrade or setAt fails, the unique_ptr deletes
        // the material and nothing is assigned.
        if (material != nullptr && materials->upgradeOpen() == Acad::eOk &&
            materials->setAt(key, material.get(), id) == Acad::eOk) {
            AssignMaterial(draw, id);
            material.release()->close();
        }
    }
    materials->close();
    // Tells the state before the call: the first use of a name gives 0 even when it was filed and
    // assigned, and a later one gives 1.
    return filed ? 1 : 0;
}

void CMaterailManager::TestMaterial(const AcDbMaterial* /*material*/) const {}

void CMaterailManager::SetColor(int aci, AcGiMaterialColor& color) {
    AcCmEntityColor indexed;
    indexed.setColorIndex(static_cast<std::int16_t>(aci));
    SetColor(indexed, color);
}

// The override method makes the material use this colour instead of the object's own.
void CMaterailManager::SetColor(AcCmEntityColor entityColor, AcGiMaterialColor& color) {
    color.setMethod(AcGiMaterialColor::kOverride);
    color.setColor(entityColor);
}
