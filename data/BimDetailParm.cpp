/*
 * Gives each kind of detail parameter its value, its copy and its archive form. A derived record
 * is a version, the type, a second version and then the value; SerializeHead and UnSerializeHead
 * handle the first three. Reading compares the stored type with the class, so an object of the
 * matching class must exist beforehand. The steps are chained so that the first failure skips the
 * rest and gives 0. Buffers and nested maps are owned by their parameter and copied in depth.
 */
#include "data/BimDetailParm.h"

#include <cstring>
#include <string>

#include "data/BimDetailParmMap.h"
#include "support/baseclass/VqArchiveBase.h"
#include "support/baseclass/VqMfcFun.h"

namespace {

// Every level of the archive begins with its version.
constexpr int kVersion = 1;

}  // namespace

int CBim_DetailParm::SerializeImp(CVqArchiveBase& archive) const {
    return archive.WriteInt(kVersion) && archive.WriteInt(ParmType);
}

int CBim_DetailParm::UnSerializeImp(const CVqArchiveBase& archive) {
    int version = 0;
    return archive.ReadInt(version) && archive.ReadInt(ParmType);
}

// Each class overrides this with its own name; otherwise a copy made through a base pointer would
// lose the derived value. The caller owns the result.
CBim_DetailParm* CBim_DetailParm::Clone() const { return new CBim_DetailParm(*this); }

int CBim_DetailParm::SerializeHead(CVqArchiveBase& archive) const {
    // The qualified name turns off virtual dispatch. A plain SerializeImp would call the derived
    // version, which calls this method again without end. An integer parameter of 7 is written as
    // 1, its type, 1, 7.
    return CBim_DetailParm::SerializeImp(archive) && archive.WriteInt(kVersion);
}

int CBim_DetailParm::UnSerializeHead(const CVqArchiveBase& archive, int ownType) {
    int version = 0;
    // The base part reads the type into ParmType, so the comparison must follow it; a foreign type
    // stops the read before the value.
    return CBim_DetailParm::UnSerializeImp(archive) && ParmType == ownType &&
           archive.ReadInt(version);
}

// ---- Integer, double, XYZ ----------------------------------------------------------------

int CBim_DetailParm_Int::SerializeImp(CVqArchiveBase& archive) const {
    return SerializeHead(archive) && archive.WriteInt(m_value);
}

int CBim_DetailParm_Int::UnSerializeImp(const CVqArchiveBase& archive) {
    return UnSerializeHead(archive, kIntType) && archive.ReadInt(m_value);
}

CBim_DetailParm* CBim_DetailParm_Int::Clone() const { return new CBim_DetailParm_Int(*this); }

int CBim_DetailParm_Double::SerializeImp(CVqArchiveBase& archive) const {
    return SerializeHead(archive) && archive.WriteDouble(m_value);
}

int CBim_DetailParm_Double::UnSerializeImp(const CVqArchiveBase& archive) {
    return UnSerializeHead(archive, kDoubleType) && archive.ReadDouble(m_value);
}

CBim_DetailParm* CBim_DetailParm_Double::Clone() const { return new CBim_DetailParm_Double(*this); }

void CBim_DetailParm_XYZ::SetValue(double x, double y, double z) {
    m_x = x;
    m_y = y;
    m_z = z;
}

void CBim_DetailParm_XYZ::GetValue(double& x, double& y, double& z) const {
    x = m_x;
    y = m_y;
    z = m_z;
}

int CBim_DetailParm_XYZ::SerializeImp(CVqArchiveBase& archive) const {
    // The reader takes the three numbers in this same order.
    return SerializeHead(archive) && archive.WriteDouble(m_x) && archive.WriteDouble(m_y) &&
           archive.WriteDouble(m_z);
}

int CBim_DetailParm_XYZ::UnSerializeImp(const CVqArchiveBase& archive) {
    return UnSerializeHead(archive, kXYZType) && archive.ReadDouble(m_x) &&
           archive.ReadDouble(m_y) && archive.ReadDouble(m_z);
}

CBim_DetailParm* CBim_DetailParm_XYZ::Clone() const { return new CBim_DetailParm_XYZ(*this); }

// ---- Byte buffer ---------------------------------------------------------------------------

CBim_DetailParm_Buf::CBim_DetailParm_Buf(const CBim_DetailParm_Buf& other)
    : CBim_DetailParm(other) {
    if (other.m_buffer) CopyBytes(other.m_buffer.get(), other.m_length);
}

CBim_DetailParm_Buf& CBim_DetailParm_Buf::operator=(const CBim_DetailParm_Buf& other) {
    // Without this check, self-assignment would free the bytes before copying them.
    if (this == &other) return *this;
    CBim_DetailParm::operator=(other);
    m_buffer.reset();
    m_length = 0;
    if (other.m_buffer) CopyBytes(other.m_buffer.get(), other.m_length);
    return *this;
}

CBim_DetailParm_Buf::~CBim_DetailParm_Buf() = default;

// The old block is freed before the copy, so bytes must not point into m_buffer. A length of 0
// still leaves a non-null buffer, which is distinct from having none.
void CBim_DetailParm_Buf::CopyBytes(const unsigned char* bytes, long length) {
    m_buffer.reset(new unsigned char[length]);
    if (length > 0) std::memcpy(m_buffer.get(), bytes, static_cast<size_t>(length));
    m_length = length;
}

void CBim_DetailParm_Buf::SetValue(unsigned char* buffer, long length) {
    // Takes over the caller's block, which must come from new unsigned char[]. A null buffer or a
    // negative length is stored as length 0.
    m_buffer.reset(buffer);
    m_length = buffer != nullptr && length > 0 ? length : 0;
}

void CBim_DetailParm_Buf::SetValue(const CVqArchiveBase& archive) {
    CopyBytes(archive.GetData(), archive.GetDataLen());
}

void CBim_DetailParm_Buf::SetValue(const CString& text) {
    const std::string bytes = VqMfc::Fun::VQ_T2A(text);
    // The length counts converted bytes, not characters of the text, and leaves out the
    // terminator; GetValue therefore has to pass m_length along.
    CopyBytes(reinterpret_cast<const unsigned char*>(bytes.data()),
              static_cast<long>(bytes.size()));
}

void CBim_DetailParm_Buf::GetValue(CString& text) const {
    // Without a buffer the caller's text stays as it was.
    if (!m_buffer) return;
    text = VqMfc::Fun::VQ_A2T(reinterpret_cast<const char*>(m_buffer.get()), m_length);
}

int CBim_DetailParm_Buf::SerializeImp(CVqArchiveBase& archive) const {
    // The length goes first, so that the reader can check it and make room before the bytes.
    return SerializeHead(archive) && archive.WriteLong(m_length) &&
           archive.WriteBytes(m_buffer.get(), m_length);
}

int CBim_DetailParm_Buf::UnSerializeImp(const CVqArchiveBase& archive) {
    long length = 0;
    if (!UnSerializeHead(archive, kBufType) || !archive.ReadLong(length)) return 0;
    // The length comes from outside: no room is made for more bytes than there are.
    if (length < 0 || length > archive.GetRemainingLen()) return 0;
    // The trailing parentheses fill the block with zeros, so its content is defined even if the
    // read below fails.
    m_buffer.reset(new unsigned char[length]());
    m_length = length;
    return archive.ReadBytes(m_buffer.get(), length);
}

CBim_DetailParm* CBim_DetailParm_Buf::Clone() const { return new CBim_DetailParm_Buf(*this); }

// ---- Nested map ----------------------------------------------------------------------------

CBim_DetailParm_ParmMap::CBim_DetailParm_ParmMap() : CBim_DetailParm(kParmMapType) {}

CBim_DetailParm_ParmMap::CBim_DetailParm_ParmMap(const CBim_DetailParm_ParmMap& other)
    : CBim_DetailParm(other),
      m_map(other.m_map ? std::make_unique<CBim_DetailParmMap>(*other.m_map) : nullptr) {}

CBim_DetailParm_ParmMap& CBim_DetailParm_ParmMap::operator=(const CBim_DetailParm_ParmMap& other) {
    if (this == &other) return *this;
    CBim_DetailParm::operator=(other);
    m_map = other.m_map ? std::make_unique<CBim_DetailParmMap>(*other.m_map) : nullptr;
    return *this;
}

// Defined here because deleting the owned map needs the complete type of CBim_DetailParmMap.
CBim_DetailParm_ParmMap::~CBim_DetailParm_ParmMap() = default;

// Takes ownership of the map and deletes the one held before; null leaves the parameter without a
// map.
void CBim_DetailParm_ParmMap::SetValue(CBim_DetailParmMap* map) { m_map.reset(map); }

int CBim_DetailParm_ParmMap::SerializeImp(CVqArchiveBase& archive) const {
    if (!SerializeHead(archive)) return 0;
    // A missing map is written as an empty one, because the reader expects a map after the head.
    // It therefore comes back as an empty map, not as a missing one.
    return m_map ? m_map->SerializeImp(archive) : CBim_DetailParmMap().SerializeImp(archive);
}

int CBim_DetailParm_ParmMap::UnSerializeImp(const CVqArchiveBase& archive) {
    if (!UnSerializeHead(archive, kParmMapType)) return 0;
    // Reading into a new map keeps earlier entries from mixing with the ones read.
    m_map = std::make_unique<CBim_DetailParmMap>();
    return m_map->UnSerializeImp(archive);
}

CBim_DetailParm* CBim_DetailParm_ParmMap::Clone() const {
    return new CBim_DetailParm_ParmMap(*this);
}
