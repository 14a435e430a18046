#pragma once
// An object of a kind that no registered class reads, kept as the file held it: its group
// items (subclass markers included), extended data, reactors and extension dictionary, and
// every reference it holds as an id. Written back the same to DXF and native files; it can
// be erased and moved with the drawing, not changed.
//
// Besides objects of the OBJECTS section, proxies keep symbol tables the database has no
// class for (DIMSTYLE, UCS), their records, the BLOCK and ENDBLK entities that open and
// close a block's definition (xref and anonymous flags, paths, description, extended data),
// the header variables and class records of a DXF file that the reader does not use, and
// whole sections of a kind the reader does not know (THUMBNAILIMAGE, ACDSDATA).

#include "host/db/core/AcDbObject.h"
#include "host/db/core/ProxyFields.h"

class AcDbProxyObject : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject);

    enum Role : std::uint8_t {
        kObject,           // an object of the OBJECTS section
        kTable,            // a symbol table; its DXF name is the table's name
        kTableRecord,      // a record of a kept table (its owner)
        kHeaderVariables,  // 9 $NAME groups with their values
        kClassRecords,     // 0 CLASS groups with their items
        kBlockBegin,       // the BLOCK entity of a block (its owner), flags and paths included
        kBlockEnd,         // the ENDBLK entity of a block (its owner)
        kSection,          // the groups of a DXF section; its DXF name is the section's name
    };

    AcDbProxyObject() = default;
    AcDbProxyObject(Role role, const wchar_t* dxfName, const wchar_t* className = L"");

    Role role() const { return m_role; }
    // The kind as the file named it (group 0; for a table or a section, its name), and the class
    // the file gave for it ("" when it gave none).
    const wchar_t* originalDxfName() const { return m_fields.dxfName->c_str(); }
    const wchar_t* originalClassName() const { return m_fields.className->c_str(); }
    const vqdb::GroupItems& items() const { return m_fields.items; }
    // For the reader of a file: adds an item to a new proxy.
    bool appendItem(const resbuf& item, int axes = 3);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    // Dimension styles give their handle in group 105.
    int dxfHandleCode() const override;

  private:
    Role m_role = kObject;
    vqdb::ProxyFields m_fields;
};
