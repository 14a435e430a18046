#pragma once
// A hatch: boundary loops (vertices with bulges, in the object coordinates of the hatch's
// normal at its elevation) filled solid or with a pattern of parallel lines.
//
// A loop is given as its vertices with one bulge per vertex (the bulge of the edge to the
// next vertex); it closes back to its first vertex, so a loop that repeats its first
// vertex at the end has a closing edge of no length. evaluateHatch computes the pattern
// lines clipped to the loops by the even-odd rule (every loop for the normal and outer
// styles, the external loops alone for the ignore style); no pattern file is read: a few
// predefined patterns of continuous lines are known by name ("ANSI31", "ANSI37", "LINE",
// "NET", and "SOLID" for a solid fill), any other name is kept as given and has no lines.

#include <cstdint>
#include <vector>

#include "host/db/entities/AcDbEntity.h"
#include "host/db/entities/HatchGeometry.h"
#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGePoint2d.h"

class AcDbHatch : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbHatch);
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    enum HatchLoopType {
        kDefault = 0,
        kExternal = 1,
        kPolyline = 2,
        kDerived = 4,
        kTextbox = 8,
        kOutermost = 0x10
    };

    AcDbHatch() = default;

    // eInvalidInput for fewer than two vertices, a bulge count other than the vertex count
    // (or none, for straight edges), or a value that is not a number.
    Acad::ErrorStatus appendLoop(std::int32_t loopType, const AcGePoint2dArray& vertices,
                                 const AcGeDoubleArray& bulges);
    int numLoops() const;
    // eInvalidIndex out of range.
    Acad::ErrorStatus getLoopAt(int index, std::int32_t& loopType, AcGePoint2dArray& vertices,
                                AcGeDoubleArray& bulges) const;
    Acad::ErrorStatus removeLoopAt(int index);

    HatchPatternType patternType() const;
    const wchar_t* patternName() const;
    // The name is kept as given. eInvalidInput for a null name.
    Acad::ErrorStatus setPattern(HatchPatternType type, const wchar_t* name);
    bool isSolidFill() const;
    double patternAngle() const;
    Acad::ErrorStatus setPatternAngle(double angle);
    double patternScale() const;
    // eInvalidInput unless positive.
    Acad::ErrorStatus setPatternScale(double scale);
    double patternSpace() const;
    // The spacing of user-defined lines; eInvalidInput unless positive.
    Acad::ErrorStatus setPatternSpace(double space);
    bool patternDouble() const;
    // User-defined lines crossed by a second set at right angles.
    Acad::ErrorStatus setPatternDouble(bool isDouble);
    HatchStyle hatchStyle() const;
    Acad::ErrorStatus setHatchStyle(HatchStyle style);
    bool associative() const;
    Acad::ErrorStatus setAssociative(bool isAssociative);
    double elevation() const;
    Acad::ErrorStatus setElevation(double elevation);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // Computes the pattern lines (a solid fill has none). eInvalidInput when the pattern
    // would need more lines than kMaxHatchLines.
    Acad::ErrorStatus evaluateHatch(bool underestimateNumLines = false);
    static constexpr int kMaxHatchLines = 1000000;
    int numHatchLines() const;
    // A line of the last evaluation, in object coordinates.
    Acad::ErrorStatus getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const;
    // The enclosed area by the even-odd rule of the hatch's style (not signed).
    Acad::ErrorStatus getArea(double& area) const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // A solid fill draws its loops with the always-fill trait; a pattern draws its lines.
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    // The line families of the pattern, scaled and turned.
    std::vector<vqdb::PatternLine> patternLines() const;
    // The pattern's lines clipped to the boundary; false when there would be too many.
    bool computeLines(std::vector<vqdb::HatchLine>& lines) const;
    // The loops that bound the hatched area for its style.
    std::vector<const vqdb::HatchLoop*> boundaryLoops() const;
    void invalidateLines();

    std::vector<vqdb::HatchLoop> m_loops;
    std::vector<vqdb::HatchLine> m_lines;
    bool m_evaluated = false;
    CString m_patternName = L"SOLID";
    HatchPatternType m_patternType = kPreDefined;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
    double m_patternSpace = 1.0;
    bool m_patternDouble = false;
    HatchStyle m_style = kNormal;
    bool m_associative = false;
    double m_elevation = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
