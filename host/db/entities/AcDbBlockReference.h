#pragma once
// A block reference (INSERT): the entities of a block table record placed at a position,
// scaled along the block's axes, turned about the normal and set in the plane of the
// normal (position in object coordinates, as files hold it). A reference may repeat the
// block in a grid of columns and rows (drawing files call that a multiple insert).
//
// The attributes that follow a reference in a drawing file (ATTRIB ... SEQEND) are kept
// as the groups the file gave, and written back after it.

#include <vector>

#include "host/db/core/GroupItems.h"
#include "host/db/entities/AcDbEntity.h"

class AcDbBlockReference : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);
    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);

    AcDbObjectId blockTableRecord() const;
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockId);
    // World coordinates.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    // Scale factors along the block's X, Y and Z axes (negative ones mirror).
    AcGeVector3d scaleFactors() const;
    // eInvalidInput for a factor of zero.
    Acad::ErrorStatus setScaleFactors(const AcGeVector3d& scale);
    double rotation() const;
    Acad::ErrorStatus setRotation(double angle);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // Columns and rows (each at least 1) and their spacings in the block's turned plane.
    std::uint16_t columnCount() const;
    std::uint16_t rowCount() const;
    double columnSpacing() const;
    double rowSpacing() const;
    Acad::ErrorStatus setGrid(std::uint16_t columns, std::uint16_t rows, double columnSpacing,
                              double rowSpacing);

    // From block coordinates (relative to the block's base point) to world coordinates,
    // for the first cell of the grid.
    AcGeMatrix3d blockTransform() const;

    // The attributes as their groups, as read from a drawing file.
    std::size_t attributeCount() const;
    const vqdb::GroupItems& attributeItems(std::size_t index) const;
    Acad::ErrorStatus appendAttributeItems(vqdb::GroupItems items);

    // eNotApplicable when the result would need a shear (uneven scaling of a turned block)
    // or an attribute's text cannot be moved; the reference is then left as it was.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    // The boxes of the block's entities through the reference's transform, each cell of the
    // grid; the position alone for an empty block.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // Draws transformed copies of the block's entities, nested references included (up
    // to a depth that stops a block that holds a reference to itself).
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    struct Placement {
        AcGePoint3d position;  // object coordinates
        AcGeVector3d scale{1.0, 1.0, 1.0};
        double rotation = 0.0;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
        std::uint16_t columns = 1;
        std::uint16_t rows = 1;
        double columnSpacing = 0.0;
        double rowSpacing = 0.0;
    };
    static const wchar_t* faultOf(const Placement& placement);
    // The transform of the cell in that column and row.
    AcGeMatrix3d cellTransform(std::uint16_t column, std::uint16_t row) const;

    AcDbObjectId m_block;
    Placement m_placement;
    std::vector<vqdb::GroupItems> m_attributes;
};
