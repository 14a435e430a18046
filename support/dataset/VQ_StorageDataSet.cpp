#include "support/dataset/VQ_StorageDataSet.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "support/dataset/Crc32.h"

namespace {

constexpr unsigned char kMagic[4] = {'V', 'Q', 'D', 'S'};
constexpr unsigned char kCellEmpty = 0;
constexpr unsigned char kCellValue = 1;

const NDataModelBaseDataSet* g_failingDataSet = nullptr;

class ByteWriter {
  public:
    void U8(unsigned char v) { m_bytes.push_back(v); }
    void U16(uint16_t v) { Little(v, 2); }
    void U32(uint32_t v) { Little(v, 4); }
    void U64(uint64_t v) { Little(v, 8); }
    void Block(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    void Sized(const void* data, size_t size) {
        U32(static_cast<uint32_t>(size));
        Block(data, size);
    }
    std::vector<unsigned char>& Bytes() { return m_bytes; }

  private:
    void Little(uint64_t v, int count) {
        for (int i = 0; i < count; ++i) m_bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    std::vector<unsigned char> m_bytes;
};

// Reads from a byte range; every read past its end fails instead of reading outside it.
class ByteReader {
  public:
    ByteReader(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}

    size_t Left() const { return m_size - m_pos; }
    bool U8(unsigned char& v) { return Little(v, 1); }
    bool U16(uint16_t& v) { return Little(v, 2); }
    bool U32(uint32_t& v) { return Little(v, 4); }
    bool U64(uint64_t& v) { return Little(v, 8); }
    // A u32 length and that many bytes.
    bool Sized(std::string& out) {
        uint32_t length = 0;
        if (!U32(length) || length > Left()) return false;
        out.assign(reinterpret_cast<const char*>(m_data + m_pos), length);
        m_pos += length;
        return true;
    }

  private:
    template <class T>
    bool Little(T& v, int count) {
        if (Left() < static_cast<size_t>(count)) return false;
        uint64_t value = 0;
        for (int i = 0; i < count; ++i) value |= uint64_t{m_data[m_pos + i]} << (8 * i);
        m_pos += static_cast<size_t>(count);
        v = static_cast<T>(value);
        return true;
    }
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void WriteCell(ByteWriter& out, const NDataModelDataSet& ds, int field, int row) {
    if (ds.IsNull(field, row)) {
        out.U8(kCellEmpty);
        return;
    }
    out.U8(kCellValue);
    switch (ds.GetField(field)->GetFieldType()) {
        case kFieldInteger:
            out.U32(static_cast<uint32_t>(ds.GetAsInteger(field, row)));
            break;
        case kFieldDouble: {
            const double value = ds.GetAsDouble(field, row);
            uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            out.U64(bits);
            break;
        }
        case kFieldText: {
            const std::string text = ds.GetAsString(field, row).ToUtf8();
            out.Sized(text.data(), text.size());
            break;
        }
        default: {
            const std::vector<unsigned char> bytes = ds.GetAsBytes(field, row);
            out.Sized(bytes.data(), bytes.size());
            break;
        }
    }
}

bool ReadCell(ByteReader& in, NDataModelDataSet& ds, int field, int row) {
    unsigned char tag = 0;
    if (!in.U8(tag)) return false;
    if (tag == kCellEmpty) return true;
    if (tag != kCellValue) return false;
    switch (ds.GetField(field)->GetFieldType()) {
        case kFieldInteger: {
            uint32_t value = 0;
            return in.U32(value) && ds.SetAsInteger(field, row, static_cast<int32_t>(value));
        }
        case kFieldDouble: {
            uint64_t bits = 0;
            if (!in.U64(bits)) return false;
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            return ds.SetAsDouble(field, row, value);
        }
        case kFieldText: {
            std::string text;
            return in.Sized(text) && ds.SetAsString(field, row, CString::FromUtf8(text));
        }
        default: {
            std::string bytes;
            return in.Sized(bytes) &&
                   ds.SetAsBytes(field, row,
                                 std::vector<unsigned char>(bytes.begin(), bytes.end()));
        }
    }
}

uint32_t Checksum(const std::vector<unsigned char>& headerStart, const unsigned char* payload,
                  size_t payloadSize) {
    return vqdataset::Crc32(payload, payloadSize,
                            vqdataset::Crc32(headerStart.data(), headerStart.size()));
}

}  // namespace

void CVQ_StorageDataSet::FailConversionOf(const NDataModelBaseDataSet* dataSet) {
    g_failingDataSet = dataSet;
}

void CVQ_StorageDataSet::FreeBuffer(unsigned char* buffer) { delete[] buffer; }

bool CVQ_StorageDataSet::Refuse(Status status, const CString& text) {
    m_status = status;
    m_statusText = text;
    return false;
}

bool CVQ_StorageDataSet::DataSet2Buffer(unsigned char*& buffer, long& byteCount) {
    buffer = nullptr;
    byteCount = 0;
    if (!m_source) return Refuse(kNoDataSet, L"no data set to convert");
    if (m_source == g_failingDataSet)
        return Refuse(kConversionFailed, L"conversion of this data set is switched off");

    ByteWriter payload;
    const int fields = m_source->GetFieldCount();
    payload.U32(static_cast<uint32_t>(fields));
    for (int f = 0; f < fields; ++f) {
        const NDataField* field = m_source->GetField(f);
        payload.U32(static_cast<uint32_t>(field->GetFieldType()));
        payload.U32(static_cast<uint32_t>(field->GetFieldSize()));
        const std::string name = field->GetFieldName().ToUtf8();
        payload.Sized(name.data(), name.size());
    }
    const int rows = m_source->GetRowCount();
    payload.U32(static_cast<uint32_t>(rows));
    for (int r = 1; r <= rows; ++r) {
        for (int f = 0; f < fields; ++f) WriteCell(payload, *m_source, f, r);
    }
    const std::vector<unsigned char>& body = payload.Bytes();
    if (body.size() > std::numeric_limits<uint32_t>::max() - kHeaderSize)
        return Refuse(kConversionFailed, L"the data set is too large for one buffer");

    ByteWriter header;
    header.Block(kMagic, sizeof kMagic);
    header.U16(kFormatVersion);
    header.U16(0);
    header.U32(static_cast<uint32_t>(body.size()));
    header.U32(Checksum(header.Bytes(), body.data(), body.size()));

    const size_t total = kHeaderSize + body.size();
    buffer = new unsigned char[total];
    std::memcpy(buffer, header.Bytes().data(), kHeaderSize);
    if (!body.empty()) std::memcpy(buffer + kHeaderSize, body.data(), body.size());
    byteCount = static_cast<long>(total);
    m_status = kOk;
    m_statusText.Empty();
    return true;
}

bool CVQ_StorageDataSet::Buffer2DataSet(const void* buffer, long byteCount, int flags) {
    if (!m_target) return Refuse(kNoDataSet, L"no data set to fill");
    if (!buffer || byteCount < static_cast<long>(kHeaderSize))
        return Refuse(kTooShort, L"the buffer is shorter than the data-set header");
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    const size_t size = static_cast<size_t>(byteCount);
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        return Refuse(kForeign, L"the buffer is not a data-set buffer");

    ByteReader header(bytes + sizeof kMagic, kHeaderSize - sizeof kMagic);
    uint16_t version = 0, headerFlags = 0;
    uint32_t payloadSize = 0, checksum = 0;
    header.U16(version);
    header.U16(headerFlags);
    header.U32(payloadSize);
    header.U32(checksum);
    if (version != kFormatVersion) {
        CString text;
        text.Format(L"data-set buffer version %d is not supported (this library reads %d)",
                    int{version}, int{kFormatVersion});
        return Refuse(kUnsupportedVersion, text);
    }
    if (payloadSize != size - kHeaderSize)
        return Refuse(kLengthMismatch, L"the buffer length differs from its header");
    const std::vector<unsigned char> headerStart(bytes, bytes + 12);
    if (Checksum(headerStart, bytes + kHeaderSize, payloadSize) != checksum)
        return Refuse(kChecksumMismatch, L"the buffer checksum does not match: damaged bytes");
    if (headerFlags != 0 || flags != 0) return Refuse(kMalformed, L"unknown data-set buffer flags");

    ByteReader in(bytes + kHeaderSize, payloadSize);
    NDataModelDataSet buffered;
    uint32_t fieldCount = 0;
    if (!in.U32(fieldCount) || fieldCount > in.Left() / 12)
        return Refuse(kMalformed, L"bad field count");
    for (uint32_t f = 0; f < fieldCount; ++f) {
        uint32_t type = 0, fieldSize = 0;
        std::string name;
        if (!in.U32(type) || !in.U32(fieldSize) || !in.Sized(name))
            return Refuse(kMalformed, L"a field is cut short");
        if (buffered.AddField(CString::FromUtf8(name), static_cast<int>(type),
                              static_cast<int>(fieldSize)) < 0)
            return Refuse(kMalformed, L"a field has an empty or repeated name or an unknown type");
    }
    if (m_target->GetFieldCount() > 0 && !m_target->HasSameFields(buffered))
        return Refuse(kFieldsDiffer, L"the buffer's fields differ from the data set's");

    // Rows go into a data set with the target's own fields (their sizes included), so that
    // a full success can replace the target's rows in one assignment.
    NDataModelDataSet filled;
    const NDataModelBaseDataSet& layout = m_target->GetFieldCount() > 0
                                              ? static_cast<const NDataModelBaseDataSet&>(*m_target)
                                              : static_cast<const NDataModelBaseDataSet&>(buffered);
    static_cast<NDataModelBaseDataSet&>(filled) = layout;

    uint32_t rowCount = 0;
    // Every cell takes at least one byte; rows without fields cannot be stored.
    if (!in.U32(rowCount) || rowCount > static_cast<uint32_t>(std::numeric_limits<int>::max()) ||
        (fieldCount == 0 ? rowCount != 0 : rowCount > in.Left() / fieldCount))
        return Refuse(kMalformed, L"bad row count");
    for (uint32_t r = 0; r < rowCount; ++r) {
        const int row = filled.AppendRow();
        for (int f = 0; f < static_cast<int>(fieldCount); ++f) {
            if (!ReadCell(in, filled, f, row)) {
                CString text;
                text.Format(L"cell %d of row %d is cut short or malformed", f, row);
                return Refuse(kMalformed, text);
            }
        }
    }
    if (in.Left() != 0) return Refuse(kMalformed, L"bytes left over after the last row");

    *m_target = std::move(filled);
    m_status = kOk;
    m_statusText.Empty();
    return true;
}
