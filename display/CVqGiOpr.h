#pragma once
// CVqGiOpr: drawing primitives for the world draw (and, for text, the viewport draw) of
// custom entities: dashed lines and arcs drawn as pieces, plain and wide lines, arcs,
// polygons, arrows, marks, multi-line text with alignment and bounds, and hatches. Nothing
// is stored; every call draws into the context it is given. A null context draws nothing.
//
// A marker argument is the selection marker written to the sub-entity traits before the
// geometry. Point lists are drawn with the host's polyline primitive, without a normal and
// with base marker -1.

#include <cstdint>

#include "frame/VqExport.h"
#include "host/db/core/AcCmColor.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/mfc/CString.h"

class AcDbPolyline;
class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;

class VQ_EXPORT CVqGiOpr {
  public:
    // The shape font of the simple text call and the big font of every text call.
    static const CString kFontName;
    static const CString kBigFontName;

    // How a styled text block is placed and drawn.
    struct TextStyle {
        AcGePoint3d position;                           // anchor point of the block
        AcGeVector3d direction = AcGeVector3d::kXAxis;  // reading direction
        AcGeVector3d normal = AcGeVector3d::kZAxis;     // text plane normal
        int keepReadable = 0;  // 1: the direction is turned so that it never reads upside down
        int colorIndex = 256;  // colour index while drawing (its low 16 bits)
        int alignment = 0;     // vertical part / 3 (bottom, middle, top), horizontal % 3
                               // (left, centre, right)
        double height = 1.0;   // text height
        CString fontFile;      // shape font file name
    };

    // Sets the colour index for the length of a block and puts the one in force back.
    class VQ_EXPORT CGiColorMng {
      public:
        explicit CGiColorMng(AcGiWorldDraw* draw);
        ~CGiColorMng();
        CGiColorMng(const CGiColorMng&) = delete;
        CGiColorMng& operator=(const CGiColorMng&) = delete;
        // Applied only for an index from 1 to 256.
        void SetColor(std::uint16_t colorIndex);

      private:
        AcGiWorldDraw* m_draw;
        std::uint16_t m_saved = 0;
    };

    // Sets the true colour for the length of a block and puts the one in force back.
    class VQ_EXPORT CTrueColorMng {
      public:
        explicit CTrueColorMng(AcGiWorldDraw* draw);
        ~CTrueColorMng();
        CTrueColorMng(const CTrueColorMng&) = delete;
        CTrueColorMng& operator=(const CTrueColorMng&) = delete;
        void SetColor(const AcCmEntityColor& color);

      private:
        AcGiWorldDraw* m_draw;
        AcCmEntityColor m_saved;
    };

    // Sets the linetype and its scale for the length of a block and puts both back.
    class VQ_EXPORT CGiLinetypeMng {
      public:
        explicit CGiLinetypeMng(AcGiWorldDraw* draw);
        ~CGiLinetypeMng();
        CGiLinetypeMng(const CGiLinetypeMng&) = delete;
        CGiLinetypeMng& operator=(const CGiLinetypeMng&) = delete;
        void SetLineType(AcDbObjectId linetypeId, double scale);

      private:
        AcGiWorldDraw* m_draw;
        AcDbObjectId m_savedLinetype;
        double m_savedScale = 1.0;
    };

    // Lines, circles and arcs.
    static void DrawLine(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                         unsigned long marker);
    // With marker 1.
    static void DrawLine(AcGiWorldDraw* draw, const AcGeLineSeg3d& line);
    // A straight segment of constant width, through the x and y of the points.
    static void DrawLineOfwidth(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                double width);
    static void DrawCircle(AcGiWorldDraw* draw, const AcGePoint3d& centre, double radius,
                           unsigned long marker);
    // Counter-clockwise from the start angle, sweeping end - start as given.
    static void DrawArc(AcGiWorldDraw* draw, const AcGePoint3d& centre, double radius,
                        double startAngle, double endAngle, unsigned long marker);
    // The arc from p1 to p2 with that bulge, at height 0; a bulge of 0 draws the straight
    // segment.
    static void DrawArc(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                        double bulge, unsigned long marker);
    // From the direction of p2 counter-clockwise to the direction of p3, seen from the
    // centre; the radius is the distance of p3.
    static void DrawArc(AcGiWorldDraw* draw, const AcGePoint3d& centre, const AcGePoint3d& p2,
                        const AcGePoint3d& p3);

    // Polygons and polylines.
    // Nothing for fewer than 3 points.
    static void DrawPolygon(AcGiWorldDraw* draw, AcGePoint3dArray points);
    // Nothing for fewer than 2 points; closed draws the polygon.
    static void DrawPoly(AcGiWorldDraw* draw, AcGePoint3dArray points, bool closed);
    static void DrawPoly(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                         const AcGePoint3d& p3, bool closed);
    static void DrawPoly(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                         const AcGePoint3d& p3, const AcGePoint3d& p4, bool closed);
    // One edge with a bulge, drawn as a lightweight polyline through its own world draw.
    static void DrawPoly(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                         double bulge);
    // Segment by segment at height 0, arcs where the bulge is not 0; nothing when the
    // arrays differ in length.
    static void DrawPolyBySeg(AcGiWorldDraw* draw, const AcGePoint2dArray& points,
                              const AcGeDoubleArray& bulges, bool closed, unsigned long marker);
    static void DrawPolyBySeg(AcGiWorldDraw* draw, const AcDbPolyline& polyline,
                              unsigned long marker);

    // Dashes: a dash and a gap of the same length, starting with a dash.
    // Nothing for a dash length of 1 or less; a line shorter than a dash is drawn whole.
    static void DrawDash_Line(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                              double dashLength);
    static void DrawDash_WithOfLine(AcGiWorldDraw* draw, const AcGePoint3d& p1,
                                    const AcGePoint3d& p2, double dashLength, double width);
    // One-degree pieces counter-clockwise from the start angle to the end angle.
    static void DrawDash_Arc(AcGiWorldDraw* draw, const AcGePoint3d& centre, double radius,
                             double startAngle, double endAngle);
    // Every edge dashed: arcs by degrees, lines with dashes of 100 drawing units.
    static void DrawDashPoly(AcGiWorldDraw* draw, const AcDbPolyline& polyline);

    // Marks.
    // An open arrow head in colour 2 at the tip, pointing along the direction, its wings
    // size / 2 long at 45 degrees.
    static void DrawArrow(AcGiWorldDraw* draw, const AcGePoint3d& tip,
                          const AcGeVector3d& direction, double size);
    // The same drawn with a width.
    static void DrawArrow(AcGiWorldDraw* draw, const AcGePoint3d& tip,
                          const AcGeVector3d& direction, double size, double width);
    // The quadrilateral p1 p2 p3 p4 divided into `count` strips between the sides p1-p2 and
    // p4-p3.
    static void DrawLT(AcGiWorldDraw* draw, const AcGePoint3d& p1, const AcGePoint3d& p2,
                       const AcGePoint3d& p3, const AcGePoint3d& p4, int count);
    // Three segments of length 2 * size through the centre, 60 degrees apart, one vertical.
    static void DrawStar(AcGiWorldDraw* draw, const AcGePoint3d& centre, double size);
    // The diagonals of the square of half side `size` about the centre, at height 0.
    static void DrawX(AcGiWorldDraw* draw, const AcGePoint3d& centre, double size);
    // A vertical and a horizontal segment of half length `size` through the centre, at
    // height 0.
    static void DrawCross(AcGiWorldDraw* draw, const AcGePoint3d& centre, double size);

    // Text. Lines are separated by "\n" ("\r\n" too) and stand `height` + 50 apart. A text
    // that fails to draw is reported on the command line.
    // The first line at the position (height 0), the next ones below it.
    static void DrawEntText(AcGiWorldDraw* draw, const CString& text, const AcGeVector3d& direction,
                            const AcGePoint3d& position, double height);
    // The same in a colour index; -1 keeps the colour in force.
    static void DrawEntText(AcGiWorldDraw* draw, const CString& text, const AcGeVector3d& direction,
                            const AcGePoint3d& position, double height, int colorIndex);
    // A block placed by the style; `bounds` gets its four corners appended.
    static void DrawEntText(AcGiWorldDraw* draw, const CString& text, TextStyle style,
                            AcGePoint3dArray& bounds);
    // The same in viewport draw, where the position keeps its height.
    static void DrawEntText(AcGiViewportDraw* draw, const CString& text, TextStyle style,
                            AcGePoint3dArray& bounds);
    // The styled block: appends its corners (base point, along the reading direction, the
    // far corner, up) to `bounds` and, when a draw is given, draws the lines from the last
    // (at the base point) to the first (at the top). viewportDraw 0 puts the position at
    // height 0.
    static void DrawEntTextCmn(AcGiCommonDraw* draw, const CString& text, TextStyle style,
                               AcGePoint3dArray& bounds, int viewportDraw);
    // The corners of the styled block in the XY plane become vertices 0 to 3 of `bound`,
    // which is then closed. Returns 1.
    static int GetTextBound(const CString& text, TextStyle style, AcDbPolyline& bound);
    // The estimated width of one line of text: full width for Chinese and most characters,
    // narrower for "1", "l", ".", ":" and "0".
    static double GetTextWidth(const CString& text, double height);

    // Hatches the outline of the points and bulges (one bulge per point, none for straight
    // edges) with a predefined pattern in the colour in force. Nothing for fewer than 2
    // points.
    static void Hatch(AcGiWorldDraw* draw, AcGePoint2dArray points, AcGeDoubleArray bulges,
                      const CString& patternName, double scale);
};
