#include "host/db/core/AcCmTransparency.h"

AcCmTransparency::transparencyMethod AcCmTransparency::method() const {
    const std::uint32_t method = m_value >> 24;
    return method <= kByAlpha ? static_cast<transparencyMethod>(method) : kErrorValue;
}

void AcCmTransparency::setMethod(transparencyMethod method) {
    m_value = (m_value & 0x00FFFFFFu) | (std::uint32_t{method} << 24);
}

void AcCmTransparency::setAlpha(std::uint8_t alpha) {
    m_value = (std::uint32_t{kByAlpha} << 24) | alpha;
}
