#include "host/db/entities/KeptItems.h"

#include "host/db/core/ResBufFiling.h"

namespace vqdb {

KeptItems::KeptItems(KeptItems&& other) noexcept
    : m_head(std::move(other.m_head)), m_tail(other.m_tail) {
    other.m_tail = nullptr;
}

KeptItems& KeptItems::operator=(KeptItems&& other) noexcept {
    m_head = std::move(other.m_head);
    m_tail = other.m_tail;
    other.m_tail = nullptr;
    return *this;
}

void KeptItems::append(const resbuf& item) {
    resbuf* copy = CopyResBuf(&item);
    if (m_tail == nullptr) {
        m_head.reset(copy);
    } else {
        m_tail->rbnext = copy;
    }
    m_tail = copy;
}

Acad::ErrorStatus KeptItems::dwgOut(AcDbDwgFiler* filer) const {
    return WriteResBufList(filer, m_head.get());
}

Acad::ErrorStatus KeptItems::dwgIn(AcDbDwgFiler* filer) {
    resbuf* read = nullptr;
    const Acad::ErrorStatus status = ReadResBufList(filer, read);
    if (status != Acad::eOk) return status;
    m_head.reset(read);
    m_tail = read;
    while (m_tail != nullptr && m_tail->rbnext != nullptr) m_tail = m_tail->rbnext;
    return Acad::eOk;
}

Acad::ErrorStatus KeptItems::dxfOut(AcDbDxfFiler* filer) const {
    return WriteResBufItems(filer, m_head.get());
}

}  // namespace vqdb
