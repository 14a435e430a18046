#include "host/db/core/AcDbObjectId.h"

#include "host/db/core/AcDbDatabase.h"

const AcDbObjectId AcDbObjectId::kNull;

// An old id packs the database's serial number (upper 32 bits) and the stub's index plus
// one (lower 32 bits), so that any number can be checked against the live databases.
std::int64_t AcDbObjectId::asOldId() const {
    if (m_stub == nullptr || m_stub->database == nullptr) return 0;
    const std::uint64_t serial = m_stub->database->serialNumber();
    return static_cast<std::int64_t>((serial << 32) | (std::uint64_t{m_stub->index} + 1));
}

AcDbObjectId& AcDbObjectId::setFromOldId(std::int64_t oldId) {
    m_stub = nullptr;
    const auto value = static_cast<std::uint64_t>(oldId);
    const std::uint64_t low = value & 0xFFFFFFFFu;
    if (low == 0) return *this;
    AcDbDatabase* database = AcDbDatabase::fromSerialNumber(value >> 32);
    if (database == nullptr || low - 1 >= database->m_stubs.size()) return *this;
    m_stub = &database->m_stubs[static_cast<std::size_t>(low - 1)];
    return *this;
}

bool AcDbObjectId::operator<(const AcDbObjectId& other) const {
    if (m_stub == other.m_stub) return false;
    if (m_stub == nullptr) return true;
    if (other.m_stub == nullptr) return false;
    if (m_stub->database != other.m_stub->database) {
        const std::uint64_t a = m_stub->database ? m_stub->database->serialNumber() : 0;
        const std::uint64_t b = other.m_stub->database ? other.m_stub->database->serialNumber() : 0;
        return a < b;
    }
    return m_stub->handle < other.m_stub->handle;
}
