/*
 * Replays DXF items from a list of owned copies: each write appends a copy, each read hands out
 * the next item, and reading past the last one sets eEndOfFile.
 */
#include "host/db/core/AcDbMemoryDxfFiler.h"

#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbMemoryDxfFiler, AcDbDxfFiler, L"", nullptr);

AcDbMemoryDxfFiler::~AcDbMemoryDxfFiler() {
    for (resbuf* item : m_items) acutRelRb(item);
}

Acad::ErrorStatus AcDbMemoryDxfFiler::readResBuf(resbuf* item) {
    m_canPushBack = false;
    if (filerStatus() != Acad::eOk) return filerStatus();
    if (atEOF()) {
        setFilerStatus(Acad::eEndOfFile);
        return Acad::eEndOfFile;
    }
    *item = *m_items[m_position++];
    item->rbnext = nullptr;
    m_canPushBack = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMemoryDxfFiler::writeResBuf(const resbuf& item, int) {
    resbuf single = item;
    single.rbnext = nullptr;
    m_items.push_back(vqdb::CopyResBuf(&single));
    return filerStatus();
}

void AcDbMemoryDxfFiler::pushBackItem() {
    // Works once per successful read: the flag is cleared here, so a second push in a row does
    // nothing.
    if (m_canPushBack && m_position > 0) --m_position;
    m_canPushBack = false;
}

void AcDbMemoryDxfFiler::rewind() {
    m_position = 0;
    m_canPushBack = false;
    resetFilerStatus();
}
