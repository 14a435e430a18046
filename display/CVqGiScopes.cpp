#include "display/CVqGiOpr.h"
#include "host/gi/AcGiCommonDraw.h"

CVqGiOpr::CGiColorMng::CGiColorMng(AcGiWorldDraw* draw) : m_draw(draw) {
    if (m_draw != nullptr) m_saved = m_draw->subEntityTraits().color();
}

CVqGiOpr::CGiColorMng::~CGiColorMng() {
    if (m_draw != nullptr) m_draw->subEntityTraits().setColor(m_saved);
}

void CVqGiOpr::CGiColorMng::SetColor(std::uint16_t colorIndex) {
    if (m_draw != nullptr && colorIndex >= 1 && colorIndex <= 256) {
        m_draw->subEntityTraits().setColor(colorIndex);
    }
}

CVqGiOpr::CTrueColorMng::CTrueColorMng(AcGiWorldDraw* draw) : m_draw(draw) {
    if (m_draw != nullptr) m_saved = m_draw->subEntityTraits().trueColor();
}

CVqGiOpr::CTrueColorMng::~CTrueColorMng() {
    if (m_draw != nullptr) m_draw->subEntityTraits().setTrueColor(m_saved);
}

void CVqGiOpr::CTrueColorMng::SetColor(const AcCmEntityColor& color) {
    if (m_draw != nullptr) m_draw->subEntityTraits().setTrueColor(color);
}

CVqGiOpr::CGiLinetypeMng::CGiLinetypeMng(AcGiWorldDraw* draw) : m_draw(draw) {
    if (m_draw == nullptr) return;
    m_savedLinetype = m_draw->subEntityTraits().lineTypeId();
    m_savedScale = m_draw->subEntityTraits().lineTypeScale();
}

CVqGiOpr::CGiLinetypeMng::~CGiLinetypeMng() {
    if (m_draw == nullptr) return;
    m_draw->subEntityTraits().setLineType(m_savedLinetype);
    m_draw->subEntityTraits().setLineTypeScale(m_savedScale);
}

void CVqGiOpr::CGiLinetypeMng::SetLineType(AcDbObjectId linetypeId, double scale) {
    if (m_draw == nullptr) return;
    m_draw->subEntityTraits().setLineType(linetypeId);
    m_draw->subEntityTraits().setLineTypeScale(scale);
}
