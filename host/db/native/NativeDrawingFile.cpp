/*
 * Turns a drawing database into one block of bytes and back. The layout is a magic header and
 * version, the drawing settings, a list of class names, then the objects, each as class number,
 * handle, own fields and end mark, with a CRC-32 last. The writer collects the classes first
 * because objects refer to them by number. The reader checks header and checksum before parsing,
 * adds objects to the database as they come, and checks roots and block references once all are
 * in; the settings are applied last. A refusal puts the file offset and the reason in the caller's
 * message.
 */
#include "host/db/native/NativeDrawingFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <unordered_map>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbObject.h"
#include "host/db/core/ObjectAccess.h"
#include "host/db/core/OpenedForFiling.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/mfc/WideFormat.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"

namespace {

constexpr std::uint8_t kMagic[8] = {'V', 'Q', 'D', 'W', 'G', '\r', '\n', 0x1A};
// 8 bytes of magic and 4 of version make 12, the offset at which the settings begin.
constexpr std::size_t kHeaderSize = sizeof kMagic + sizeof(std::uint32_t);
// Written after each object's items, so that an object that reads back fewer or more items
// than it wrote is caught at once.
constexpr std::uint32_t kObjectEndMark = 0x4F424A45;  // "EJBO"
// From version 2 on, the file ends with the CRC-32 of every byte before it.
constexpr std::uint32_t kFirstChecksumVersion = 2;
constexpr std::size_t kChecksumSize = sizeof(std::uint32_t);

std::uint32_t Checksum(const std::uint8_t* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes the length as uInt: long files go in pieces.
    while (size > 0) {
        const auto piece = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = crc32(crc, data, piece);
        data += piece;
        size -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

// The least significant byte comes first on any machine, as AppendUInt32 writes it: bytes 02 01 00
// 00 give 0x0102, or 258.
std::uint32_t ReadUInt32(const std::uint8_t* data) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | data[i];
    return value;
}

void AppendUInt32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// This order is the file format. ReadSettings takes the items back in the same sequence, so a
// change here needs the same change there, and files already written must still read.
void WriteSettings(AcDbMemoryDwgFiler& filer, AcDbDatabase& database) {
    filer.writeAcDbHandle(database.handseed());
    filer.writeInt32(AcDbDatabase::kRootCount);
    // The count goes ahead of the roots, so a reader that knows a different number of them can
    // still find what follows.
    for (int root = 0; root < AcDbDatabase::kRootCount; ++root)
        filer.writeHardPointerId(database.rootId(static_cast<AcDbDatabase::RootObject>(root)));
    filer.writeHardPointerId(database.clayer());
    filer.writeHardPointerId(database.celtype());
    filer.writeDouble(database.celtscale());
    filer.writePoint3d(database.ucsorg());
    filer.writeVector3d(database.ucsxdir());
    filer.writeVector3d(database.ucsydir());
    filer.writeBool(database.tilemode());
}

// Holds the settings while the objects are read: they stand ahead of the objects in the file, but
// name some of them. Roots that the file does not list stay null.
struct Settings {
    AcDbHandle handseed;
    AcDbObjectId roots[AcDbDatabase::kRootCount];
    AcDbObjectId clayer;
    AcDbObjectId celtype;
    double celtscale = 1.0;
    AcGePoint3d ucsOrigin;
    AcGeVector3d ucsXDir;
    AcGeVector3d ucsYDir;
    bool tilemode = true;
};

void ReadSettings(AcDbMemoryDwgFiler& filer, Settings& settings) {
    filer.readAcDbHandle(&settings.handseed);
    std::int32_t roots = 0;
    filer.readInt32(&roots);
    // Roots beyond those known here are read and dropped, to keep the stream in step. Testing the
    // filer's status stops a damaged, huge count at the first failed read.
    for (std::int32_t root = 0; root < roots && filer.filerStatus() == Acad::eOk; ++root) {
        AcDbObjectId id;
        filer.readHardPointerId(&id);
        if (root < AcDbDatabase::kRootCount) settings.roots[root] = id;
    }
    filer.readHardPointerId(&settings.clayer);
    filer.readHardPointerId(&settings.celtype);
    filer.readDouble(&settings.celtscale);
    filer.readPoint3d(&settings.ucsOrigin);
    filer.readVector3d(&settings.ucsXDir);
    filer.readVector3d(&settings.ucsYDir);
    filer.readBool(&settings.tilemode);
}

// Applies what the header named once every object is in; a setting that the database
// refuses (a current layer that is no layer) keeps the database's own.
void ApplySettings(AcDbDatabase& database, const Settings& settings) {
    for (int root = 0; root < AcDbDatabase::kRootCount; ++root)
        database.setRootId(static_cast<AcDbDatabase::RootObject>(root), settings.roots[root]);
    if (settings.clayer.isValid()) database.setClayer(settings.clayer);
    if (settings.celtype.isValid()) database.setCeltype(settings.celtype);
    database.setCeltscale(settings.celtscale);
    database.setUcs(settings.ucsOrigin, settings.ucsXDir, settings.ucsYDir);
    database.setTilemode(settings.tilemode);
    // Handles of objects erased before the save stay used.
    database.setHandseed(settings.handseed);
}

// Reads one drawing into the caller's database. Objects are added as they are read, and a refusal
// part-way does not take out those already added. The database and message are held by reference
// and must outlive the reader.
class NativeReader {
  public:
    NativeReader(AcDbDatabase& database, CString& message)
        : m_database(database), m_filer(AcDb::kFileFiler, &database), m_message(message) {}

    Acad::ErrorStatus read(std::vector<std::uint8_t> bytes);

  private:
    Acad::ErrorStatus refuse(Acad::ErrorStatus status, std::size_t offset, const wchar_t* format,
                             ...);
    Acad::ErrorStatus refuseDamaged(const wchar_t* what);
    Acad::ErrorStatus readClasses();
    Acad::ErrorStatus readObject();
    Acad::ErrorStatus checkBlockReferences();

    AcDbDatabase& m_database;
    AcDbMemoryDwgFiler m_filer;
    CString& m_message;
    // Filled by readClasses in file order; an object's class number is an index into it.
    std::vector<AcRxClass*> m_classes;
};

// Builds the message as "offset N: " followed by the formatted text, and hands `status` back so
// that a caller can refuse and return in one statement.
Acad::ErrorStatus NativeReader::refuse(Acad::ErrorStatus status, std::size_t offset,
                                       const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    CString what;
    what.Format(L"offset %zu: ", offset);
    m_message = what + CString(vqmfc::FormatWideV(format, args));
    va_end(args);
    return status;
}

// The stream ended early or held an item of another kind than expected.
Acad::ErrorStatus NativeReader::refuseDamaged(const wchar_t* what) {
    // A failure position at or past the end means that the bytes ran out; one before it means that
    // an item there could not be read as expected.
    const bool truncated = m_filer.failurePosition() >= m_filer.bytes().size();
    return refuse(Acad::eFilerError, m_filer.failurePosition(), L"%ls %ls", what,
                  truncated ? L"is cut short (the file is truncated)" : L"is damaged");
}

Acad::ErrorStatus NativeReader::readClasses() {
    std::int32_t count = 0;
    if (m_filer.readInt32(&count) != Acad::eOk) return refuseDamaged(L"the class list");
    // Nothing is reserved from the count, so a damaged, huge one ends at the first name that
    // cannot be read. A negative one gives an empty list, and the first object is then refused for
    // its class number.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t at = m_filer.position();
        CString name;
        if (m_filer.readString(name) != Acad::eOk) return refuseDamaged(L"the class list");
        AcRxClass* found = AcRxClass::cast(acrxClassDictionary->at(name));
        // Names come from the file, so one may belong to a registered class that is no database
        // object; readObject could not add that to the database.
        if (found == nullptr || !found->isDerivedFrom(AcDbObject::desc()))
            return refuse(Acad::eLoadFailed, at,
                          L"class %ls is not registered (is the application that defines it "
                          L"loaded?)",
                          name.GetString());
        m_classes.push_back(found);
    }
    return Acad::eOk;
}

Acad::ErrorStatus NativeReader::readObject() {
    const std::size_t start = m_filer.position();
    // Both reads are checked together below; -1 is no valid class number.
    std::int16_t classIndex = -1;
    AcDbHandle handle;
    m_filer.readInt16(&classIndex);
    m_filer.readAcDbHandle(&handle);
    if (m_filer.filerStatus() != Acad::eOk) return refuseDamaged(L"an object head");
    if (classIndex < 0 || static_cast<std::size_t>(classIndex) >= m_classes.size())
        return refuse(Acad::eFilerError, start, L"class number %d is not in the class list",
                      classIndex);
    // Handle 0 stands for no object, so nothing could refer to an object stored under it.
    if (handle.isNull()) return refuse(Acad::eNullHandle, start, L"an object has handle 0");
    AcRxClass* kind = m_classes[static_cast<std::size_t>(classIndex)];
    AcDbObject* object = AcDbObject::cast(kind->create());
    if (object == nullptr)
        return refuse(Acad::eLoadFailed, start, L"class %ls cannot make objects", kind->name());
    AcDbObjectId id;
    // The object enters the database before its fields are read. If it is refused, it still
    // belongs to this function and is deleted here; afterwards it is closed, not deleted.
    if (m_database.addAcDbObjectWithHandle(id, object, handle) != Acad::eOk) {
        delete object;
        return refuse(Acad::eHandleInUse, start, L"handle %ls is used by two objects",
                      handle.toString().GetString());
    }
    const Acad::ErrorStatus status = object->dwgInFields(&m_filer);
    std::uint32_t mark = 0;
    // The mark is read only after the fields were accepted; otherwise it stays 0 and cannot match.
    if (status == Acad::eOk) m_filer.readUInt32(&mark);
    // Closed before the outcome is judged, so that a refusal does not leave the object open.
    object->close();
    if (status != Acad::eOk || m_filer.filerStatus() != Acad::eOk || mark != kObjectEndMark) {
        CString what;
        what.Format(L"object %ls (%ls)", handle.toString().GetString(), kind->name());
        // A filer failure is reported first because it tells where the stream broke. What remains
        // is an object that returned an error itself, or took more or fewer items than were
        // written, so that its mark did not match.
        if (m_filer.filerStatus() != Acad::eOk) return refuseDamaged(what);
        return refuse(Acad::eFilerError, start, L"%ls does not read back what it wrote (%ls)",
                      what.GetString(),
                      acadErrorStatusText(status != Acad::eOk ? status : Acad::eFilerError));
    }
    return Acad::eOk;
}

Acad::ErrorStatus NativeReader::read(std::vector<std::uint8_t> bytes) {
    if (!vqdb::IsNativeDrawing(bytes.data(), bytes.size())) {
        m_message = L"offset 0: wrong magic header (not a drawing file of this host)";
        return Acad::eBadDwgHeader;
    }
    if (bytes.size() < kHeaderSize) {
        m_message = L"offset 8: the file ends inside its header";
        return Acad::eBadDwgHeader;
    }
    const std::uint32_t version = ReadUInt32(bytes.data() + sizeof kMagic);
    // The version is judged before the checksum because it decides whether there is one. Newer
    // versions are refused, as their layout is unknown here.
    if (version == 0 || version > vqdb::kNativeFormatVersion) {
        m_message.Format(L"offset 8: format version %u is not supported (this host reads up to %u)",
                         version, vqdb::kNativeFormatVersion);
        return Acad::eInvalidDwgVersion;
    }
    if (version >= kFirstChecksumVersion) {
        // Keeps the subtraction below from wrapping: a file with a checksum has at least 12 + 4 =
        // 16 bytes.
        if (bytes.size() < kHeaderSize + kChecksumSize) {
            m_message = L"offset 12: the file ends before its checksum (it is truncated)";
            return Acad::eBadDwgHeader;
        }
        // In a file of 100 bytes the checksum covers bytes 0 to 95, header included, and is stored
        // in 96 to 99.
        const std::size_t body = bytes.size() - kChecksumSize;
        if (ReadUInt32(bytes.data() + body) != Checksum(bytes.data(), body)) {
            m_message.Format(
                L"offset %zu: the checksum does not match the file's bytes (the file "
                L"is damaged or truncated)",
                body);
            return Acad::eBadDwgHeader;
        }
        // With the checksum cut off, the end of the stream is the end of the last object, which
        // the atEnd test below relies on.
        bytes.resize(body);
    }
    m_filer.setBytes(std::move(bytes));
    // The header stays in the filer's bytes and is skipped, so positions in messages are offsets
    // in the file.
    m_filer.seek(kHeaderSize);
    m_filer.setStreamVersion(version);

    Settings settings;
    ReadSettings(m_filer, settings);
    if (m_filer.filerStatus() != Acad::eOk) return refuseDamaged(L"the drawing settings");
    if (const Acad::ErrorStatus status = readClasses(); status != Acad::eOk) return status;
    std::int32_t count = 0;
    if (m_filer.readInt32(&count) != Acad::eOk) return refuseDamaged(L"the object count");
    for (std::int32_t i = 0; i < count; ++i) {
        if (const Acad::ErrorStatus status = readObject(); status != Acad::eOk) return status;
    }
    // Bytes left over mean that the object count and the contents disagree, so the drawing is not
    // taken as complete.
    if (!m_filer.atEnd())
        return refuse(Acad::eFilerError, m_filer.position(),
                      L"unexpected bytes after the last object");
    // Roots were read as ids before any object existed, so they can be checked only now. A null
    // root is allowed; one that names a missing object is not.
    for (const AcDbObjectId& root : settings.roots) {
        if (!root.isNull() && !root.isValid())
            return refuse(Acad::eFilerError, kHeaderSize,
                          L"the drawing names object %ls as a root, but has no such object",
                          root.handle().toString().GetString());
    }
    // This comes after the last object because a reference may precede its block in the file, and
    // before the settings so that a refused drawing does not change them.
    if (const Acad::ErrorStatus status = checkBlockReferences(); status != Acad::eOk) return status;
    ApplySettings(m_database, settings);
    return Acad::eOk;
}

// A block reference is only whole with its block: one that names no block of the drawing
// could be neither drawn nor saved again, so the file is refused.
Acad::ErrorStatus NativeReader::checkBlockReferences() {
    AcDbObjectIdArray ids;
    m_database.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        // Peeking tells the kind without opening, so only block references are opened.
        if (AcDbBlockReference::cast(vqdb::ObjectAccess::peek(id)) == nullptr) continue;
        const vqdb::OpenedForFiling reference(id);
        const AcDbObjectId block = AcDbBlockReference::cast(reference.get())->blockTableRecord();
        // The target must be live and also a block table record: an id that leads to some other
        // kind of object is refused as well.
        if (!vqdb::ObjectAccess::isLive(block) ||
            AcDbBlockTableRecord::cast(vqdb::ObjectAccess::peek(block)) == nullptr)
            return refuse(Acad::eFilerError, kHeaderSize,
                          L"object %ls (AcDbBlockReference) names block %ls, which the drawing "
                          L"does not hold",
                          id.handle().toString().GetString(),
                          block.handle().toString().GetString());
    }
    return Acad::eOk;
}

}  // namespace

// The size is tested first, so fewer than 8 bytes are never compared.
bool vqdb::IsNativeDrawing(const std::uint8_t* data, std::size_t size) {
    return size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

std::uint32_t vqdb::NativeFormatVersionOf(const std::uint8_t* data, std::size_t size) {
    // 0 is free to mean "no version", as the reader refuses it as a version. A file with the magic
    // but fewer than 12 bytes gives 0 too.
    return IsNativeDrawing(data, size) && size >= kHeaderSize ? ReadUInt32(data + sizeof kMagic)
                                                              : 0;
}

Acad::ErrorStatus vqdb::WriteNativeDrawing(AcDbDatabase& database, std::vector<std::uint8_t>& bytes,
                                           CString& message) {
    AcDbObjectIdArray ids;
    database.getObjectIds(ids);
    std::unordered_map<AcRxClass*, std::int16_t> classIndex;
    std::vector<AcRxClass*> classes;
    for (const AcDbObjectId& id : ids) {
        AcRxClass* kind = ObjectAccess::peek(id)->isA();
        // The size before the push is the new class's index, and emplace keeps the first entry of
        // a class already seen. Objects of classes A, B, A give A = 0 and B = 1, and two names in
        // the list.
        if (classIndex.emplace(kind, static_cast<std::int16_t>(classes.size())).second)
            classes.push_back(kind);
    }

    // The stream is written behind the header, into the bytes of the file.
    std::vector<std::uint8_t> header(std::begin(kMagic), std::end(kMagic));
    // A checksum is appended below in every case, so kNativeFormatVersion must stay at or above
    // kFirstChecksumVersion.
    AppendUInt32(header, kNativeFormatVersion);
    AcDbMemoryDwgFiler filer(AcDb::kFileFiler);
    // A reference to an object that is gone or erased is written as none: no pointer of the
    // file names an object it does not hold.
    filer.setIdTranslation([](const AcDbObjectId& id, AcDb::ReferenceType) {
        return ObjectAccess::isLive(id) ? id : AcDbObjectId();
    });
    // Extended data is checked by handle, not by id, so the lookup needs the database; the filer
    // must not outlive it.
    filer.setExtendedDataHandleCheck([&database](const AcDbHandle& handle) {
        return ObjectAccess::namesLiveObject(database, handle);
    });
    filer.setBytes(std::move(header));
    WriteSettings(filer, database);
    filer.writeInt32(static_cast<std::int32_t>(classes.size()));
    for (AcRxClass* kind : classes) filer.writeString(kind->name());
    filer.writeInt32(ids.length());
    for (const AcDbObjectId& id : ids) {
        const vqdb::OpenedForFiling object(id);
        if (object.status() != Acad::eOk) {
            message.Format(L"object %ls could not be opened: %ls",
                           id.handle().toString().GetString(),
                           acadErrorStatusText(object.status()));
            return object.status();
        }
        // The class is already in the map, since the first pass went over the same ids.
        filer.writeInt16(classIndex[object.get()->isA()]);
        filer.writeAcDbHandle(id.handle());
        // A single object that cannot be written ends the whole save; the drawing is not written
        // without it.
        if (const Acad::ErrorStatus status = object.get()->dwgOutFields(&filer);
            status != Acad::eOk) {
            message.Format(L"object %ls (%ls) could not be written: %ls",
                           id.handle().toString().GetString(), object.get()->isA()->name(),
                           acadErrorStatusText(status));
            return status;
        }
        filer.writeUInt32(kObjectEndMark);
    }

    // The caller's bytes are replaced only here, so after a failure above they are as they were.
    bytes = filer.takeBytes();
    // The checksum is computed before the append begins, so it covers the file without itself.
    AppendUInt32(bytes, Checksum(bytes.data(), bytes.size()));
    return Acad::eOk;
}

Acad::ErrorStatus vqdb::ReadNativeDrawing(AcDbDatabase& database, std::vector<std::uint8_t> bytes,
                                          CString& message) {
    // Each read gets its own reader, so no class list or stream position carries over from an
    // earlier drawing.
    return NativeReader(database, message).read(std::move(bytes));
}
