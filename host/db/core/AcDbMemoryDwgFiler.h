#pragma once
// A DWG filer over a byte buffer in memory: write, rewind, read back. Each item carries a
// one-byte kind, so reading an item of another kind than was written, or past the end,
// fails with eFilerError and never reads outside the buffer. Object ids are stored as the
// handle and the serial number of their database; a filer with a target database resolves
// every handle in that database instead (creating ids for handles not seen yet), which is
// how a drawing read from a file gets its ids. An id translation set for writing maps ids
// onto those of another database (cloning, moving objects between databases).

#include <cstdint>
#include <functional>
#include <vector>

#include "host/db/core/AcDbDwgFiler.h"

class AcDbMemoryDwgFiler : public AcDbDwgFiler {
  public:
    ACRX_DECLARE_MEMBERS(AcDbMemoryDwgFiler);
    explicit AcDbMemoryDwgFiler(AcDb::FilerType type = AcDb::kFileFiler,
                                AcDbDatabase* targetDatabase = nullptr);

    // The bytes written so far; setBytes replaces them (for instance with bytes read from a
    // file) and rewinds.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    // Hands the bytes over; the filer is empty afterwards.
    std::vector<std::uint8_t> takeBytes();
    void setBytes(const std::uint8_t* data, std::size_t size);
    void setBytes(std::vector<std::uint8_t>&& bytes);
    // Empties the stream (keeping its memory for the next object) and rewinds.
    void clear();
    // Back to the first item; the status is reset.
    void rewind();
    // Ids written pass through `translate` first, with how the object refers to them
    // (objects copied into another database or cloned); without it they are written as
    // they are.
    using IdTranslation = std::function<AcDbObjectId(const AcDbObjectId&, AcDb::ReferenceType)>;
    void setIdTranslation(IdTranslation translate) { m_translate = std::move(translate); }
    // Handles of extended data (group 1005) that this check refuses are written as 0 (a
    // drawing file names no object it does not hold); without it they are written as they
    // are.
    using HandleCheck = std::function<bool(const AcDbHandle&)>;
    void setExtendedDataHandleCheck(HandleCheck check) { m_handleCheck = std::move(check); }
    bool keepsExtendedDataHandle(const AcDbHandle& handle) const {
        return !m_handleCheck || m_handleCheck(handle);
    }
    // The layout version of the objects in the stream (set by a reader of an older file).
    std::uint32_t streamVersion() const override { return m_streamVersion; }
    void setStreamVersion(std::uint32_t version) { m_streamVersion = version; }
    bool atEnd() const { return m_position >= m_bytes.size(); }
    // The byte offset of the next item, and of the item whose read failed first.
    std::size_t position() const { return m_position; }
    // Reading goes on from this offset (bytes before it are not items: a file's header).
    void seek(std::size_t position) {
        m_position = position < m_bytes.size() ? position : m_bytes.size();
    }
    std::size_t failurePosition() const { return m_failurePosition; }

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void setFilerStatus(Acad::ErrorStatus status) override;
    void resetFilerStatus() override { m_status = Acad::eOk; }
    AcDbDatabase* database() const override { return m_target; }

    Acad::ErrorStatus readString(wchar_t** value) override;
    Acad::ErrorStatus writeString(const wchar_t* value) override;
    Acad::ErrorStatus readString(CString& value) override;
    Acad::ErrorStatus writeString(const CString& value) override;
    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus writeBool(bool value) override;
    Acad::ErrorStatus readInt8(std::int8_t* value) override;
    Acad::ErrorStatus writeInt8(std::int8_t value) override;
    Acad::ErrorStatus readUInt8(std::uint8_t* value) override;
    Acad::ErrorStatus writeUInt8(std::uint8_t value) override;
    Acad::ErrorStatus readInt16(std::int16_t* value) override;
    Acad::ErrorStatus writeInt16(std::int16_t value) override;
    Acad::ErrorStatus readUInt16(std::uint16_t* value) override;
    Acad::ErrorStatus writeUInt16(std::uint16_t value) override;
    Acad::ErrorStatus readInt32(std::int32_t* value) override;
    Acad::ErrorStatus writeInt32(std::int32_t value) override;
    Acad::ErrorStatus readUInt32(std::uint32_t* value) override;
    Acad::ErrorStatus writeUInt32(std::uint32_t value) override;
    Acad::ErrorStatus readInt64(std::int64_t* value) override;
    Acad::ErrorStatus writeInt64(std::int64_t value) override;
    Acad::ErrorStatus readUInt64(std::uint64_t* value) override;
    Acad::ErrorStatus writeUInt64(std::uint64_t value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;
    Acad::ErrorStatus readBinaryChunk(ads_binary* value) override;
    Acad::ErrorStatus writeBinaryChunk(const ads_binary& value) override;
    Acad::ErrorStatus readBytes(void* buffer, std::uint32_t size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, std::uint32_t size) override;
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override;

  private:
    enum class Kind : std::uint8_t;

    void put(Kind kind, const void* data, std::size_t size);
    // Reads an item of `kind` holding `size` bytes; false (and the status set) otherwise.
    bool take(Kind kind, void* data, std::size_t size);
    bool takeCount(Kind kind, std::uint32_t& count, std::size_t unit);
    Acad::ErrorStatus fail();
    Acad::ErrorStatus writeId(Kind kind, AcDb::ReferenceType reference, const AcDbObjectId& id);
    Acad::ErrorStatus readId(Kind kind, AcDbObjectId* id);
    Acad::ErrorStatus readWide(std::wstring& text);

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::size_t m_failurePosition = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDb::FilerType m_type;
    AcDbDatabase* m_target;
    IdTranslation m_translate;
    HandleCheck m_handleCheck;
    std::uint32_t m_streamVersion = vqdb::kCurrentStreamVersion;
};
