#pragma once
// DXF filers: a stream of (group code, value) items. An object writes its fields with
// dxfOutFields, subclass by subclass, each behind its group-100 marker, and reads them
// back with dxfInFields. Items travel as result buffers: the value kind follows from the
// group code (vqdb::ValueKindOfCode); object ids are entity names (rlname[0] =
// AcDbObjectId::asOldId()).

#include <cstdint>

#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector2d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/CString.h"
#include "host/rx/AcRxObject.h"

class AcDbDxfFiler : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbDxfFiler);
    ~AcDbDxfFiler() override = default;

    // Precision of reals: digits after the decimal point; kMaxPrec or more writes the
    // shortest text that reads back as the same double; kDfltPrec uses precision().
    enum { kDfltPrec = -1, kMaxPrec = 16 };

    virtual Acad::ErrorStatus filerStatus() const { return m_status; }
    virtual AcDb::FilerType filerType() const { return AcDb::kFileFiler; }
    virtual void setFilerStatus(Acad::ErrorStatus status) { m_status = status; }
    virtual void resetFilerStatus();
    // The database whose objects the stream names (null when it names none).
    virtual AcDbDatabase* database() const { return nullptr; }
    // The precision of reals written with kDfltPrec (kMaxPrec unless set).
    virtual int precision() const { return m_precision; }
    virtual void setPrecision(int digits) { m_precision = digits; }

    // Sets the status and a message made from a printf-style wide format.
    void setError(Acad::ErrorStatus status, const wchar_t* format, ...);
    void setError(const wchar_t* format, ...);
    const wchar_t* errorMessage() const { return m_message.GetString(); }

    // The item source and sink of a concrete filer. readResBuf fills `item` with the next
    // item (strings and chunks stay owned by the filer and valid while it lives) and gives
    // eEndOfFile at the end; pushBackItem makes the item read last the next one again.
    virtual Acad::ErrorStatus readResBuf(resbuf* item) = 0;
    virtual Acad::ErrorStatus writeResBuf(const resbuf& item, int precision = kDfltPrec) = 0;
    virtual void pushBackItem() = 0;
    virtual bool atEOF() = 0;
    // The coordinates that the stream gave for the point item read last (2 for a point
    // without z); 3 when the stream does not tell.
    virtual int pointAxes() const { return 3; }

    Acad::ErrorStatus readItem(resbuf* item) { return readResBuf(item); }
    Acad::ErrorStatus writeItem(const resbuf& item) { return writeResBuf(item); }

    // True when the next item is group 100 with this name; the marker is then consumed.
    bool atSubclassData(const wchar_t* subclassName);
    // True when the next item starts extended data (group 1001) or the stream ends.
    bool atExtendedData();
    // True when the next item is group 0 (the next object) or the stream ends.
    bool atEndOfObject();

    Acad::ErrorStatus writeItem(int code, const wchar_t* value) { return writeString(code, value); }
    Acad::ErrorStatus writeItem(int code, double value, int prec = kDfltPrec) {
        return writeDouble(code, value, prec);
    }
    Acad::ErrorStatus writeItem(int code, const AcGePoint3d& value, int prec = kDfltPrec) {
        return writePoint3d(code, value, prec);
    }
    Acad::ErrorStatus writeItem(int code, const AcGePoint2d& value, int prec = kDfltPrec) {
        return writePoint2d(code, value, prec);
    }
    Acad::ErrorStatus writeItem(int code, const AcDbObjectId& id) { return writeObjectId(code, id); }
    Acad::ErrorStatus writeString(int code, const wchar_t* value);
    Acad::ErrorStatus writeString(int code, const CString& value) {
        return writeString(code, value.GetString());
    }
    Acad::ErrorStatus writeBool(int code, bool value) { return writeInt16(code, value ? 1 : 0); }
    Acad::ErrorStatus writeInt8(int code, std::int8_t value) { return writeInt16(code, value); }
    Acad::ErrorStatus writeUInt8(int code, std::uint8_t value) { return writeInt16(code, value); }
    Acad::ErrorStatus writeInt16(int code, std::int16_t value);
    Acad::ErrorStatus writeUInt16(int code, std::uint16_t value) {
        return writeInt16(code, static_cast<std::int16_t>(value));
    }
    Acad::ErrorStatus writeInt32(int code, std::int32_t value);
    Acad::ErrorStatus writeUInt32(int code, std::uint32_t value) {
        return writeInt32(code, static_cast<std::int32_t>(value));
    }
    Acad::ErrorStatus writeInt64(int code, std::int64_t value);
    Acad::ErrorStatus writeDouble(int code, double value, int prec = kDfltPrec);
    Acad::ErrorStatus writeAngle(int code, double value, int prec = kDfltPrec) {
        return writeDouble(code, value, prec);
    }
    // A 2D point (x and y only; files write no z group for it).
    virtual Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value,
                                           int prec = kDfltPrec);
    Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int prec = kDfltPrec);
    Acad::ErrorStatus writeVector2d(int code, const AcGeVector2d& value, int prec = kDfltPrec);
    Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int prec = kDfltPrec);
    Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id);
    // The handle as upper-case hexadecimal text (group 5, 105, 1005).
    Acad::ErrorStatus writeAcDbHandle(int code, const AcDbHandle& handle);
    Acad::ErrorStatus writeBytes(int code, const void* bytes, std::int32_t size);

  protected:
    AcDbDxfFiler() = default;

  private:
    Acad::ErrorStatus m_status = Acad::eOk;
    CString m_message;
    int m_precision = kMaxPrec;
};
