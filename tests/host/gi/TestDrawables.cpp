/*
 * Draws two test entities through the world geometry: one sends styled text, the other a stretch
 * of its own polyline. Returning true finishes the drawing, while false asks for a viewport draw,
 * which the second entity counts.
 */
#include "TestDrawables.h"

#include "host/gi/AcGiCommonDraw.h"
#include "host/gi/AcGiTextStyle.h"
#include "host/rx/AcRxClass.h"

namespace vqgitest {

ACRX_HOST_DEFINE_MEMBERS(Label, AcDbEntity, L"VQTESTLABEL", &vqdb::NewObject<Label>);
ACRX_HOST_DEFINE_MEMBERS(PlineRun, AcDbEntity, L"VQTESTPLINERUN", &vqdb::NewObject<PlineRun>);

bool Label::subWorldDraw(AcGiWorldDraw* draw) {
    AcGiTextStyle style;
    style.setTextSize(2.5);
    style.setFileName(L"txt.shx");
    style.setBigFontFileName(L"gbcbig.shx");
    // Traits apply to what is drawn after them, so both are set before the text call.
    draw->subEntityTraits().setColor(1);
    draw->subEntityTraits().setSelectionMarker(7);
    draw->geometry().text(m_position, AcGeVector3d::kZAxis, m_direction, m_text.c_str(),
                          static_cast<int>(m_text.size()), false, style);
    return true;
}

bool PlineRun::subWorldDraw(AcGiWorldDraw* draw) {
    draw->geometry().pline(m_polyline, m_from, m_count);
    return false;
}

void PlineRun::viewportDraw(AcGiViewportDraw*) { ++viewportDraws; }

}  // namespace vqgitest
