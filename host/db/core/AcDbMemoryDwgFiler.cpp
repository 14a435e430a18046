/*
 * Keeps filed values in a byte vector, each as a tag byte for its kind followed by its payload,
 * and reads them back in the same order. Writes append at the end, while reads advance m_position
 * from the start, so the two do not disturb each other. A read whose kind differs from the one
 * written, or which runs past the end, sets an error that makes the later reads fail until the
 * status is reset or rewind() is called. Object ids are stored as a handle and a database serial
 * number and are resolved when read.
 */
#include "host/db/core/AcDbMemoryDwgFiler.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "host/db/core/AcDbDatabase.h"

// These numbers are stored in the bytes, so a kind added in the middle would change the meaning of
// bytes already written. Counting from 1 means a zero byte matches no kind.
enum class AcDbMemoryDwgFiler::Kind : std::uint8_t {
    kString = 1,
    kBool,
    kInt8,
    kUInt8,
    kInt16,
    kUInt16,
    kInt32,
    kUInt32,
    kInt64,
    kUInt64,
    kDouble,
    kPoint2d,
    kPoint3d,
    kVector2d,
    kVector3d,
    kHandle,
    kBinary,
    kBytes,
    kHardOwnershipId,
    kSoftOwnershipId,
    kHardPointerId,
    kSoftPointerId,
};

// The null last argument stands where AcDbMaterial passes its factory function: neither filer
// class is given one.
ACRX_HOST_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject, L"", nullptr);
ACRX_HOST_DEFINE_MEMBERS(AcDbMemoryDwgFiler, AcDbDwgFiler, L"", nullptr);

AcDbMemoryDwgFiler::AcDbMemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* targetDatabase)
    : m_type(type), m_target(targetDatabase) {}

void AcDbMemoryDwgFiler::setBytes(const std::uint8_t* data, std::size_t size) {
    // Copies the range, so the caller's buffer need not outlive the call.
    m_bytes.assign(data, data + size);
    rewind();
}

void AcDbMemoryDwgFiler::setBytes(std::vector<std::uint8_t>&& bytes) {
    m_bytes = std::move(bytes);
    rewind();
}

std::vector<std::uint8_t> AcDbMemoryDwgFiler::takeBytes() {
    std::vector<std::uint8_t> bytes = std::move(m_bytes);
    // A vector that was moved from has no promised content, so it is cleared explicitly, along
    // with the position and status.
    clear();
    return bytes;
}

void AcDbMemoryDwgFiler::clear() {
    m_bytes.clear();
    rewind();
}

// Also forgets an earlier error, which is what makes reading possible again after a failure.
void AcDbMemoryDwgFiler::rewind() {
    m_position = 0;
    m_failurePosition = 0;
    m_status = Acad::eOk;
}

// Writes do not test or set the status. A write after a failed read still appends, and returns
// that read's error.
void AcDbMemoryDwgFiler::put(Kind kind, const void* data, std::size_t size) {
    // Appended, not resized and then filled: no bytes are zeroed only to be overwritten.
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.push_back(static_cast<std::uint8_t>(kind));
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void AcDbMemoryDwgFiler::setFilerStatus(Acad::ErrorStatus status) {
    // Records the position just when the status turns from eOk to an error, so a later error does
    // not move it.
    if (m_status == Acad::eOk && status != Acad::eOk) m_failurePosition = m_position;
    m_status = status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::fail() {
    // The first error wins: a later failure keeps both its status and its position.
    if (m_status == Acad::eOk) {
        m_status = Acad::eFilerError;
        m_failurePosition = m_position;
    }
    return m_status;
}

bool AcDbMemoryDwgFiler::take(Kind kind, void* data, std::size_t size) {
    // The order of the tests matters: the position must be inside the vector before the tag is
    // read, and before the subtraction, which is unsigned and would wrap. An item takes its size
    // plus one byte for the tag, so a double moves the position by 9.
    if (m_status == Acad::eOk && m_position < m_bytes.size() &&
        m_bytes[m_position] == static_cast<std::uint8_t>(kind) && m_bytes.size() - m_position - 1 >= size) {
        std::memcpy(data, m_bytes.data() + m_position + 1, size);
        m_position += 1 + size;
        return true;
    }
    // The output is zeroed on failure, so callers that ignore the result still get a defined
    // value. The position stays at the item that failed.
    std::memset(data, 0, size);
    fail();
    return false;
}

// A count followed by count units of payload, which must all be present.
bool AcDbMemoryDwgFiler::takeCount(Kind kind, std::uint32_t& count, std::size_t unit) {
    if (!take(kind, &count, sizeof count)) return false;
    // Divides rather than multiplying count by unit, which could overflow. With 10 bytes left and
    // a unit of 4, 10 / 4 is 2, so a count of 3 is refused.
    if ((m_bytes.size() - m_position) / unit < count) {
        count = 0;
        fail();
        return false;
    }
    return true;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeString(const wchar_t* value) {
    const std::wstring_view text = value ? value : L"";
    const auto count = static_cast<std::uint32_t>(text.size());
    put(Kind::kString, &count, sizeof count);
    const std::size_t at = m_bytes.size();
    // Each character takes 4 bytes whatever the size of wchar_t is. "AB" is 1 tag byte, 4 bytes of
    // count and 8 of text, 13 in all.
    m_bytes.resize(at + text.size() * sizeof(std::uint32_t));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<std::uint32_t>(text[i]);
        std::memcpy(m_bytes.data() + at + i * sizeof code, &code, sizeof code);
    }
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeString(const CString& value) {
    // Goes through a plain pointer, so the text ends at its first null character.
    return writeString(value.GetString());
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readWide(std::wstring& text) {
    text.clear();
    std::uint32_t count = 0;
    if (!takeCount(Kind::kString, count, sizeof(std::uint32_t))) return m_status;
    // takeCount has checked that this many characters are present, so a damaged count cannot ask
    // for a huge string.
    text.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t code = 0;
        std::memcpy(&code, m_bytes.data() + m_position, sizeof code);
        m_position += sizeof code;
        text[i] = static_cast<wchar_t>(code);
    }
    return m_status;
}

// On success the caller owns the new string, even an empty one. On an error, including an earlier
// one, it gets null.
Acad::ErrorStatus AcDbMemoryDwgFiler::readString(wchar_t** value) {
    std::wstring text;
    readWide(text);
    *value = m_status == Acad::eOk ? acutNewString(text.c_str()) : nullptr;
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readString(CString& value) {
    std::wstring text;
    readWide(text);
    value = CString(std::move(text));
    return m_status;
}

// Defines the read and write of one type together, so both use the same tag and size. The payload
// is the value's bytes as they lie in memory.
#define VQ_MEMORY_FILER_SCALAR(NAME, TYPE, KIND)                      \
    Acad::ErrorStatus AcDbMemoryDwgFiler::read##NAME(TYPE* value) {   \
        take(KIND, value, sizeof *value);                             \
        return m_status;                                              \
    }                                                                 \
    Acad::ErrorStatus AcDbMemoryDwgFiler::write##NAME(TYPE value) {   \
        put(KIND, &value, sizeof value);                              \
        return m_status;                                              \
    }

VQ_MEMORY_FILER_SCALAR(Int8, std::int8_t, Kind::kInt8)
VQ_MEMORY_FILER_SCALAR(UInt8, std::uint8_t, Kind::kUInt8)
VQ_MEMORY_FILER_SCALAR(Int16, std::int16_t, Kind::kInt16)
VQ_MEMORY_FILER_SCALAR(UInt16, std::uint16_t, Kind::kUInt16)
VQ_MEMORY_FILER_SCALAR(Int32, std::int32_t, Kind::kInt32)
VQ_MEMORY_FILER_SCALAR(UInt32, std::uint32_t, Kind::kUInt32)
VQ_MEMORY_FILER_SCALAR(Int64, std::int64_t, Kind::kInt64)
VQ_MEMORY_FILER_SCALAR(UInt64, std::uint64_t, Kind::kUInt64)
VQ_MEMORY_FILER_SCALAR(Double, double, Kind::kDouble)
#undef VQ_MEMORY_FILER_SCALAR

Acad::ErrorStatus AcDbMemoryDwgFiler::readBool(bool* value) {
    // Read through a byte, because copying a byte other than 0 or 1 straight into a bool would be
    // undefined.
    std::uint8_t byte = 0;
    take(Kind::kBool, &byte, sizeof byte);
    *value = byte != 0;
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeBool(bool value) {
    const std::uint8_t byte = value ? 1 : 0;
    put(Kind::kBool, &byte, sizeof byte);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readPoint2d(AcGePoint2d* value) {
    // Needs no initial values, since take() fills the array with either the payload or zeros.
    double c[2];
    take(Kind::kPoint2d, c, sizeof c);
    *value = AcGePoint2d(c[0], c[1]);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writePoint2d(const AcGePoint2d& value) {
    const double c[2] = {value.x, value.y};
    put(Kind::kPoint2d, c, sizeof c);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readPoint3d(AcGePoint3d* value) {
    double c[3];
    take(Kind::kPoint3d, c, sizeof c);
    *value = AcGePoint3d(c[0], c[1], c[2]);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writePoint3d(const AcGePoint3d& value) {
    const double c[3] = {value.x, value.y, value.z};
    put(Kind::kPoint3d, c, sizeof c);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readVector2d(AcGeVector2d* value) {
    double c[2];
    take(Kind::kVector2d, c, sizeof c);
    *value = AcGeVector2d(c[0], c[1]);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeVector2d(const AcGeVector2d& value) {
    const double c[2] = {value.x, value.y};
    put(Kind::kVector2d, c, sizeof c);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readVector3d(AcGeVector3d* value) {
    double c[3];
    take(Kind::kVector3d, c, sizeof c);
    *value = AcGeVector3d(c[0], c[1], c[2]);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeVector3d(const AcGeVector3d& value) {
    const double c[3] = {value.x, value.y, value.z};
    put(Kind::kVector3d, c, sizeof c);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readAcDbHandle(AcDbHandle* value) {
    std::uint64_t handle = 0;
    take(Kind::kHandle, &handle, sizeof handle);
    *value = AcDbHandle(handle);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeAcDbHandle(const AcDbHandle& value) {
    const std::uint64_t handle = value.value();
    put(Kind::kHandle, &handle, sizeof handle);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readBinaryChunk(ads_binary* value) {
    value->clen = 0;
    value->buf = nullptr;
    std::uint32_t count = 0;
    // clen is a signed 32-bit number, so a count above its maximum is refused rather than turned
    // negative.
    if (!takeCount(Kind::kBinary, count, 1) || count > 0x7FFFFFFFu) return fail();
    value->clen = static_cast<std::int32_t>(count);
    if (count > 0) {
        // The caller owns this buffer, made with new[]. An empty chunk leaves buf null with clen
        // 0.
        value->buf = new char[count];
        std::memcpy(value->buf, m_bytes.data() + m_position, count);
        m_position += count;
    }
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeBinaryChunk(const ads_binary& value) {
    // A null buffer or a length of zero or less is stored as an empty chunk, not as an error.
    const std::uint32_t count =
        value.buf != nullptr && value.clen > 0 ? static_cast<std::uint32_t>(value.clen) : 0;
    put(Kind::kBinary, &count, sizeof count);
    if (count > 0) m_bytes.insert(m_bytes.end(), value.buf, value.buf + count);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readBytes(void* buffer, std::uint32_t size) {
    // Zeroed first, so the buffer is defined on either failure below.
    std::memset(buffer, 0, size);
    std::uint32_t count = 0;
    if (!takeCount(Kind::kBytes, count, 1)) return m_status;
    // The size must match what writeBytes stored: asking for 8 of 16 bytes is an error, not a
    // partial read.
    if (count != size) return fail();
    std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeBytes(const void* buffer, std::uint32_t size) {
    put(Kind::kBytes, &size, sizeof size);
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    m_bytes.insert(m_bytes.end(), p, p + size);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::writeId(Kind kind, AcDb::ReferenceType reference,
                                              const AcDbObjectId& written) {
    // The translator, when set, may replace an id according to how it is referenced. Null ids do
    // not go through it.
    const AcDbObjectId id = m_translate && !written.isNull() ? m_translate(written, reference) : written;
    const AcDbDatabase* db = id.database();
    const std::uint64_t item[2] = {id.handle().value(), db ? db->serialNumber() : 0};
    put(kind, item, sizeof item);
    return m_status;
}

Acad::ErrorStatus AcDbMemoryDwgFiler::readId(Kind kind, AcDbObjectId* id) {
    id->setNull();
    std::uint64_t item[2];
    // A stored handle of 0 is a null id and not an error, so the status stays as it is.
    if (!take(kind, item, sizeof item) || item[0] == 0) return m_status;
    // With a target database the stored serial number is ignored and the handle is looked up in
    // the target, with true asking for an id to be made if the handle is not there yet.
    if (m_target != nullptr) {
        m_target->getAcDbObjectId(*id, true, AcDbHandle(item[0]));
    } else if (AcDbDatabase* db = AcDbDatabase::fromSerialNumber(item[1])) {
        // Without a target the id goes back to the database it came from, and none is created. If
        // no database has that serial number, the id stays null and the status is unchanged.
        db->getAcDbObjectId(*id, false, AcDbHandle(item[0]));
    }
    return m_status;
}

// Each of the four reference types has its own tag, so reading a pointer id where an ownership id
// was written fails instead of passing unnoticed.
#define VQ_MEMORY_FILER_ID(NAME, KIND, REFERENCE)                                 \
    Acad::ErrorStatus AcDbMemoryDwgFiler::read##NAME(AcDbObjectId* id) {          \
        return readId(KIND, id);                                                  \
    }                                                                             \
    Acad::ErrorStatus AcDbMemoryDwgFiler::write##NAME(const AcDbObjectId& id) {   \
        return writeId(KIND, REFERENCE, id);                                      \
    }

VQ_MEMORY_FILER_ID(HardOwnershipId, Kind::kHardOwnershipId, AcDb::kHardOwnershipRef)
VQ_MEMORY_FILER_ID(SoftOwnershipId, Kind::kSoftOwnershipId, AcDb::kSoftOwnershipRef)
VQ_MEMORY_FILER_ID(HardPointerId, Kind::kHardPointerId, AcDb::kHardPointerRef)
VQ_MEMORY_FILER_ID(SoftPointerId, Kind::kSoftPointerId, AcDb::kSoftPointerRef)
#undef VQ_MEMORY_FILER_ID
