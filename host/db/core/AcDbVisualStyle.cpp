/*
 * Keeps a visual style's description, type and internal-use flag behind read and write checks, and
 * files them to DWG and DXF. Callers' values and filed values both pass through TypeOf, so m_type
 * holds a listed enumerator however it was set. DWG depends on fields being read in the order they
 * were written, while DXF recognises each item by its group code.
 */
#include "host/db/core/AcDbVisualStyle.h"

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbVisualStyle, AcDbObject, L"VISUALSTYLE",
                         &vqdb::NewObject<AcDbVisualStyle>);

namespace {
// Out-of-range numbers become kCustom: 4 gives k2DWireframe, while -1 and 11 both give kCustom.
AcDbVisualStyle::Type TypeOf(int value) {
    return value >= 0 && value <= AcDbVisualStyle::kCustom
               ? static_cast<AcDbVisualStyle::Type>(value)
               : AcDbVisualStyle::kCustom;
}
}  // namespace

// The pointer is into m_description's own buffer, so it holds only until the description changes
// or the style is destroyed.
const wchar_t* AcDbVisualStyle::description() const {
    assertReadEnabled();
    return m_description.GetString();
}

Acad::ErrorStatus AcDbVisualStyle::setDescription(const wchar_t* description) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_description = description ? description : L"";
    return Acad::eOk;
}

AcDbVisualStyle::Type AcDbVisualStyle::type() const {
    assertReadEnabled();
    return m_type;
}

Acad::ErrorStatus AcDbVisualStyle::setType(Type type) {
    if (!writable()) return Acad::eNotOpenForWrite;
    // An enum parameter can still carry a number outside the list through a cast, hence the same
    // check as for filed values.
    m_type = TypeOf(type);
    return Acad::eOk;
}

bool AcDbVisualStyle::isInternalUseOnly() const {
    assertReadEnabled();
    return m_internal;
}

Acad::ErrorStatus AcDbVisualStyle::setInternalUseOnly(bool internal) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_internal = internal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbVisualStyle::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(m_description);
    filer->writeInt16(static_cast<std::int16_t>(m_type));
    filer->writeBool(m_internal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbVisualStyle::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    // Read as a 16-bit integer, matching dwgOutFields, and turned into a Type only after the range
    // check.
    std::int16_t type = kCustom;
    filer->readString(m_description);
    filer->readInt16(&type);
    filer->readBool(&m_internal);
    m_type = TypeOf(type);
    return filer->filerStatus();
}

// 2 description, 70 type, 291 internal use only.
Acad::ErrorStatus AcDbVisualStyle::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(100, L"AcDbVisualStyle");
    filer->writeString(2, m_description);
    filer->writeInt16(70, static_cast<std::int16_t>(m_type));
    filer->writeBool(291, m_internal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbVisualStyle::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (!filer->atSubclassData(L"AcDbVisualStyle")) {
        filer->setError(Acad::eBadDxfSequence, L"\nError: expected group code %d", 100);
        return filer->filerStatus();
    }
    resbuf item;
    // Items may come in any order; other codes are passed over, and a member whose code is absent
    // keeps its present value.
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        if (item.restype == 2) m_description = item.resval.rstring ? item.resval.rstring : L"";
        if (item.restype == 70) m_type = TypeOf(item.resval.rint);
        if (item.restype == 291) m_internal = item.resval.rint != 0;
    }
    // Running out of input simply ends the item loop, so that status is cleared; other errors go
    // back to the caller.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}
