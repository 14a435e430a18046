#pragma once
// DWG filers: the stream an object writes its fields to (dwgOutFields) and reads them back
// from (dwgInFields), item by item in the order written. A filer reports the first failure
// in filerStatus() and keeps it.

#include <cstdint>
#include <memory>

#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/CString.h"
#include "host/rx/AcRxObject.h"

namespace vqdb {
// Versions of the layout of filed objects (the native file format's version). Version 2
// filed objects as version 1 did (its file gained a checksum). Version 3 added the entity's
// lineweight, transparency and material, the layer's lineweight, the groups of drawing
// files that entities and table records keep as read, and filed the groups that paragraph
// texts and attributes keep as proxies file theirs rather than as result-buffer lists.
constexpr std::uint32_t kFirstStreamVersion = 1;
constexpr std::uint32_t kKeptGroupsStreamVersion = 3;
constexpr std::uint32_t kCurrentStreamVersion = 3;
}  // namespace vqdb

class AcDbDwgFiler : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbDwgFiler);
    ~AcDbDwgFiler() override = default;

    // The layout version of the stream (the current one unless a reader of an older file
    // says otherwise): objects whose fields grew read older streams by it.
    virtual std::uint32_t streamVersion() const { return vqdb::kCurrentStreamVersion; }

    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    virtual void setFilerStatus(Acad::ErrorStatus status) = 0;
    virtual void resetFilerStatus() = 0;
    // The database whose ids the stream names (null when it names none).
    virtual AcDbDatabase* database() const = 0;

    virtual Acad::ErrorStatus readString(wchar_t** value) = 0;  // free with acutDelString
    virtual Acad::ErrorStatus writeString(const wchar_t* value) = 0;
    virtual Acad::ErrorStatus readString(CString& value) = 0;
    virtual Acad::ErrorStatus writeString(const CString& value) = 0;
    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    virtual Acad::ErrorStatus readInt8(std::int8_t* value) = 0;
    virtual Acad::ErrorStatus writeInt8(std::int8_t value) = 0;
    virtual Acad::ErrorStatus readUInt8(std::uint8_t* value) = 0;
    virtual Acad::ErrorStatus writeUInt8(std::uint8_t value) = 0;
    virtual Acad::ErrorStatus readInt16(std::int16_t* value) = 0;
    virtual Acad::ErrorStatus writeInt16(std::int16_t value) = 0;
    virtual Acad::ErrorStatus readUInt16(std::uint16_t* value) = 0;
    virtual Acad::ErrorStatus writeUInt16(std::uint16_t value) = 0;
    virtual Acad::ErrorStatus readInt32(std::int32_t* value) = 0;
    virtual Acad::ErrorStatus writeInt32(std::int32_t value) = 0;
    virtual Acad::ErrorStatus readUInt32(std::uint32_t* value) = 0;
    virtual Acad::ErrorStatus writeUInt32(std::uint32_t value) = 0;
    virtual Acad::ErrorStatus readInt64(std::int64_t* value) = 0;
    virtual Acad::ErrorStatus writeInt64(std::int64_t value) = 0;
    virtual Acad::ErrorStatus readUInt64(std::uint64_t* value) = 0;
    virtual Acad::ErrorStatus writeUInt64(std::uint64_t value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
    virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) = 0;
    virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) = 0;
    // A binary chunk; the buffer read is allocated with new[] (the caller frees it).
    virtual Acad::ErrorStatus readBinaryChunk(ads_binary* value) = 0;
    virtual Acad::ErrorStatus writeBinaryChunk(const ads_binary& value) = 0;
    // Raw bytes into a buffer of the given size that the caller owns.
    virtual Acad::ErrorStatus readBytes(void* buffer, std::uint32_t size) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, std::uint32_t size) = 0;

    // Object ids, by how the writing object refers to them.
    virtual Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) = 0;

    // The writeItem/readItem forms of the host.
    Acad::ErrorStatus writeItem(const wchar_t* value) { return writeString(value); }
    Acad::ErrorStatus writeItem(bool value) { return writeBool(value); }
    Acad::ErrorStatus writeItem(std::int16_t value) { return writeInt16(value); }
    Acad::ErrorStatus writeItem(std::int32_t value) { return writeInt32(value); }
    Acad::ErrorStatus writeItem(double value) { return writeDouble(value); }
    Acad::ErrorStatus writeItem(const AcGePoint2d& value) { return writePoint2d(value); }
    Acad::ErrorStatus writeItem(const AcGePoint3d& value) { return writePoint3d(value); }
    Acad::ErrorStatus writeItem(const AcGeVector3d& value) { return writeVector3d(value); }
    Acad::ErrorStatus readItem(wchar_t** value) { return readString(value); }
    Acad::ErrorStatus readItem(bool* value) { return readBool(value); }
    Acad::ErrorStatus readItem(std::int16_t* value) { return readInt16(value); }
    Acad::ErrorStatus readItem(std::int32_t* value) { return readInt32(value); }
    Acad::ErrorStatus readItem(double* value) { return readDouble(value); }
    Acad::ErrorStatus readItem(AcGePoint2d* value) { return readPoint2d(value); }
    Acad::ErrorStatus readItem(AcGePoint3d* value) { return readPoint3d(value); }
    Acad::ErrorStatus readItem(AcGeVector3d* value) { return readVector3d(value); }
};
