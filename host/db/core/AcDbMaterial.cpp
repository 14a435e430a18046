/*
 * Holds a render material's name, description, channels and mode, and carries them to and from DWG
 * and DXF filers. Setters test for write access, and for valid input where it is limited, before
 * they assign anything. The DWG form is a fixed sequence without field codes, so dwgOutFields and
 * dwgInFields, and their paired Write and Read helpers, must change together. In DXF each value is
 * found by its group code: the MapCodes tables serve both directions, and dxfInFields offers the
 * groups to DxfChannel records that gather one channel each. Both readers replace enumerators they
 * do not accept with a fallback.
 */
#include "host/db/core/AcDbMaterial.h"

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbMaterial, AcDbObject, L"MATERIAL", &vqdb::NewObject<AcDbMaterial>);

namespace {

// The three items go out whatever the method is, so ReadColor can read them back without a branch.
void WriteColor(AcDbDwgFiler* filer, const AcGiMaterialColor& color) {
    filer->writeInt16(static_cast<std::int16_t>(color.method()));
    filer->writeDouble(color.factor());
    filer->writeUInt32(color.color().color());
}

void ReadColor(AcDbDwgFiler* filer, AcGiMaterialColor& color) {
    std::int16_t method = 0;
    double factor = 1.0;
    std::uint32_t value = 0;
    filer->readInt16(&method);
    filer->readDouble(&factor);
    filer->readUInt32(&value);
    AcCmEntityColor entityColor;
    entityColor.setColor(value);
    // Just 1 gives an override. Another number, such as 0 or 5, becomes inherit, so an unexpected
    // value is not cast to an enumerator.
    color.setMethod(method == 1 ? AcGiMaterialColor::kOverride : AcGiMaterialColor::kInherit);
    color.setFactor(factor);
    color.setColor(entityColor);
}

void WriteMatrix(AcDbDwgFiler* filer, const AcGeMatrix3d& m) {
    for (const auto& row : m.entry) {
        for (double value : row) filer->writeDouble(value);
    }
}

// Fills the entries in the row by row order WriteMatrix used, so the fifth value lands in
// entry[1][0].
void ReadMatrix(AcDbDwgFiler* filer, AcGeMatrix3d& m) {
    for (auto& row : m.entry) {
        for (double& value : row) filer->readDouble(&value);
    }
}

// Writes the file name and mapper even for a map without a texture, unlike DxfOutMap, because the
// DWG sequence has no codes to show that an item was left out.
void WriteMap(AcDbDwgFiler* filer, const AcGiMaterialMap& map) {
    filer->writeInt16(static_cast<std::int16_t>(map.source()));
    filer->writeBool(map.hasTexture());
    filer->writeString(map.sourceFileName());
    filer->writeDouble(map.blendFactor());
    const AcGiMapper& mapper = map.mapper();
    WriteMatrix(filer, mapper.transform());
    filer->writeInt16(static_cast<std::int16_t>(mapper.projection()));
    filer->writeInt16(static_cast<std::int16_t>(mapper.uTiling()));
    filer->writeInt16(static_cast<std::int16_t>(mapper.vTiling()));
    filer->writeInt16(static_cast<std::int16_t>(mapper.autoTransform()));
}

void ReadMap(AcDbDwgFiler* filer, AcGiMaterialMap& map) {
    // The whole record is read into locals first, so the map can then be built in the order its
    // setters need rather than the order of the items.
    std::int16_t source = 1, projection = 1, uTiling = 1, vTiling = 1, autoTransform = 1;
    bool hasTexture = false;
    CString fileName;
    double blend = 1.0;
    AcGeMatrix3d transform;
    filer->readInt16(&source);
    filer->readBool(&hasTexture);
    filer->readString(fileName);
    filer->readDouble(&blend);
    ReadMatrix(filer, transform);
    filer->readInt16(&projection);
    filer->readInt16(&uTiling);
    filer->readInt16(&vTiling);
    filer->readInt16(&autoTransform);
    // Starts from a fresh map, because without a texture no file name is set below and the name
    // the map held before would otherwise stay.
    map = AcGiMaterialMap();
    if (hasTexture) map.setSourceFileName(fileName.GetString());
    // Set after the file name, so that the source that was read is the one that stands. A source
    // outside 0 to 2, such as 7, becomes 1.
    map.setSource(static_cast<AcGiMaterialMap::Source>(source >= 0 && source <= 2 ? source : 1));
    map.setBlendFactor(blend);
    AcGiMapper mapper;
    mapper.setTransform(transform);
    mapper.setProjection(
        static_cast<AcGiMapper::Projection>(projection >= 0 && projection <= 4 ? projection : 1));
    mapper.setUTiling(static_cast<AcGiMapper::Tiling>(uTiling >= 0 && uTiling <= 4 ? uTiling : 1));
    mapper.setVTiling(static_cast<AcGiMapper::Tiling>(vTiling >= 0 && vTiling <= 4 ? vTiling : 1));
    // The accepted values are 0, 1, 2 and 4, so this cannot be a plain range test: 3 lies between
    // them and falls back to 1.
    mapper.setAutoTransform(static_cast<AcGiMapper::AutoTransform>(
        autoTransform == 0 || autoTransform == 1 || autoTransform == 2 || autoTransform == 4
            ? autoTransform
            : 1));
    map.setMapper(mapper);
}

// DXF: a channel's colour as method (7x), factor (4x) and colour value (9x); a map as
// blend factor, source, file name and mapper (projection, tiling, auto transform and the
// 16 matrix entries).
void DxfOutColor(AcDbDxfFiler* filer, int methodCode, int factorCode, int colorCode,
                 const AcGiMaterialColor& color) {
    filer->writeInt16(methodCode, static_cast<std::int16_t>(color.method()));
    filer->writeDouble(factorCode, color.factor());
    // An inherited colour has no colour value group. On reading, its colour member then keeps what
    // it held.
    if (color.method() == AcGiMaterialColor::kOverride)
        filer->writeInt32(colorCode, static_cast<std::int32_t>(color.color().color()));
}

struct MapCodes {
    // The tables below fill these by position, so the order here must match theirs. In
    // kDiffuseMap, 42 is the blend factor, 72 the source, 3 the file name and 43 the matrix.
    int blend, source, file, projection, uTiling, vTiling, autoTransform, matrix;
};

void DxfOutMap(AcDbDxfFiler* filer, const MapCodes& codes, const AcGiMaterialMap& map) {
    filer->writeDouble(codes.blend, map.blendFactor());
    filer->writeInt16(codes.source, static_cast<std::int16_t>(map.source()));
    // Without a texture just the blend factor and source are written. The reader then gives the
    // map the untouched mapper of its DxfChannel.
    if (!map.hasTexture()) return;
    filer->writeString(codes.file, map.sourceFileName());
    const AcGiMapper& mapper = map.mapper();
    filer->writeInt16(codes.projection, static_cast<std::int16_t>(mapper.projection()));
    filer->writeInt16(codes.uTiling, static_cast<std::int16_t>(mapper.uTiling()));
    filer->writeInt16(codes.vTiling, static_cast<std::int16_t>(mapper.vTiling()));
    filer->writeInt16(codes.autoTransform, static_cast<std::int16_t>(mapper.autoTransform()));
    // All 16 entries share one group code, so their order alone tells the reader where each
    // belongs.
    for (const auto& row : mapper.transform().entry) {
        for (double value : row) filer->writeDouble(codes.matrix, value);
    }
}

// A channel being read from DXF.
struct DxfChannel {
    // Null for a channel that has a map but no colour. take() then skips the colour codes, which
    // are 0 in those records.
    AcGiMaterialColor* color;
    int methodCode, factorCode, colorCode;
    AcGiMaterialMap* map;
    MapCodes codes;
    // Collects the mapper's parts as their groups arrive; the map does not see them until
    // finish().
    AcGiMapper mapper;
    // The number of matrix groups taken so far, which is also the row by row index of the next
    // entry.
    int matrixEntry = 0;

    // Returns true when the group belongs to this channel, even if its value was replaced or
    // dropped, so that the caller stops offering it. The first matching channel wins, so a code
    // must not be shared between channels.
    bool take(const resbuf& item) {
        const int code = item.restype;
        if (color != nullptr && code == methodCode) {
            color->setMethod(item.resval.rint == 1 ? AcGiMaterialColor::kOverride
                                                   : AcGiMaterialColor::kInherit);
        } else if (color != nullptr && code == factorCode) {
            color->setFactor(item.resval.rreal);
        } else if (color != nullptr && code == colorCode) {
            AcCmEntityColor value;
            // DxfOutColor wrote the unsigned value as a signed 32-bit number, and this cast
            // restores it: 0xC3000007 is written as -1023410169 and comes back as 0xC3000007.
            value.setColor(static_cast<std::uint32_t>(item.resval.rlong));
            color->setColor(value);
        } else if (code == codes.blend) {
            map->setBlendFactor(item.resval.rreal);
        } else if (code == codes.source) {
            const int s = item.resval.rint;
            map->setSource(static_cast<AcGiMaterialMap::Source>(s >= 0 && s <= 2 ? s : 1));
        } else if (code == codes.file) {
            // The source group is written before the file name, so the source already read is
            // saved and put back in case setting the name changes it.
            const AcGiMaterialMap::Source source = map->source();
            map->setSourceFileName(item.resval.rstring ? item.resval.rstring : L"");
            map->setSource(source);
        } else if (code == codes.projection) {
            const int p = item.resval.rint;
            mapper.setProjection(static_cast<AcGiMapper::Projection>(p >= 0 && p <= 4 ? p : 1));
        } else if (code == codes.uTiling) {
            const int t = item.resval.rint;
            mapper.setUTiling(static_cast<AcGiMapper::Tiling>(t >= 0 && t <= 4 ? t : 1));
        } else if (code == codes.vTiling) {
            const int t = item.resval.rint;
            mapper.setVTiling(static_cast<AcGiMapper::Tiling>(t >= 0 && t <= 4 ? t : 1));
        } else if (code == codes.autoTransform) {
            const int a = item.resval.rint;
            mapper.setAutoTransform(static_cast<AcGiMapper::AutoTransform>(
                a == 0 || a == 1 || a == 2 || a == 4 ? a : 1));
        } else if (code == codes.matrix) {
            // Index 6 goes to entry[1][2], since 6 / 4 is 1 and 6 % 4 is 2. A seventeenth group is
            // consumed but ignored, which keeps the index inside the 4 by 4 array.
            if (matrixEntry < 16) {
                AcGeMatrix3d m = mapper.transform();
                m.entry[matrixEntry / 4][matrixEntry % 4] = item.resval.rreal;
                mapper.setTransform(m);
                ++matrixEntry;
            }
        } else {
            return false;
        }
        return true;
    }
    // Must run after the last group. Until then the map lacks the projection, tiling, auto
    // transform and matrix that were read.
    void finish() { map->setMapper(mapper); }
};

// A code may appear once across these tables, the colour codes and the codes dxfInFields handles
// itself (1, 2, 44, 94 and 140). A repeated one would go to whichever reader tests it first.
const MapCodes kDiffuseMap{42, 72, 3, 73, 74, 75, 270, 43};
const MapCodes kSpecularMap{46, 77, 4, 78, 79, 170, 271, 47};
const MapCodes kReflectionMap{48, 171, 6, 172, 173, 174, 272, 49};
const MapCodes kOpacityMap{141, 175, 7, 176, 177, 178, 273, 142};
const MapCodes kBumpMap{143, 179, 8, 274, 275, 276, 277, 144};

}  // namespace

AcDbMaterial::AcDbMaterial() = default;

const wchar_t* AcDbMaterial::name() const {
    assertReadEnabled();
    // The pointer refers to the text held by m_name, so a caller that needs it beyond a later
    // setName must copy it.
    return m_name.GetString();
}

Acad::ErrorStatus AcDbMaterial::setName(const wchar_t* name) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (name == nullptr || *name == L'\0') return Acad::eInvalidInput;
    m_name = name;
    return Acad::eOk;
}

const wchar_t* AcDbMaterial::description() const {
    assertReadEnabled();
    return m_description.GetString();
}

Acad::ErrorStatus AcDbMaterial::setDescription(const wchar_t* description) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // Unlike a name, a description may be empty, and null is taken as empty.
    m_description = description ? description : L"";
    return Acad::eOk;
}

void AcDbMaterial::ambient(AcGiMaterialColor& color) const {
    assertReadEnabled();
    color = m_ambient;
}

Acad::ErrorStatus AcDbMaterial::setAmbient(const AcGiMaterialColor& color) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_ambient = color;
    return Acad::eOk;
}

void AcDbMaterial::diffuse(AcGiMaterialColor& color, AcGiMaterialMap& map) const {
    assertReadEnabled();
    color = m_diffuse;
    map = m_diffuseMap;
}

Acad::ErrorStatus AcDbMaterial::setDiffuse(const AcGiMaterialColor& color,
                                           const AcGiMaterialMap& map) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_diffuse = color;
    m_diffuseMap = map;
    return Acad::eOk;
}

void AcDbMaterial::specular(AcGiMaterialColor& color, AcGiMaterialMap& map, double& gloss) const {
    assertReadEnabled();
    color = m_specular;
    map = m_specularMap;
    gloss = m_gloss;
}

Acad::ErrorStatus AcDbMaterial::setSpecular(const AcGiMaterialColor& color,
                                            const AcGiMaterialMap& map, double gloss) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // Written as a negated range test so that NaN is refused too: its comparisons are all false,
    // whereas gloss < 0.0 || gloss > 1.0 would let it through. A refused gloss also leaves the
    // colour and map unchanged.
    if (!(gloss >= 0.0 && gloss <= 1.0)) return Acad::eInvalidInput;
    m_specular = color;
    m_specularMap = map;
    m_gloss = gloss;
    return Acad::eOk;
}

void AcDbMaterial::opacity(double& percentage, AcGiMaterialMap& map) const {
    assertReadEnabled();
    percentage = m_opacity;
    map = m_opacityMap;
}

Acad::ErrorStatus AcDbMaterial::setOpacity(double percentage, const AcGiMaterialMap& map) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // A fraction, not a number up to 100: 0.5 is accepted and 50 is refused. The negated form
    // refuses NaN, as in setSpecular.
    if (!(percentage >= 0.0 && percentage <= 1.0)) return Acad::eInvalidInput;
    m_opacity = percentage;
    m_opacityMap = map;
    return Acad::eOk;
}

void AcDbMaterial::reflection(AcGiMaterialMap& map) const {
    assertReadEnabled();
    map = m_reflectionMap;
}

Acad::ErrorStatus AcDbMaterial::setReflection(const AcGiMaterialMap& map) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_reflectionMap = map;
    return Acad::eOk;
}

void AcDbMaterial::bump(AcGiMaterialMap& map) const {
    assertReadEnabled();
    map = m_bumpMap;
}

Acad::ErrorStatus AcDbMaterial::setBump(const AcGiMaterialMap& map) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_bumpMap = map;
    return Acad::eOk;
}

int AcDbMaterial::mode() const {
    assertReadEnabled();
    return m_mode;
}

Acad::ErrorStatus AcDbMaterial::setMode(int mode) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (mode != kRealistic && mode != kAdvanced) return Acad::eInvalidInput;
    m_mode = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMaterial::dwgOutFields(AcDbDwgFiler* filer) const {
    // The base class data comes first in the sequence, and dwgInFields reads it first as well.
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(m_name);
    filer->writeString(m_description);
    WriteColor(filer, m_ambient);
    WriteColor(filer, m_diffuse);
    WriteMap(filer, m_diffuseMap);
    WriteColor(filer, m_specular);
    WriteMap(filer, m_specularMap);
    filer->writeDouble(m_gloss);
    filer->writeDouble(m_opacity);
    WriteMap(filer, m_opacityMap);
    WriteMap(filer, m_reflectionMap);
    WriteMap(filer, m_bumpMap);
    filer->writeInt16(static_cast<std::int16_t>(m_mode));
    // The results of the single writes are not looked at; the filer's own status reports how they
    // went.
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMaterial::dwgInFields(AcDbDwgFiler* filer) {
    // Members are overwritten as the items are read, so a failure part way leaves the material
    // partly replaced and the caller must heed the returned status.
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int16_t mode = 0;
    filer->readString(m_name);
    filer->readString(m_description);
    ReadColor(filer, m_ambient);
    ReadColor(filer, m_diffuse);
    ReadMap(filer, m_diffuseMap);
    ReadColor(filer, m_specular);
    ReadMap(filer, m_specularMap);
    filer->readDouble(&m_gloss);
    filer->readDouble(&m_opacity);
    ReadMap(filer, m_opacityMap);
    ReadMap(filer, m_reflectionMap);
    ReadMap(filer, m_bumpMap);
    filer->readInt16(&mode);
    // Any number but 1 is read as realistic, so m_mode keeps to the two values setMode accepts.
    m_mode = mode == kAdvanced ? kAdvanced : kRealistic;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMaterial::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    // The marker that opens this class's data; dxfInFields refuses the object without it.
    filer->writeString(100, L"AcDbMaterial");
    filer->writeString(1, m_name);
    filer->writeString(2, m_description);
    DxfOutColor(filer, 70, 40, 90, m_ambient);
    DxfOutColor(filer, 71, 41, 91, m_diffuse);
    DxfOutMap(filer, kDiffuseMap, m_diffuseMap);
    // The place of this group among the others is free, since the reader goes by code. Just the
    // groups of one matrix depend on their order.
    filer->writeDouble(44, m_gloss);
    DxfOutColor(filer, 76, 45, 92, m_specular);
    DxfOutMap(filer, kSpecularMap, m_specularMap);
    DxfOutMap(filer, kReflectionMap, m_reflectionMap);
    filer->writeDouble(140, m_opacity);
    DxfOutMap(filer, kOpacityMap, m_opacityMap);
    DxfOutMap(filer, kBumpMap, m_bumpMap);
    filer->writeInt32(94, m_mode);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMaterial::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    // Tested before this class's members are touched, so a missing marker leaves them as they
    // were.
    if (!filer->atSubclassData(L"AcDbMaterial")) {
        filer->setError(Acad::eBadDxfSequence, L"\nError: expected group code %d", 100);
        return filer->filerStatus();
    }
    // Colour codes here must match those dxfOutFields passes to DxfOutColor. The last three
    // channels have no colour, hence the null pointers and zero codes.
    DxfChannel channels[] = {
        {&m_diffuse, 71, 41, 91, &m_diffuseMap, kDiffuseMap, {}},
        {&m_specular, 76, 45, 92, &m_specularMap, kSpecularMap, {}},
        {nullptr, 0, 0, 0, &m_reflectionMap, kReflectionMap, {}},
        {nullptr, 0, 0, 0, &m_opacityMap, kOpacityMap, {}},
        {nullptr, 0, 0, 0, &m_bumpMap, kBumpMap, {}},
    };
    // Ambient has a colour but no map. Its map codes of -1 keep take() away from the map, so
    // m_bumpMap merely fills the pointer. It is left out of the finish() loop, which would
    // otherwise store its blank mapper in the bump map.
    DxfChannel ambient{&m_ambient, 70, 40, 90, &m_bumpMap, {-1, -1, -1, -1, -1, -1, -1, -1}, {}};
    resbuf item;
    // Stops in front of extended data, which is not part of this class's fields.
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        // Groups of the material as a whole are handled here, and their continue goes on to the
        // next group. The rest fall through to the channels, and a code no channel takes is
        // ignored.
        switch (item.restype) {
            case 1:
                m_name = item.resval.rstring ? item.resval.rstring : L"";
                continue;
            case 2:
                m_description = item.resval.rstring ? item.resval.rstring : L"";
                continue;
            case 44:
                m_gloss = item.resval.rreal;
                continue;
            case 140:
                m_opacity = item.resval.rreal;
                continue;
            case 94:
                m_mode = item.resval.rlong == kAdvanced ? kAdvanced : kRealistic;
                continue;
            default:
                break;
        }
        if (ambient.take(item)) continue;
        for (DxfChannel& channel : channels) {
            if (channel.take(item)) break;
        }
    }
    // Runs for each map, so one whose mapper groups were absent gets a default mapper.
    for (DxfChannel& channel : channels) channel.finish();
    // Running out of input is a normal end for this loop, so that status is cleared; other errors
    // are passed on.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}
