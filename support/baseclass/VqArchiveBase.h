#pragma once
// CVqArchiveBase: a byte archive in memory. Writers append items at the end; readers take
// them from a read position that starts at the beginning.
//
// Encoding, little-endian and without tags: an int is 4 bytes (two's complement), a long
// is 4 bytes as well, a double is the 8 bytes of its IEEE 754 form, and a byte block is its
// bytes as they are (a reader must know the length, e.g. from a long written before it).
// Items therefore read back only in the kinds and order they were written.
//
// Errors. Every operation returns 1 on success and 0 on failure. A failed read (past the
// end, a negative length, a null buffer) reads nothing, sets a number read to 0 (a byte
// buffer is left as it was) and leaves the archive failed: later reads fail too until
// `SeekToStart`, so a reader can check the status once after reading a whole structure.
// Before allocating room for a byte block whose length it has read, a reader can compare
// that length with `GetRemainingLen`. A failed write (a long outside 32 bits, a negative
// length, null bytes) writes nothing and refuses every later write, so what the archive
// holds is always a sequence of whole items.

#include <vector>

#include "host/mfc/CString.h"

class CVqArchiveBase {
  public:
    enum class Status {
        kOk,
        kReadPastEnd,     // a read asked for more bytes than remain
        kNegativeLength,  // a byte block of negative length
        kNullBuffer,      // a byte block of positive length without bytes
        kLongOutOfRange,  // a long that does not fit the 32-bit item
    };

    CVqArchiveBase() = default;
    // An archive holding a copy of `length` bytes, to be read from the start. Null bytes
    // or a length of 0 or less give an empty archive.
    CVqArchiveBase(const void* bytes, long length);
    virtual ~CVqArchiveBase() = default;
    CVqArchiveBase(const CVqArchiveBase&) = default;
    CVqArchiveBase& operator=(const CVqArchiveBase&) = default;

    virtual int WriteInt(int value);
    virtual int WriteDouble(double value);
    virtual int WriteLong(long value);
    virtual int WriteBytes(const void* bytes, long length);

    // Reading moves the read position, which is not part of the archive's contents, so a
    // const archive can be read.
    virtual int ReadInt(int& value) const;
    virtual int ReadDouble(double& value) const;
    virtual int ReadLong(long& value) const;
    // Fills `buffer`, which must hold `length` bytes, with the next `length` bytes.
    virtual int ReadBytes(void* buffer, long length) const;

    // Every byte written so far (or given at construction); null when there is none.
    const unsigned char* GetData() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    long GetDataLen() const { return static_cast<long>(m_bytes.size()); }
    // Moves the read position to the first byte and clears a read failure.
    void SeekToStart() const;
    // The number of bytes between the read position and the end.
    long GetRemainingLen() const { return GetDataLen() - m_readPosition; }

    // The write failure if there was one, else the read failure, else kOk.
    Status GetStatus() const;
    // What went wrong, naming the item and the offset; empty while the status is kOk.
    CString GetErrorMessage() const;

  private:
    int Append(const unsigned char* bytes, size_t count);
    int Take(unsigned char* out, size_t count, const wchar_t* item) const;
    int FailWrite(Status status, const CString& message);
    int FailRead(Status status, const CString& message) const;

    std::vector<unsigned char> m_bytes;
    Status m_writeStatus = Status::kOk;
    CString m_writeError;
    mutable long m_readPosition = 0;
    mutable Status m_readStatus = Status::kOk;
    mutable CString m_readError;
};
