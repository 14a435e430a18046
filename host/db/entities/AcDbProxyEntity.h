#pragma once
// An entity of a kind that no registered class reads, kept as the file held it: its group
// items (the common entity data and every subclass with its marker), extended data,
// reactors, extension dictionary and every reference it holds as an id. Its layer is taken
// from its items, so that layer operations see it, and written back as it is then; the
// rest is written back as read. It has no geometry of its own: it draws nothing and
// refuses transformBy.

#include "host/db/core/ProxyFields.h"
#include "host/db/entities/AcDbEntity.h"

class AcDbProxyEntity : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity);

    // What applications allow on proxies of their custom classes (AcRxClass proxy flags).
    enum {
        kNoOperation = 0,
        kEraseAllowed = 0x1,
        kTransformAllowed = 0x2,
        kAllAllowedBits = 0x7FF
    };

    AcDbProxyEntity() = default;
    explicit AcDbProxyEntity(const wchar_t* dxfName, const wchar_t* className = L"");

    const wchar_t* originalDxfName() const { return m_fields.dxfName->c_str(); }
    const wchar_t* originalClassName() const { return m_fields.className->c_str(); }
    const vqdb::GroupItems& items() const { return m_fields.items; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    // The item of the entity's layer (group 8 of the common entity data), or size().
    std::size_t layerItem() const;

    vqdb::ProxyFields m_fields;
};
