#pragma once
// Converts a whole data set (fields and rows) to one byte buffer and back.
//
// Buffer format, version 1. All numbers are little-endian.
//
//   offset  size  content
//   0       4     magic "VQDS"
//   4       2     format version (1)
//   6       2     flags (0)
//   8       4     payload length N in bytes
//   12      4     CRC-32 (zip polynomial) of bytes 0..11 followed by the payload
//   16      N     payload
//
// Payload:
//   u32 field count F, then per field: u32 type (NDataFieldType), i32 size,
//       u32 name length L, L bytes of UTF-8 name;
//   u32 row count R, then R rows of F cells in field order. A cell is one tag byte,
//       0 for an empty cell or 1 followed by its value:
//       integer: i32; double: 8 bytes of IEEE-754 bits; text: u32 length and UTF-8;
//       binary: u32 length and the bytes.
//
// A buffer that is short, foreign (other magic), of another version, of a length other
// than the header says, whose checksum does not match, or whose payload does not parse
// exactly is refused with a status and leaves the data set as it was.

#include <cstddef>
#include <cstdint>

#include "host/mfc/CString.h"
#include "support/dataset/NDataModelDataSet.h"

class CVQ_StorageDataSet {
  public:
    enum Status {
        kOk = 0,
        kNoDataSet,         // no data set given, or a read-only one to fill
        kConversionFailed,  // the data set could not be converted
        kTooShort,          // fewer bytes than the header
        kForeign,           // not a data-set buffer
        kUnsupportedVersion,
        kLengthMismatch,    // the byte count differs from the header's
        kChecksumMismatch,  // damaged bytes
        kMalformed,         // the payload does not parse
        kFieldsDiffer,      // the buffer's fields are not the data set's
    };

    static constexpr uint16_t kFormatVersion = 1;
    static constexpr size_t kHeaderSize = 16;

    // For DataSet2Buffer only.
    explicit CVQ_StorageDataSet(const NDataModelDataSet* source) : m_source(source) {}
    // For both directions.
    explicit CVQ_StorageDataSet(NDataModelDataSet* target) : m_source(target), m_target(target) {}

    // A new buffer holding the data set; free it with FreeBuffer. On failure `buffer` is
    // null and `byteCount` 0.
    bool DataSet2Buffer(unsigned char*& buffer, long& byteCount);
    // Replaces the rows of the data set with those of the buffer. A data set with fields
    // must have the buffer's field names and types (sizes may differ); one without fields
    // takes the buffer's fields. `flags` is reserved and must be 0.
    bool Buffer2DataSet(const void* buffer, long byteCount, int flags);
    static void FreeBuffer(unsigned char* buffer);

    Status GetStatus() const { return m_status; }
    // What was wrong with the last buffer, "" after success.
    const CString& GetStatusText() const { return m_statusText; }

    // Test switch: converting this data set to a buffer fails until the switch is cleared
    // with null. The pointer is only compared, never read.
    static void FailConversionOf(const NDataModelBaseDataSet* dataSet);

  private:
    bool Refuse(Status status, const CString& text);

    const NDataModelDataSet* m_source = nullptr;
    NDataModelDataSet* m_target = nullptr;
    Status m_status = kOk;
    CString m_statusText;
};
