/*
 * Plain value types for the look of a material: a colour with its method and factor, and a map
 * that holds a texture together with the mapper that lays it on a surface. The map contains both
 * by value, so comparing two maps also compares their textures and mappers. Numbers are stored as
 * given, without a range check.
 */
#pragma once
// Material traits: colours, image-file textures, maps and mappers.

#include "host/db/core/AcCmColor.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/mfc/CString.h"

class AcGiMaterialColor {
  public:
    enum Method { kInherit = 0, kOverride = 1 };

    AcGiMaterialColor() = default;
    // Starting from a colour means overriding with it, so the method becomes kOverride; the factor
    // stays 1.0.
    explicit AcGiMaterialColor(const AcCmEntityColor& color)
        : m_method(kOverride), m_color(color) {}

    void setMethod(Method method) { m_method = method; }
    Method method() const { return m_method; }
    void setFactor(double factor) { m_factor = factor; }
    double factor() const { return m_factor; }
    // Leaves the method alone: on a default object, which starts as kInherit, a caller that wants
    // the colour to override must also call setMethod(kOverride).
    void setColor(const AcCmEntityColor& color) { m_color = color; }
    const AcCmEntityColor& color() const { return m_color; }

    // The colour counts even when both methods are kInherit, so two inheriting objects with
    // different stored colours are unequal. The factors are compared exactly.
    bool operator==(const AcGiMaterialColor& other) const {
        return m_method == other.m_method && m_factor == other.m_factor && m_color == other.m_color;
    }
    bool operator!=(const AcGiMaterialColor& other) const { return !(*this == other); }

  private:
    Method m_method = kInherit;
    double m_factor = 1.0;
    AcCmEntityColor m_color;
};

// A texture read from an image file; the path is kept as given and the file need not exist.
class AcGiImageFileTexture {
  public:
    void setSourceFileName(const wchar_t* fileName) { m_sourceFileName = fileName; }
    const wchar_t* sourceFileName() const { return m_sourceFileName.GetString(); }

    bool operator==(const AcGiImageFileTexture& other) const {
        // Compares the names as strings: two different spellings of a path to the same file are
        // unequal.
        return m_sourceFileName == other.m_sourceFileName;
    }
    bool operator!=(const AcGiImageFileTexture& other) const { return !(*this == other); }

  private:
    CString m_sourceFileName;
};

// How a texture is laid onto surfaces: a projection and a transform of texture space.
class AcGiMapper {
  public:
    enum Projection { kInheritProjection = 0, kPlanar = 1, kBox = 2, kCylinder = 3, kSphere = 4 };
    enum Tiling { kInheritTiling = 0, kTile = 1, kCrop = 2, kClamp = 3, kMirror = 4 };
    // The values are not consecutive: 3 is no enumerator, so don't loop over them or use them as a
    // table index.
    enum AutoTransform { kInheritAutoTransform = 0, kNone = 1, kObject = 2, kModel = 4 };

    AcGiMapper() = default;

    void setTransform(const AcGeMatrix3d& transform) { m_transform = transform; }
    const AcGeMatrix3d& transform() const { return m_transform; }
    void setProjection(Projection projection) { m_projection = projection; }
    Projection projection() const { return m_projection; }
    void setUTiling(Tiling tiling) { m_uTiling = tiling; }
    Tiling uTiling() const { return m_uTiling; }
    void setVTiling(Tiling tiling) { m_vTiling = tiling; }
    Tiling vTiling() const { return m_vTiling; }
    void setAutoTransform(AutoTransform autoTransform) { m_autoTransform = autoTransform; }
    AutoTransform autoTransform() const { return m_autoTransform; }

    bool operator==(const AcGiMapper& other) const;
    bool operator!=(const AcGiMapper& other) const { return !(*this == other); }

  private:
    AcGeMatrix3d m_transform;
    // The defaults are concrete choices (planar, tiled, no automatic transform), not the inherit
    // values, which a caller has to set explicitly.
    Projection m_projection = kPlanar;
    Tiling m_uTiling = kTile;
    Tiling m_vTiling = kTile;
    AutoTransform m_autoTransform = kNone;
};

// A map of a material channel: an optional image-file texture and its mapper. A default
// map is empty (no texture).
class AcGiMaterialMap {
  public:
    enum Source { kScene = 0, kFile = 1, kProcedural = 2 };

    AcGiMaterialMap() = default;

    void setSource(Source source) { m_source = source; }
    Source source() const { return m_source; }
    // Afterwards hasTexture() is true, even for an empty name.
    void setSourceFileName(const wchar_t* fileName);
    const wchar_t* sourceFileName() const { return m_texture.sourceFileName(); }
    void setTexture(const AcGiImageFileTexture& texture);
    const AcGiImageFileTexture& texture() const { return m_texture; }
    bool hasTexture() const { return m_hasTexture; }
    void setBlendFactor(double factor) { m_blendFactor = factor; }
    double blendFactor() const { return m_blendFactor; }
    void setMapper(const AcGiMapper& mapper) { m_mapper = mapper; }
    const AcGiMapper& mapper() const { return m_mapper; }

    bool operator==(const AcGiMaterialMap& other) const;
    bool operator!=(const AcGiMaterialMap& other) const { return !(*this == other); }

  private:
    Source m_source = kFile;
    // Kept apart from m_source, which is kFile even in an empty map, so ask hasTexture() whether
    // there is a texture. No setter turns it back to false; assigning a default map does.
    bool m_hasTexture = false;
    AcGiImageFileTexture m_texture;
    double m_blendFactor = 1.0;
    AcGiMapper m_mapper;
};
