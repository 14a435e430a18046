#include "support/baseclass/VqArchiveBase.h"

#include <cstdint>
#include <cstring>

#include "host/mfc/WideFormat.h"

namespace {

constexpr size_t kIntSize = 4;
constexpr size_t kDoubleSize = 8;

void PutLittleEndian(uint64_t value, unsigned char* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t GetLittleEndian(const unsigned char* in, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

int32_t ToInt32(uint32_t bits) {
    int32_t value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

CVqArchiveBase::CVqArchiveBase(const void* bytes, long length) {
    if (bytes && length > 0) {
        const auto* first = static_cast<const unsigned char*>(bytes);
        m_bytes.assign(first, first + length);
    }
}

int CVqArchiveBase::WriteInt(int value) {
    unsigned char out[kIntSize];
    PutLittleEndian(static_cast<uint32_t>(value), out, kIntSize);
    return Append(out, kIntSize);
}

int CVqArchiveBase::WriteDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char out[kDoubleSize];
    PutLittleEndian(bits, out, kDoubleSize);
    return Append(out, kDoubleSize);
}

int CVqArchiveBase::WriteLong(long value) {
    if (value < INT32_MIN || value > INT32_MAX) {
        return FailWrite(
            Status::kLongOutOfRange,
            vqmfc::FormatWide(L"the long %ld does not fit the archive's 32-bit item", value));
    }
    unsigned char out[kIntSize];
    PutLittleEndian(static_cast<uint32_t>(value), out, kIntSize);
    return Append(out, kIntSize);
}

int CVqArchiveBase::WriteBytes(const void* bytes, long length) {
    if (length < 0) {
        return FailWrite(Status::kNegativeLength,
                         vqmfc::FormatWide(L"a byte block of negative length %ld", length));
    }
    if (length > 0 && !bytes) {
        return FailWrite(Status::kNullBuffer,
                         vqmfc::FormatWide(L"a byte block of %ld bytes without bytes", length));
    }
    return Append(static_cast<const unsigned char*>(bytes), static_cast<size_t>(length));
}

int CVqArchiveBase::ReadInt(int& value) const {
    value = 0;
    unsigned char in[kIntSize];
    if (!Take(in, kIntSize, L"an int")) return 0;
    value = ToInt32(static_cast<uint32_t>(GetLittleEndian(in, kIntSize)));
    return 1;
}

int CVqArchiveBase::ReadDouble(double& value) const {
    value = 0.0;
    unsigned char in[kDoubleSize];
    if (!Take(in, kDoubleSize, L"a double")) return 0;
    const uint64_t bits = GetLittleEndian(in, kDoubleSize);
    std::memcpy(&value, &bits, sizeof value);
    return 1;
}

int CVqArchiveBase::ReadLong(long& value) const {
    value = 0;
    unsigned char in[kIntSize];
    if (!Take(in, kIntSize, L"a long")) return 0;
    value = ToInt32(static_cast<uint32_t>(GetLittleEndian(in, kIntSize)));
    return 1;
}

int CVqArchiveBase::ReadBytes(void* buffer, long length) const {
    if (m_readStatus != Status::kOk) return 0;
    if (length < 0) {
        return FailRead(Status::kNegativeLength,
                        vqmfc::FormatWide(L"reading a byte block of negative length %ld", length));
    }
    if (length > 0 && !buffer) {
        return FailRead(Status::kNullBuffer,
                        vqmfc::FormatWide(L"reading %ld bytes into no buffer", length));
    }
    return Take(static_cast<unsigned char*>(buffer), static_cast<size_t>(length), L"a byte block");
}

void CVqArchiveBase::SeekToStart() const {
    m_readPosition = 0;
    m_readStatus = Status::kOk;
    m_readError.Empty();
}

CVqArchiveBase::Status CVqArchiveBase::GetStatus() const {
    return m_writeStatus != Status::kOk ? m_writeStatus : m_readStatus;
}

CString CVqArchiveBase::GetErrorMessage() const {
    return m_writeStatus != Status::kOk ? m_writeError : m_readError;
}

int CVqArchiveBase::Append(const unsigned char* bytes, size_t count) {
    if (m_writeStatus != Status::kOk) return 0;
    if (count > 0) m_bytes.insert(m_bytes.end(), bytes, bytes + count);
    return 1;
}

int CVqArchiveBase::Take(unsigned char* out, size_t count, const wchar_t* item) const {
    if (m_readStatus != Status::kOk) return 0;
    if (count > static_cast<size_t>(GetRemainingLen())) {
        return FailRead(Status::kReadPastEnd,
                        vqmfc::FormatWide(L"reading %ls of %zu bytes at offset %ld: only %ld "
                                          L"bytes remain in the archive",
                                          item, count, m_readPosition, GetRemainingLen()));
    }
    if (count > 0) std::memcpy(out, m_bytes.data() + m_readPosition, count);
    m_readPosition += static_cast<long>(count);
    return 1;
}

int CVqArchiveBase::FailWrite(Status status, const CString& message) {
    if (m_writeStatus == Status::kOk) {
        m_writeStatus = status;
        m_writeError = L"archive write refused: " + message;
    }
    return 0;
}

int CVqArchiveBase::FailRead(Status status, const CString& message) const {
    m_readStatus = status;
    m_readError = L"archive read failed: " + message;
    return 0;
}
