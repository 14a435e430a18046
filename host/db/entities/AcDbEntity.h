#pragma once
// The base of everything drawn: layer, colour, linetype and its scale, lineweight,
// transparency, material, visibility and highlight, plus the geometric operations that
// concrete entities override. The common groups of drawing files that the entity does not
// use (plot style, shadow mode, colour name, proxy graphics) are kept as read.

#include <memory>

#include "host/db/core/AcCmColor.h"
#include "host/db/core/AcCmTransparency.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/GroupItems.h"
#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeMatrix3d.h"

class AcGePlane;

class AcDbEntity : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);
    ~AcDbEntity() override = default;

    // Entities use the plain heap.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }

    AcDbObjectId blockId() const { return ownerId(); }

    // The layer's name ("" when the entity has no layer yet, or its layer is gone).
    CString layer() const;
    AcDbObjectId layerId() const { return m_layer; }
    // Fails with eKeyNotFound for a layer that does not exist in the entity's database
    // (the working database is not consulted), and for a hidden layer unless allowed; the
    // layer is then left as it was.
    virtual Acad::ErrorStatus setLayer(const wchar_t* layerName, bool doSubents = true,
                                       bool allowHiddenLayer = false);
    virtual Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true,
                                       bool allowHiddenLayer = false);

    // 256 by layer, 0 by block, 1 to 255 an index; true colours report the nearest index.
    std::uint16_t colorIndex() const { return static_cast<std::uint16_t>(m_color.colorIndex()); }
    // eInvalidInput outside 0 to 256.
    virtual Acad::ErrorStatus setColorIndex(std::uint16_t colorIndex, bool doSubents = true);
    AcCmColor color() const;
    virtual Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
    AcCmEntityColor entityColor() const { return m_color; }

    CString linetype() const;
    AcDbObjectId linetypeId() const { return m_linetype; }
    virtual Acad::ErrorStatus setLinetype(const wchar_t* linetypeName, bool doSubents = true);
    virtual Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, bool doSubents = true);
    double linetypeScale() const { return m_linetypeScale; }
    virtual Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

    // By layer unless set.
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    // eInvalidInput for a value that is no lineweight.
    virtual Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, bool doSubents = true);
    // By layer unless set.
    AcCmTransparency transparency() const { return m_transparency; }
    virtual Acad::ErrorStatus setTransparency(const AcCmTransparency& transparency,
                                              bool doSubents = true);
    // The material; null (the layer's) unless set.
    AcDbObjectId materialId() const { return m_material; }
    // Null for the layer's; else eKeyNotFound for an id that names no live material, and
    // eWrongDatabase for one of another database.
    virtual Acad::ErrorStatus setMaterial(AcDbObjectId materialId, bool doSubents = true);

    AcDb::Visibility visibility() const { return m_visible ? AcDb::kVisible : AcDb::kInvisible; }
    virtual Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

    // Whole-entity highlight: a display state that lasts until removed, never filed.
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;
    bool isHighlighted() const { return m_highlighted; }

    // Layer, colour, linetype, linetype scale, lineweight, transparency, material and
    // visibility of another entity.
    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, bool doSubents = true);
    // The current layer, linetype, linetype scale of a database (the entity's own when
    // null); colour, lineweight, transparency and material by layer.
    void setDatabaseDefaults();
    void setDatabaseDefaults(AcDbDatabase* database);

    // Geometry. The base entity has none: transformBy and getGeomExtents fail with
    // eNotApplicable; intersectWith appends nothing and fails; getClosestPointTo fails.
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform);
    virtual Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& transform,
                                                 AcDbEntity*& copy) const;
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // Appends the intersection points with another entity to `points` (not cleared).
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            AcGePoint3dArray& points,
                                            std::intptr_t thisGsMarker = 0,
                                            std::intptr_t otherGsMarker = 0) const;
    // The same with both entities projected onto a plane first.
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                            const AcGePlane& projectionPlane,
                                            AcGePoint3dArray& points,
                                            std::intptr_t thisGsMarker = 0,
                                            std::intptr_t otherGsMarker = 0) const;
    // Entities that are curves answer through AcDbCurve::getClosestPointTo.
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest,
                                                bool extend = false) const;

    // Drawing for proxies; the base draws through worldDraw.
    virtual void saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    AcDbEntity() = default;
    // The entity's database, or the working database for an entity outside any.
    AcDbDatabase* lookupDatabase() const;

  private:
    // The colour index to write beside a true colour: the nearest one (a colour set here),
    // none (the file gave none) or the index the file gave.
    static constexpr std::int16_t kNearestIndex = -1;
    static constexpr std::int16_t kNoIndex = -2;

    AcDbObjectId m_layer;
    AcDbObjectId m_linetype;
    AcDbObjectId m_material;
    double m_linetypeScale = 1.0;
    AcCmEntityColor m_color;
    AcCmTransparency m_transparency;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    std::int16_t m_indexBesideTrueColor = kNearestIndex;
    bool m_visible = true;
    mutable bool m_highlighted = false;
    // The common groups kept as read (null when the file gave none).
    std::unique_ptr<vqdb::GroupItems> m_keptItems;
};

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
