#pragma once
// The symbol tables other than the block table, and their records: layers, linetypes, text
// styles, registered application names, viewport configurations and named views.

#include <optional>
#include <vector>

#include "host/db/core/AcCmColor.h"
#include "host/db/core/AcDbSymbolTable.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

namespace AcDb {
// The six orthographic views a view direction can be set to.
enum OrthographicView {
    kNonOrthoView = 0,
    kTopView = 1,
    kBottomView = 2,
    kFrontView = 3,
    kBackView = 4,
    kLeftView = 5,
    kRightView = 6
};
}  // namespace AcDb

// ---- Layers ------------------------------------------------------------------------------

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
    AcDbLayerTableRecord();

    bool isFrozen() const;
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const;
    void setIsOff(bool off);
    bool isLocked() const;
    void setIsLocked(bool locked);
    // A hidden layer is not offered to users; setLayer refuses it unless allowed.
    bool isHidden() const;
    Acad::ErrorStatus setIsHidden(bool hidden);
    // isHidden without the read check, for entities that look at their layer.
    bool hiddenFlag() const { return (m_flags & kHidden) != 0; }
    bool isPlottable() const;
    Acad::ErrorStatus setIsPlottable(bool plottable);

    // Colour index 7 for a new layer.
    AcCmColor color() const;
    void setColor(const AcCmColor& color);
    // kLnWtByLwDefault for a new layer; setLineWeight refuses (eInvalidInput) a value that
    // is no lineweight.
    AcDb::LineWeight lineWeight() const;
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
    // Null for a new layer (the database's "Continuous" is given when it is filed).
    AcDbObjectId linetypeObjectId() const;
    void setLinetypeObjectId(AcDbObjectId linetypeId);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    enum Flag : std::uint8_t { kFrozen = 1, kOff = 2, kLocked = 4, kHidden = 8, kNoPlot = 16 };
    void setFlag(std::uint8_t flag, bool on);

    AcCmColor m_color;
    AcDbObjectId m_linetype;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
    // The colour index the file gave beside a true colour (0: the nearest is written).
    std::int16_t m_indexBesideTrueColor = 0;
    std::uint8_t m_flags = 0;
    // The flag bits (70) this class does not read (xref-dependent, frozen in new
    // viewports), kept as read.
    std::int16_t m_otherFlags = 0;
};

class AcDbLayerTableIterator : public vqdb::SymbolTableIteratorOf<AcDbLayerTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbLayerTable : public vqdb::SymbolTableOf<AcDbLayerTableRecord, AcDbLayerTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable);
};

// ---- Linetypes ---------------------------------------------------------------------------

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
    AcDbLinetypeTableRecord() = default;

    Acad::ErrorStatus comments(CString& text) const;
    Acad::ErrorStatus setComments(const wchar_t* text);
    double patternLength() const;
    void setPatternLength(double length);
    // Dash lengths: positive drawn, negative blank, zero a dot. A dash keeps its shape or
    // text element (of a complex linetype) while its length changes; dashes that go take
    // theirs with them.
    int numDashes() const;
    void setNumDashes(int count);
    double dashLengthAt(int index) const;
    void setDashLengthAt(int index, double length);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    CString m_comments;
    double m_patternLength = 0.0;
    AcArray<double> m_dashes;
    // Per dash, the groups that follow its length (49) as read: the element type (74) and
    // for a shape or text the shape number (75), text style (340), scale (46), rotation
    // (50), offsets (44, 45) and text (9). Empty for a plain dash.
    std::vector<vqdb::GroupItems> m_dashElements;
};

class AcDbLinetypeTableIterator : public vqdb::SymbolTableIteratorOf<AcDbLinetypeTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbLinetypeTable
    : public vqdb::SymbolTableOf<AcDbLinetypeTableRecord, AcDbLinetypeTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);
};

// ---- Text styles -------------------------------------------------------------------------

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
    AcDbTextStyleTableRecord() = default;

    double textSize() const;
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const;
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const;
    Acad::ErrorStatus setObliquingAngle(double angle);
    Acad::ErrorStatus fileName(CString& name) const;
    Acad::ErrorStatus setFileName(const wchar_t* name);
    Acad::ErrorStatus bigFontFileName(CString& name) const;
    Acad::ErrorStatus setBigFontFileName(const wchar_t* name);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquing = 0.0;
    CString m_fileName;
    CString m_bigFontFileName;
    // The flags (70: shape file, vertical, xref-dependent bits) and the last height used
    // (42), as read; without one the text size (or 2.5) is written.
    std::int16_t m_flags = 0;
    std::optional<double> m_lastHeight;
};

class AcDbTextStyleTableIterator : public vqdb::SymbolTableIteratorOf<AcDbTextStyleTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbTextStyleTable
    : public vqdb::SymbolTableOf<AcDbTextStyleTableRecord, AcDbTextStyleTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable);
};

// ---- Registered application names --------------------------------------------------------

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
    AcDbRegAppTableRecord() = default;

    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class AcDbRegAppTableIterator : public vqdb::SymbolTableIteratorOf<AcDbRegAppTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbRegAppTable : public vqdb::SymbolTableOf<AcDbRegAppTableRecord, AcDbRegAppTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable);
};

// ---- Views and viewport configurations ---------------------------------------------------

// What a view and a viewport configuration share: the view's centre, size, target,
// direction and visual style.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);

    AcGePoint2d centerPoint() const;
    void setCenterPoint(const AcGePoint2d& center);
    double height() const;
    void setHeight(double height);
    double width() const;
    void setWidth(double width);
    AcGePoint3d target() const;
    void setTarget(const AcGePoint3d& target);
    // From the target towards the viewer; (0,0,1) for the top view.
    AcGeVector3d viewDirection() const;
    void setViewDirection(const AcGeVector3d& direction);
    Acad::ErrorStatus setViewDirection(AcDb::OrthographicView view);
    double viewTwist() const;
    void setViewTwist(double angle);
    double lensLength() const;
    void setLensLength(double length);
    // Null is allowed (no style).
    AcDbObjectId visualStyle() const;
    Acad::ErrorStatus setVisualStyle(AcDbObjectId styleId);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  protected:
    AcDbAbstractViewTableRecord() = default;
    // The view items of the DXF record (10 centre, 40 height, 41 width ratio or width, ...).
    Acad::ErrorStatus dxfOutViewItems(AcDbDxfFiler* filer, bool widthAsRatio) const;
    // Takes one view item; false when the item is none of them.
    bool dxfInViewItem(const resbuf& item, bool widthAsRatio);

  private:
    AcGePoint2d m_center;
    double m_height = 1.0;
    double m_width = 1.0;
    AcGePoint3d m_target;
    AcGeVector3d m_direction = AcGeVector3d::kZAxis;
    double m_twist = 0.0;
    double m_lensLength = 50.0;
    AcDbObjectId m_visualStyle;
};

// A viewport configuration; the table may hold several records of one name ("*Active").
class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
    AcDbViewportTableRecord();

    // Corners of the viewport on the screen, from (0,0) to (1,1); not range-checked.
    AcGePoint2d lowerLeftCorner() const;
    void setLowerLeftCorner(const AcGePoint2d& corner);
    AcGePoint2d upperRightCorner() const;
    void setUpperRightCorner(const AcGePoint2d& corner);
    bool gridEnabled() const;
    void setGridEnabled(bool enabled);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    AcGePoint2d m_lowerLeft;
    AcGePoint2d m_upperRight;
    bool m_grid = false;
};

class AcDbViewportTableIterator : public vqdb::SymbolTableIteratorOf<AcDbViewportTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbViewportTable
    : public vqdb::SymbolTableOf<AcDbViewportTableRecord, AcDbViewportTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTable);
    bool allowsDuplicateNames() const override { return true; }
};

class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
  public:
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
    AcDbViewTableRecord() = default;

    bool isPaperspaceView() const;
    void setIsPaperspaceView(bool paperSpace);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    bool m_paperSpace = false;
};

class AcDbViewTableIterator : public vqdb::SymbolTableIteratorOf<AcDbViewTableRecord> {
    using SymbolTableIteratorOf::SymbolTableIteratorOf;
};

class AcDbViewTable : public vqdb::SymbolTableOf<AcDbViewTableRecord, AcDbViewTableIterator> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbViewTable);
};
