#pragma once
// A drawing database: it owns its objects, gives them ids and handles, and holds the
// symbol tables, the named-object dictionary and the drawing's settings.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/CString.h"
#include "host/rx/AcRxObject.h"

class AcDbObject;
class AcDbDictionary;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbRegAppTable;
class AcDbViewportTable;
class AcDbViewTable;
class AcDbIdMapping;
struct SecurityParams;

namespace vqdb {
struct ForcedFailures;
struct DrawingTransfer;

// The host's working database (null when there is none). host/ed sets it; an entity
// outside any database finds layers and linetypes by name in it, and setDatabaseDefaults
// without a database uses it.
AcDbDatabase* WorkingDatabase();
void SetWorkingDatabase(AcDbDatabase* database);
}  // namespace vqdb

class AcDbDatabase : public AcRxObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase);

    // With a default drawing: block table with "*Model_Space" and "*Paper_Space", layer
    // "0", linetypes "ByBlock", "ByLayer" and "Continuous", text style "Standard",
    // application "ACAD", viewport "*Active", and the named-object dictionary with the
    // group, material ("ByBlock", "ByLayer", "Global") and visual-style ("2dWireframe",
    // "Realistic", ...) dictionaries. Without one the database is empty, ready to be read.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Makes a new object resident under the next handle (or the one that a drawing file
    // being read gave it, see host/db/core/DrawingTransfer.h); it is then open for write and
    // the caller closes it. The caller sets its owner.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    // The same under a given handle (drawing files keep their handles): the handle must be
    // free or only looked up so far. Later handles are given above it.
    Acad::ErrorStatus addAcDbObjectWithHandle(AcDbObjectId& id, AcDbObject* object,
                                              AcDbHandle handle);
    // Handle to id. With createIfNotFound an unknown handle gets an id with no object yet
    // (a forward reference of a file being read); without it an unknown handle fails with
    // eUnknownHandle.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                      const AcDbHandle& handle, std::uint32_t xRefId = 0);
    // The next handle to be given. setHandseed only raises it (a file read names its seed).
    AcDbHandle handseed() const { return AcDbHandle(m_nextHandle); }
    void setHandseed(const AcDbHandle& seed);
    // Every object of the database in handle order, with or without the erased ones; for
    // drawing files and audits.
    void getObjectIds(AcDbObjectIdArray& ids, bool includeErased = false) const;
    // Number of handles given or looked up.
    std::size_t approxNumObjects() const { return m_stubs.size(); }

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table,
                                       AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table,
                                        AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table,
                                       AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead) {
        return getBlockTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead) {
        return getLayerTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table,
                                     AcDb::OpenMode mode = AcDb::kForRead) {
        return getLinetypeTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table,
                                     AcDb::OpenMode mode = AcDb::kForRead) {
        return getTextStyleTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& table,
                                     AcDb::OpenMode mode = AcDb::kForRead) {
        return getRegAppTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& table,
                                     AcDb::OpenMode mode = AcDb::kForRead) {
        return getViewportTable(table, mode);
    }
    Acad::ErrorStatus getSymbolTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead) {
        return getViewTable(table, mode);
    }

    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary,
                                                AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dictionary,
                                         AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getMaterialDictionary(AcDbDictionary*& dictionary,
                                            AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getVisualStyleDictionary(AcDbDictionary*& dictionary,
                                               AcDb::OpenMode mode = AcDb::kForRead);

    // The well-known objects. A database read from a file names them with setRootId.
    enum RootObject {
        kBlockTableRoot,
        kLayerTableRoot,
        kLinetypeTableRoot,
        kTextStyleTableRoot,
        kRegAppTableRoot,
        kViewportTableRoot,
        kViewTableRoot,
        kNamedObjectsRoot,
        kRootCount
    };
    AcDbObjectId rootId(RootObject root) const { return m_roots[root]; }
    void setRootId(RootObject root, AcDbObjectId id) { m_roots[root] = id; }
    AcDbObjectId blockTableId() const { return m_roots[kBlockTableRoot]; }
    AcDbObjectId layerTableId() const { return m_roots[kLayerTableRoot]; }
    AcDbObjectId linetypeTableId() const { return m_roots[kLinetypeTableRoot]; }
    AcDbObjectId textStyleTableId() const { return m_roots[kTextStyleTableRoot]; }
    AcDbObjectId regAppTableId() const { return m_roots[kRegAppTableRoot]; }
    AcDbObjectId viewportTableId() const { return m_roots[kViewportTableRoot]; }
    AcDbObjectId viewTableId() const { return m_roots[kViewTableRoot]; }
    AcDbObjectId namedObjectsDictionaryId() const { return m_roots[kNamedObjectsRoot]; }
    // Entries of the named-object dictionary ("ACAD_GROUP", "ACAD_MATERIAL",
    // "ACAD_VISUALSTYLE"); null when missing.
    AcDbObjectId groupDictionaryId() const;
    AcDbObjectId materialDictionaryId() const;
    AcDbObjectId visualStyleDictionaryId() const;
    // The block records "*Model_Space" and "*Paper_Space"; null when missing.
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId paperSpaceId() const;
    AcDbObjectId continuousLinetype() const;
    AcDbObjectId byLayerLinetype() const;
    AcDbObjectId byBlockLinetype() const;
    AcDbObjectId layerZero() const;

    // Current layer, linetype, colour and linetype scale given to new entities.
    AcDbObjectId clayer() const { return m_clayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId celtype() const { return m_celtype; }
    Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
    double celtscale() const { return m_celtscale; }
    Acad::ErrorStatus setCeltscale(double scale);

    // The current UCS, world by default.
    AcGePoint3d ucsorg() const { return m_ucsOrigin; }
    AcGeVector3d ucsxdir() const { return m_ucsXDir; }
    AcGeVector3d ucsydir() const { return m_ucsYDir; }
    Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                             const AcGeVector3d& yAxis);

    // On: model space tiled. On by default.
    bool tilemode() const { return m_tilemode; }
    Acad::ErrorStatus setTilemode(bool on);

    // Off and on around a scope, whatever the prior state. Erasing with recording off
    // erases for good.
    void disableUndoRecording(bool disable) { m_undoRecording = !disable; }
    bool undoRecording() const { return m_undoRecording; }

    // Drawing files (defined with the drawing-file code). saveAs writes the database to a
    // file: DXF for a ".dxf" name, the host layer's own format otherwise. readDwgFile reads
    // a file into a database made without a default drawing; sharingMode 0x40 is "deny
    // none".
    Acad::ErrorStatus saveAs(const wchar_t* fileName, bool backupAndRename = true,
                             AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT,
                             const SecurityParams* security = nullptr);
    Acad::ErrorStatus readDwgFile(const wchar_t* fileName, int sharingMode = 0x40,
                                  bool allowCodePageConversion = false,
                                  const wchar_t* password = nullptr);
    // Cloning (defined with the cloning code): copies of the objects, owned by `ownerId`,
    // with the id pairs in `idMap`.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& ownerId,
                                       AcDbIdMapping& idMap, bool deferXlation = false);
    // Called on the source database; the owner is in the target database.
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& ownerId,
                                         AcDbIdMapping& idMap,
                                         AcDb::DuplicateRecordCloning duplicateRecords,
                                         bool deferXlation = false);

    // The file the database was read from or last saved to.
    Acad::ErrorStatus getFilename(const wchar_t*& fileName) const;
    void setFilename(const wchar_t* fileName) { m_fileName = fileName; }

    // Test-only forced failures; see host/db/DbTestHooks.h.
    vqdb::ForcedFailures& forcedFailures();
    const vqdb::ForcedFailures* forcedFailuresIfAny() const { return m_failures.get(); }

    // The number that tells this database apart from every other one of the process.
    std::uint64_t serialNumber() const { return m_serial; }
    static AcDbDatabase* fromSerialNumber(std::uint64_t serial);

  private:
    friend class AcDbObjectId;
    friend struct vqdb::DrawingTransfer;

    vqdb::ObjectStub* newStub(std::uint64_t handle);
    vqdb::ObjectStub* findStub(std::uint64_t handle) const;
    void indexStub(vqdb::ObjectStub* stub);
    std::vector<vqdb::ObjectStub*> stubsInHandleOrder() const;
    // Trades serial numbers (and with them the old ids of the stubs) with another database.
    void swapSerialNumbers(AcDbDatabase& other);
    void buildDefaultDrawing();
    template <class Table>
    Acad::ErrorStatus openRoot(Table*& table, RootObject root, AcDb::OpenMode mode);
    Acad::ErrorStatus openNamedDictionary(AcDbDictionary*& dictionary, const wchar_t* key,
                                          AcDb::OpenMode mode);
    AcDbObjectId namedDictionaryEntry(const wchar_t* key) const;
    AcDbObjectId blockRecord(const wchar_t* name) const;
    AcDbObjectId symbolRecord(RootObject root, const wchar_t* name) const;

    std::uint64_t m_serial;
    std::deque<vqdb::ObjectStub> m_stubs;
    // Handle look-up: handles below the size of m_dense are found there (most drawings
    // have dense handles), others in m_sparse.
    std::vector<vqdb::ObjectStub*> m_dense;
    std::unordered_map<std::uint64_t, vqdb::ObjectStub*> m_sparse;
    std::uint64_t m_nextHandle = 1;
    std::uint64_t m_handleForNext = 0;  // taken by the next addAcDbObject; 0: none
    AcDbObjectId m_roots[kRootCount];
    AcDbObjectId m_clayer;
    AcDbObjectId m_celtype;
    double m_celtscale = 1.0;
    AcGePoint3d m_ucsOrigin;
    AcGeVector3d m_ucsXDir;
    AcGeVector3d m_ucsYDir;
    bool m_tilemode = true;
    bool m_undoRecording = true;
    CString m_fileName;
    std::unique_ptr<vqdb::ForcedFailures> m_failures;
};
