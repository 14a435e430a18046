#include <algorithm>

#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/CommandLine.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"
#include "host/gi/AcGiTextStyle.h"
#include "support/baseclass/TextChecks.h"
#include "support/baseclass/TextSplit.h"
#include "support/cadbase/VqCommonGeometry.h"

const CString CVqGiOpr::kFontName = L"txt.shx";
const CString CVqGiOpr::kBigFontName = L"gbcbig.shx";

namespace {

// The space between two lines of text, in drawing units, on top of the text height.
constexpr double kLineGap = 50.0;
constexpr double kQuarterTurn = gemath::kPi / 2.0;
constexpr double kReadableTolerance = 1e-6;

// Puts the colour index back when the block ends, also when drawing threw.
class KeepColorIndex {
  public:
    explicit KeepColorIndex(AcGiSubEntityTraits& traits)
        : m_traits(traits), m_saved(traits.color()) {}
    ~KeepColorIndex() { m_traits.setColor(m_saved); }
    KeepColorIndex(const KeepColorIndex&) = delete;
    KeepColorIndex& operator=(const KeepColorIndex&) = delete;

  private:
    AcGiSubEntityTraits& m_traits;
    std::uint16_t m_saved;
};

CStringArray SplitLines(CString text) {
    text.Replace(L"\r\n", L"\n");
    CStringArray lines;
    vqcommon::Split(text, L"\n", lines);
    return lines;
}

AcGiTextStyle MakeTextStyle(double height, const CString& fontFile) {
    AcGiTextStyle style;
    style.setTextSize(height);
    style.setFileName(fontFile);
    style.setBigFontFileName(CVqGiOpr::kBigFontName);
    return style;
}

void ReportTextFailure(const CString& text) {
    acutPrintf(L"CVqGiOpr::DrawEntText绘制出错！%s", text.GetString());
}

// A styled text block: its lines, reading and line-feed directions, and the base point
// (the lower left corner after alignment), with its size.
struct TextBlock {
    CStringArray lines;
    AcGeVector3d dir;
    AcGeVector3d up;
    AcGePoint3d base;
    double width = 0.0;
    double height = 0.0;
};

TextBlock LayOutText(const CString& text, const CVqGiOpr::TextStyle& style,
                     const AcGeVector3d& upAxis, bool keepHeight) {
    TextBlock block;
    block.lines = SplitLines(text);
    block.dir = style.direction.normal();
    if (style.keepReadable == 1) {
        block.dir = vqcommon::GetPositiveVector(block.dir, kReadableTolerance);
    }
    block.up = block.dir;
    block.up.rotateBy(kQuarterTurn, upAxis);
    block.base = style.position;
    if (!keepHeight) block.base.z = 0.0;

    block.height = block.lines.GetSize() * (style.height + kLineGap);
    for (int i = 0; i < block.lines.GetSize(); ++i) {
        block.width = std::max(block.width, CVqGiOpr::GetTextWidth(block.lines[i], style.height));
    }
    const int vertical = style.alignment / 3;
    const int horizontal = style.alignment % 3;
    if (vertical == 1) block.base -= block.up * (block.height / 2.0);
    if (vertical == 2) block.base -= block.up * block.height;
    if (horizontal == 1) block.base -= block.dir * (block.width / 2.0);
    if (horizontal == 2) block.base -= block.dir * block.width;
    return block;
}

// Base point, along the reading direction, the far corner, up.
void AppendCorners(const TextBlock& block, AcGePoint3dArray& corners) {
    const AcGeVector3d along = block.dir * block.width;
    const AcGeVector3d up = block.up * block.height;
    corners.append(block.base);
    corners.append(block.base + along);
    corners.append(block.base + along + up);
    corners.append(block.base + up);
}

}  // namespace

void CVqGiOpr::DrawEntText(AcGiWorldDraw* draw, const CString& text, const AcGeVector3d& direction,
                           const AcGePoint3d& position, double height) {
    if (draw == nullptr) return;
    try {
        const AcGiTextStyle style = MakeTextStyle(height, kFontName);
        const CStringArray lines = SplitLines(text);
        AcGePoint3d at(position.x, position.y, 0.0);
        AcGeVector3d lineFeed = direction;
        lineFeed.rotateBy(kQuarterTurn, -AcGeVector3d::kZAxis);
        const AcGeVector3d reading = direction.normal();
        for (int i = 0; i < lines.GetSize(); ++i) {
            draw->geometry().text(at, AcGeVector3d::kZAxis, reading, lines[i], lines[i].GetLength(),
                                  false, style);
            at += lineFeed * (height + kLineGap);
        }
    } catch (...) {
        ReportTextFailure(text);
    }
}

void CVqGiOpr::DrawEntText(AcGiWorldDraw* draw, const CString& text, const AcGeVector3d& direction,
                           const AcGePoint3d& position, double height, int colorIndex) {
    if (draw == nullptr) return;
    KeepColorIndex keep(draw->subEntityTraits());
    if (colorIndex != -1) draw->subEntityTraits().setColor(static_cast<std::uint16_t>(colorIndex));
    DrawEntText(draw, text, direction, position, height);
}

void CVqGiOpr::DrawEntText(AcGiWorldDraw* draw, const CString& text, TextStyle style,
                           AcGePoint3dArray& bounds) {
    DrawEntTextCmn(draw, text, style, bounds, 0);
}

void CVqGiOpr::DrawEntText(AcGiViewportDraw* draw, const CString& text, TextStyle style,
                           AcGePoint3dArray& bounds) {
    DrawEntTextCmn(draw, text, style, bounds, 1);
}

void CVqGiOpr::DrawEntTextCmn(AcGiCommonDraw* draw, const CString& text, TextStyle style,
                              AcGePoint3dArray& bounds, int viewportDraw) {
    try {
        TextBlock block = LayOutText(text, style, style.normal, viewportDraw != 0);
        AppendCorners(block, bounds);
        if (draw == nullptr || draw->rawGeometry() == nullptr) return;
        const AcGiTextStyle textStyle = MakeTextStyle(style.height, style.fontFile);
        KeepColorIndex keep(draw->subEntityTraits());
        draw->subEntityTraits().setColor(static_cast<std::uint16_t>(style.colorIndex & 0xFFFF));
        for (int i = block.lines.GetSize() - 1; i >= 0; --i) {
            const CString& line = block.lines[i];
            draw->rawGeometry()->text(block.base, style.normal, block.dir, line, line.GetLength(),
                                      false, textStyle);
            block.base += block.up * (style.height + kLineGap);
        }
    } catch (...) {
        ReportTextFailure(text);
    }
}

int CVqGiOpr::GetTextBound(const CString& text, TextStyle style, AcDbPolyline& bound) {
    try {
        const TextBlock block = LayOutText(text, style, AcGeVector3d::kZAxis, false);
        AcGePoint3dArray corners;
        AppendCorners(block, corners);
        for (int i = 0; i < corners.length(); ++i) {
            bound.addVertexAt(static_cast<unsigned int>(i),
                              AcGePoint2d(corners[i].x, corners[i].y));
        }
        bound.setClosed(true);
    } catch (...) {
        ReportTextFailure(text);
    }
    return 1;
}

double CVqGiOpr::GetTextWidth(const CString& text, double height) {
    double width = 0.0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (vqcommon::IsChineseChar(ch)) {
            width += height;
        } else if (ch == L'1' || ch == L'l') {
            width += height * 2.0 / 3.0;
        } else if (ch == L'.' || ch == L':') {
            width += height / 3.0;
        } else if (ch == L'0') {
            width += height * 5.0 / 6.0;
        } else {
            width += height;
        }
    }
    return width;
}
