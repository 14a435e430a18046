/*
 * Hands out a list of items one group at a time, with a single step back, and remembers the last
 * line read.
 */
#include "host/db/dxf/DxfItemFiler.h"

namespace vqdb {

Acad::ErrorStatus DxfItemFiler::readResBuf(resbuf* item) {
    m_canPushBack = false;
    if (filerStatus() != Acad::eOk) return filerStatus();
    if (atEOF()) {
        setFilerStatus(Acad::eEndOfFile);
        return Acad::eEndOfFile;
    }
    m_lastLine = m_items[m_position].line;
    *item = m_items[m_position++].value;
    item->rbnext = nullptr;
    m_canPushBack = true;
    return Acad::eOk;
}

Acad::ErrorStatus DxfItemFiler::writeResBuf(const resbuf&, int) { return Acad::eNotApplicable; }

void DxfItemFiler::pushBackItem() {
    // Only one step: a second call in a row, or one after a failed read, changes nothing.
    if (m_canPushBack && m_position > 0) --m_position;
    m_canPushBack = false;
}

int DxfItemFiler::pointAxes() const {
    const int axes = m_position > 0 ? m_items[m_position - 1].axes : 0;
    // An item without an axis count is taken as a full 3D point.
    return axes > 0 ? axes : 3;
}

int DxfItemFiler::line() const {
    if (m_lastLine != 0 || m_items.empty()) return m_lastLine;
    return m_items.front().line;
}

}  // namespace vqdb
