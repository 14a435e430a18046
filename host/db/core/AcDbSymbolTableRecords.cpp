/*
 * Implements the symbol table records for layers, linetypes, text styles, application names,
 * viewports and views: guarded access to their fields, and their storage in binary DWG streams and
 * tagged DXF groups. The DWG methods call the base class first and then handle fields in one fixed
 * order, so each reader must mirror its writer. The DXF readers take the record head and then let
 * ReadItems pass each item to a lambda that picks it by group code. Items no lambda claims go into
 * the record's kept items, which the DXF writers put out last, so unknown groups survive a round
 * trip.
 */
#include "host/db/core/AcDbSymbolTableRecords.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/LineWeights.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

// The tables share the DXF name TABLE, while each record class that can be created has a name of
// its own. The last argument is the function that creates an empty object of the class.
ACRX_HOST_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, L"TABLE",
                         &vqdb::NewObject<AcDbLayerTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, L"LAYER",
                         &vqdb::NewObject<AcDbLayerTableRecord>);
ACRX_HOST_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, L"TABLE",
                         &vqdb::NewObject<AcDbLinetypeTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, L"LTYPE",
                         &vqdb::NewObject<AcDbLinetypeTableRecord>);
ACRX_HOST_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, L"TABLE",
                         &vqdb::NewObject<AcDbTextStyleTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, L"STYLE",
                         &vqdb::NewObject<AcDbTextStyleTableRecord>);
ACRX_HOST_DEFINE_MEMBERS(AcDbRegAppTable, AcDbSymbolTable, L"TABLE",
                         &vqdb::NewObject<AcDbRegAppTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID",
                         &vqdb::NewObject<AcDbRegAppTableRecord>);
// The abstract view record has no creator function: only the VPORT and VIEW records derived from
// it are made. It holds the fields and the item handling those two share.
ACRX_HOST_DEFINE_MEMBERS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord, L"", nullptr);
ACRX_HOST_DEFINE_MEMBERS(AcDbViewportTable, AcDbSymbolTable, L"TABLE",
                         &vqdb::NewObject<AcDbViewportTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, L"VPORT",
                         &vqdb::NewObject<AcDbViewportTableRecord>);
ACRX_HOST_DEFINE_MEMBERS(AcDbViewTable, AcDbSymbolTable, L"TABLE", &vqdb::NewObject<AcDbViewTable>);
ACRX_HOST_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, L"VIEW",
                         &vqdb::NewObject<AcDbViewTableRecord>);

namespace {

// Reads the remaining items of a record, up to the next object or the extended data; the
// items that `take` does not use (it returns false) are kept as read, but for the flags
// (70), which the record head writes.
template <class Take>
Acad::ErrorStatus ReadItems(AcDbDxfFiler* filer, vqdb::GroupItems& kept, Take take) {
    resbuf item;
    // Both end tests come before the read, so the item that opens the next object or the extended
    // data is not swallowed into this record.
    while (!filer->atEndOfObject() && !filer->atExtendedData() &&
           filer->readResBuf(&item) == Acad::eOk) {
        // The order of the tests matters: `take` sees every item first, flags included, and only
        // what it refuses is offered to the kept items. A refused 70 is dropped, since keeping it
        // would put a second 70 beside the one from the record head.
        if (!take(item) && item.restype != 70 && !kept.append(item, filer->pointAxes())) {
            // The loop condition looks only at the result of the read, so a refused item has to
            // set the error and leave the loop itself. The caller then gets this status back from
            // the last line.
            filer->setError(Acad::eInvalidDxfCode, L"group code %d cannot be kept", item.restype);
            break;
        }
    }
    // A file may stop right after the last item of a record. That counts as the end of the record,
    // so the end-of-file status is cleared; other errors stay and are returned.
    if (filer->filerStatus() == Acad::eEndOfFile) filer->resetFilerStatus();
    return filer->filerStatus();
}

// The layer flag bits (70) that the layer's own states stand for.
constexpr std::int16_t kLayerFlagsRead = 1 | 4 | 128;

// The last height of a text style whose file gave none: its fixed text size, or 2.5.
double LastHeightOfSize(double textSize) { return textSize > 0.0 ? textSize : 2.5; }

// Takes only x and y, so a third coordinate in the item is ignored.
AcGePoint2d Point2dOf(const resbuf& item) {
    return AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]);
}
AcGePoint3d Point3dOf(const resbuf& item) {
    return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

// A string item may carry a null pointer, which becomes an empty text here so that callers need no
// check of their own.
CString TextOf(const resbuf& item) {
    return CString(item.resval.rstring ? item.resval.rstring : L"");
}

// Only the first of the two longs in rlname is used, as an old-style id that the object id is
// rebuilt from.
AcDbObjectId IdOf(const resbuf& item) {
    AcDbObjectId id;
    id.setFromOldId(item.resval.rlname[0]);
    return id;
}

}  // namespace

// ---- Layers ------------------------------------------------------------------------------

AcDbLayerTableRecord::AcDbLayerTableRecord() { m_color.setColorIndex(7); }

// The operators widen the byte to int, hence the casts back. With flags 0b0101, clearing 0b0100
// gives 0b0001 and leaves the other states alone.
void AcDbLayerTableRecord::setFlag(std::uint8_t flag, bool on) {
    m_flags =
        on ? static_cast<std::uint8_t>(m_flags | flag) : static_cast<std::uint8_t>(m_flags & ~flag);
}

bool AcDbLayerTableRecord::isFrozen() const {
    assertReadEnabled();
    return (m_flags & kFrozen) != 0;
}
// The setters that return a status report a record not open for writing; those returning void,
// such as setIsOff, silently leave the field as it was in that case.
Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    if (!writable()) return Acad::eNotOpenForWrite;
    setFlag(kFrozen, frozen);
    return Acad::eOk;
}
bool AcDbLayerTableRecord::isOff() const {
    assertReadEnabled();
    return (m_flags & kOff) != 0;
}
void AcDbLayerTableRecord::setIsOff(bool off) {
    if (writable()) setFlag(kOff, off);
}
bool AcDbLayerTableRecord::isLocked() const {
    assertReadEnabled();
    return (m_flags & kLocked) != 0;
}
void AcDbLayerTableRecord::setIsLocked(bool locked) {
    if (writable()) setFlag(kLocked, locked);
}
bool AcDbLayerTableRecord::isHidden() const {
    assertReadEnabled();
    return (m_flags & kHidden) != 0;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsHidden(bool hidden) {
    if (!writable()) return Acad::eNotOpenForWrite;
    setFlag(kHidden, hidden);
    return Acad::eOk;
}
// The state is stored inverted, as kNoPlot, so a layer with no flags set is plottable.
// setIsPlottable and the DXF group 290 turn it round in the same way.
bool AcDbLayerTableRecord::isPlottable() const {
    assertReadEnabled();
    return (m_flags & kNoPlot) == 0;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
    if (!writable()) return Acad::eNotOpenForWrite;
    setFlag(kNoPlot, !plottable);
    return Acad::eOk;
}
AcCmColor AcDbLayerTableRecord::color() const {
    assertReadEnabled();
    return m_color;
}
// The index remembered beside a true colour belongs to the colour read from a file. It is cleared
// here because dxfOutFields would otherwise write the old index next to the new colour.
void AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    if (!writable()) return;
    m_color = color;
    m_indexBesideTrueColor = 0;
}
AcDb::LineWeight AcDbLayerTableRecord::lineWeight() const {
    assertReadEnabled();
    return m_lineWeight;
}
// Only values that IsLineWeight accepts are stored. dwgInFields holds to the same rule, so a bad
// number cannot enter by either way.
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (!vqdb::IsLineWeight(weight)) return Acad::eInvalidInput;
    m_lineWeight = weight;
    return Acad::eOk;
}
AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const {
    assertReadEnabled();
    return m_linetype;
}
void AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId linetypeId) {
    if (writable()) m_linetype = linetypeId;
}

// The first three fields form the layout of older streams; the lineweight, the index and the other
// flag bits follow them. They must stay at the end, because dwgInFields stops before them when the
// stream is old.
Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeUInt8(m_flags);
    filer->writeUInt32(m_color.color());
    filer->writeHardPointerId(m_linetype);
    filer->writeInt16(static_cast<std::int16_t>(m_lineWeight));
    filer->writeInt16(m_indexBesideTrueColor);
    filer->writeInt16(m_otherFlags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::uint32_t color = 0;
    // These starting values are what a layer from an older stream ends up with: the default
    // lineweight, no remembered index and no other flag bits.
    std::int16_t weight = AcDb::kLnWtByLwDefault;
    std::int16_t index = 0;
    std::int16_t otherFlags = 0;
    // The flags and the linetype are read straight into the members. The colour, weight, index and
    // other bits wait in locals and reach the members only once the status and range checks below
    // have passed.
    filer->readUInt8(&m_flags);
    filer->readUInt32(&color);
    filer->readHardPointerId(&m_linetype);
    // Streams before version 3 end the layer's fields here.
    if (filer->streamVersion() >= vqdb::kKeptGroupsStreamVersion) {
        filer->readInt16(&weight);
        filer->readInt16(&index);
        filer->readInt16(&otherFlags);
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // An index of 0 means that none is remembered, and 1 to 255 are colour indexes. The weight is
    // checked as a plain number before the cast to the enum.
    if (!vqdb::IsLineWeight(weight) || index < 0 || index > 255) return Acad::eInvalidInput;
    m_color.setColor(color);
    m_lineWeight = static_cast<AcDb::LineWeight>(weight);
    m_indexBesideTrueColor = index;
    // Bits 1, 4 and 128 are masked out because m_flags holds those states. If bit 1 stayed in
    // here, dxfOutFields would write the layer as frozen even after setIsFrozen(false).
    m_otherFlags = static_cast<std::int16_t>(otherFlags & ~kLayerFlagsRead);
    return Acad::eOk;
}

// 70 flags (1 frozen, 4 locked, 128 hidden: this layer's own; other bits as read), 62 colour index
// (negative when off; beside a true colour the one the file gave), 420 true colour, 6 linetype
// name, 290 plottable, 370 lineweight; then the groups kept as read (plot style, material).
Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    // Starts from the bits kept as read and adds the layer's own states. With other bits 64 on a
    // locked layer the group becomes 64 + 4 = 68.
    std::int16_t flags = m_otherFlags;
    if (m_flags & kFrozen) flags |= 1;
    if (m_flags & kLocked) flags |= 4;
    if (m_flags & kHidden) flags |= 128;
    if (dxfOutRecordHead(filer, L"AcDbLayerTableRecord", flags) != Acad::eOk)
        return filer->filerStatus();
    // Beside a true colour the index from the file wins, so that the same pair is written back;
    // otherwise the colour supplies its own index.
    std::int16_t index = m_color.isByColor() && m_indexBesideTrueColor != 0 ? m_indexBesideTrueColor
                                                                            : m_color.colorIndex();
    // The sign of group 62 carries the off state, so the index must be positive before it is
    // negated: a 0 could not show that the layer is off. Anything outside 1 to 255 becomes 7.
    // Index 3 on a layer that is off is written as -3.
    if (index <= 0 || index > 255) index = 7;
    filer->writeInt16(62, (m_flags & kOff) ? static_cast<std::int16_t>(-index) : index);
    // The low 24 bits are the red, green and blue bytes; the mask removes the top byte of the
    // colour value.
    if (m_color.isByColor())
        filer->writeInt32(420, static_cast<std::int32_t>(m_color.color() & 0xFFFFFF));
    // DXF refers to the linetype by name, so the id is followed to its record. When no record is
    // found there, Continuous is written, so the group is never left out.
    const auto* linetype = AcDbSymbolTableRecord::cast(vqdb::ObjectAccess::peek(m_linetype));
    filer->writeString(6, linetype ? linetype->name() : L"Continuous");
    filer->writeBool(290, (m_flags & kNoPlot) == 0);
    filer->writeInt16(370, static_cast<std::int16_t>(m_lineWeight));
    return dxfOutKeptItems(filer);
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbLayerTableRecord") != Acad::eOk) return filer->filerStatus();
    // These groups may be absent from the file, so the fields start from their defaults rather
    // than from what the record held before.
    m_lineWeight = AcDb::kLnWtByLwDefault;
    m_indexBesideTrueColor = 0;
    m_otherFlags = 0;
    const Acad::ErrorStatus status = ReadItems(filer, keptItems(), [&](const resbuf& item) {
        switch (item.restype) {
            case 2:
                setNameUnchecked(TextOf(item));
                return true;
            case 70:
                // Splits the flags between two members. A value of 69 is 64 + 4 + 1: frozen and
                // locked are set, hidden is cleared, and 64 goes to m_otherFlags.
                setFlag(kFrozen, (item.resval.rint & 1) != 0);
                setFlag(kLocked, (item.resval.rint & 4) != 0);
                setFlag(kHidden, (item.resval.rint & 128) != 0);
                m_otherFlags = static_cast<std::int16_t>(item.resval.rint & ~kLayerFlagsRead);
                return true;
            // A negative index means the layer is off: -3 gives index 3 with kOff set. The sign is
            // used before the range check, so an index above 255 is ignored but still switches the
            // layer on or off.
            case 62: {
                const int index = item.resval.rint < 0 ? -item.resval.rint : item.resval.rint;
                setFlag(kOff, item.resval.rint < 0);
                if (index > 255) return true;
                m_indexBesideTrueColor = static_cast<std::int16_t>(index);
                // Groups 62 and 420 may come in either order. If the true colour is already there,
                // the index is only remembered; if it comes later, setRGB replaces the colour set
                // here.
                if (!m_color.isByColor()) m_color.setColorIndex(static_cast<std::int16_t>(index));
                return true;
            }
            case 420: {
                // Each cast keeps the low byte of the shifted value: 0xFF8000 gives red 255, green
                // 128 and blue 0.
                const auto rgb = static_cast<std::uint32_t>(item.resval.rlong);
                m_color.setRGB(static_cast<std::uint8_t>(rgb >> 16),
                               static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb));
                return true;
            }
            case 6:
                // The name is turned into an id at once, so the linetype must already be in the
                // database's table when the layer is read. Without a database, a table or a
                // string, m_linetype stays as it was.
                if (AcDbDatabase* db = filer->database()) {
                    const auto* table =
                        AcDbSymbolTable::cast(vqdb::ObjectAccess::peek(db->linetypeTableId()));
                    if (table != nullptr && item.resval.rstring != nullptr)
                        m_linetype = table->findName(item.resval.rstring);
                }
                return true;
            case 290:
                setFlag(kNoPlot, item.resval.rint == 0);
                return true;
            case 370:
                // A value that is no lineweight is kept as read.
                if (!vqdb::IsLineWeight(item.resval.rint)) return false;
                m_lineWeight = static_cast<AcDb::LineWeight>(item.resval.rint);
                return true;
            default:
                return false;
        }
    });
    // The nearest index is what would be written anyway.
    if (!m_color.isByColor() || m_indexBesideTrueColor == m_color.colorIndex())
        m_indexBesideTrueColor = 0;
    return status;
}

// ---- Linetypes ---------------------------------------------------------------------------

Acad::ErrorStatus AcDbLinetypeTableRecord::comments(CString& text) const {
    assertReadEnabled();
    text = m_comments;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const wchar_t* text) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_comments = text ? text : L"";
    return Acad::eOk;
}
double AcDbLinetypeTableRecord::patternLength() const {
    assertReadEnabled();
    return m_patternLength;
}
void AcDbLinetypeTableRecord::setPatternLength(double length) {
    if (writable()) m_patternLength = length;
}
int AcDbLinetypeTableRecord::numDashes() const {
    assertReadEnabled();
    return m_dashes.length();
}
// Keeps the two arrays the same length, so that m_dashElements[i] always belongs to m_dashes[i]. A
// count outside 0 to 12 changes nothing. The count has to be set before the lengths, because
// setDashLengthAt ignores an index at or beyond it.
void AcDbLinetypeTableRecord::setNumDashes(int count) {
    if (!writable() || count < 0 || count > 12) return;
    m_dashes.setLogicalLength(count);
    m_dashElements.resize(static_cast<std::size_t>(count));
}
// An index out of range gives 0.0, which cannot be told from a stored length of zero; numDashes
// gives the valid range.
double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
    assertReadEnabled();
    return index >= 0 && index < m_dashes.length() ? m_dashes[index] : 0.0;
}
void AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    if (writable() && index >= 0 && index < m_dashes.length()) m_dashes[index] = length;
}

// Writes the count once, then all lengths, then the elements of every dash. The elements need no
// count of their own, since there is one set for each dash.
Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeString(m_comments);
    filer->writeDouble(m_patternLength);
    filer->writeInt32(m_dashes.length());
    for (double dash : m_dashes) filer->writeDouble(dash);
    for (const vqdb::GroupItems& elements : m_dashElements) elements.dwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int32_t count = 0;
    filer->readString(m_comments);
    filer->readDouble(&m_patternLength);
    filer->readInt32(&count);
    m_dashes.removeAll();
    // Stops at 12 dashes or at the first read error, so a damaged count cannot make the array grow
    // without limit. The status check comes before each read, so no dash is appended once the
    // filer has failed.
    for (std::int32_t i = 0; i < count && i < 12 && filer->filerStatus() == Acad::eOk; ++i) {
        double dash = 0.0;
        filer->readDouble(&dash);
        m_dashes.append(dash);
    }
    // A count of 13 reads 12 dashes and then marks the filer as failed. That also keeps the loop
    // below from reading elements out of a stream whose position no longer fits.
    if (count < 0 || count > 12) filer->setFilerStatus(Acad::eFilerError);
    // Gives each dash an empty set of elements even when the stream has none, because dxfOutFields
    // indexes this array by dash number.
    m_dashElements.assign(static_cast<std::size_t>(m_dashes.length()), vqdb::GroupItems());
    // Streams before version 3 kept no elements.
    if (filer->streamVersion() >= vqdb::kKeptGroupsStreamVersion) {
        for (vqdb::GroupItems& elements : m_dashElements) {
            if (filer->filerStatus() == Acad::eOk) elements.dwgIn(filer);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    // The flags are written as 0: a 70 from the file is not claimed by dxfInFields, and ReadItems
    // drops it.
    if (dxfOutRecordHead(filer, L"AcDbLinetypeTableRecord", 0) != Acad::eOk)
        return filer->filerStatus();
    filer->writeString(3, m_comments);
    filer->writeInt16(72, 65);
    filer->writeInt16(73, static_cast<std::int16_t>(m_dashes.length()));
    // The length is written as stored, not added up from the dashes; callers who change the dashes
    // set it themselves with setPatternLength.
    filer->writeDouble(40, m_patternLength);
    for (int i = 0; i < m_dashes.length(); ++i) {
        filer->writeDouble(49, m_dashes[i]);
        const vqdb::GroupItems& elements = m_dashElements[static_cast<std::size_t>(i)];
        // Each 49 is followed by a 74. Kept elements that begin with a 74 bring their own; in
        // other cases a 0 is written here, which is the value dxfInFields leaves out when it reads
        // a plain dash.
        if (elements.empty() || elements.code(0) != 74) filer->writeInt16(74, 0);
        elements.dxfOut(filer);
    }
    return dxfOutKeptItems(filer);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbLinetypeTableRecord") != Acad::eOk)
        return filer->filerStatus();
    // Both arrays are emptied together, and each 49 then adds one entry to both, so they stay in
    // step.
    m_dashes.removeAll();
    m_dashElements.clear();
    // Whether the last dash read was kept (a linetype holds 12 at most): its elements are
    // kept with it.
    bool dashKept = false;
    return ReadItems(filer, keptItems(), [&](const resbuf& item) {
        switch (item.restype) {
            case 2:
                setNameUnchecked(TextOf(item));
                return true;
            case 3:
                m_comments = TextOf(item);
                return true;
            case 40:
                m_patternLength = item.resval.rreal;
                return true;
            case 49:
                // From the thirteenth dash on, the length is dropped and dashKept turns false, so
                // the elements that follow are dropped too and are not attached to the twelfth
                // dash.
                dashKept = m_dashes.length() < 12;
                if (dashKept) {
                    m_dashes.append(item.resval.rreal);
                    m_dashElements.emplace_back();
                }
                return true;
            // The elements of a dash; none belong before the first.
            case 9:
            case 44:
            case 45:
            case 46:
            case 50:
            case 74:
            case 75:
            case 340:
                // This also guards back() below: dashKept is true only after a dash was added, so
                // the array is not empty then.
                if (!dashKept) return true;
                // The type of a plain dash is written anew.
                if (item.restype == 74 && item.resval.rint == 0 && m_dashElements.back().empty())
                    return true;
                // If the element cannot be stored, the false makes ReadItems try the record's own
                // kept items, and it reports an error if those refuse it as well.
                return m_dashElements.back().append(item, filer->pointAxes());
            // Written anew: the alignment and the dash count.
            case 72:
            case 73:
                return true;
            default:
                return false;
        }
    });
}

// ---- Text styles -------------------------------------------------------------------------

double AcDbTextStyleTableRecord::textSize() const {
    assertReadEnabled();
    return m_textSize;
}
// A size of 0 is allowed and means that the height is not fixed. The negated test also refuses
// NaN, which `size < 0.0` would let through.
Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (!(size >= 0.0)) return Acad::eInvalidInput;
    m_textSize = size;
    return Acad::eOk;
}
double AcDbTextStyleTableRecord::xScale() const {
    assertReadEnabled();
    return m_xScale;
}
// Unlike the text size, the scale must be above 0; written this way the test refuses NaN too.
Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
    if (!writable()) return Acad::eNotOpenForWrite;
    if (!(scale > 0.0)) return Acad::eInvalidInput;
    m_xScale = scale;
    return Acad::eOk;
}
double AcDbTextStyleTableRecord::obliquingAngle() const {
    assertReadEnabled();
    return m_obliquing;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_obliquing = angle;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::fileName(CString& name) const {
    assertReadEnabled();
    name = m_fileName;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const wchar_t* name) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_fileName = name ? name : L"";
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::bigFontFileName(CString& name) const {
    assertReadEnabled();
    name = m_bigFontFileName;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(const wchar_t* name) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_bigFontFileName = name ? name : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeDouble(m_textSize);
    filer->writeDouble(m_xScale);
    filer->writeDouble(m_obliquing);
    filer->writeString(m_fileName);
    filer->writeString(m_bigFontFileName);
    filer->writeInt16(m_flags);
    // The optional height is stored as a flag and a number. The number is written even when there
    // is none, as 0.0, so the layout does not depend on the flag.
    filer->writeBool(m_lastHeight.has_value());
    filer->writeDouble(m_lastHeight.value_or(0.0));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->readDouble(&m_textSize);
    filer->readDouble(&m_xScale);
    filer->readDouble(&m_obliquing);
    filer->readString(m_fileName);
    filer->readString(m_bigFontFileName);
    // Cleared before the version check, so a style from an older stream has no flags and no last
    // height, whatever the record held before.
    m_flags = 0;
    m_lastHeight.reset();
    // Streams before version 3 end the style's fields here.
    if (filer->streamVersion() >= vqdb::kKeptGroupsStreamVersion) {
        bool hasLastHeight = false;
        double lastHeight = 0.0;
        filer->readInt16(&m_flags);
        // Both values are read in any case to keep the stream position right; the flag only
        // decides whether the number is used.
        filer->readBool(&hasLastHeight);
        filer->readDouble(&lastHeight);
        if (hasLastHeight) m_lastHeight = lastHeight;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (dxfOutRecordHead(filer, L"AcDbTextStyleTableRecord", m_flags) != Acad::eOk)
        return filer->filerStatus();
    filer->writeDouble(40, m_textSize);
    filer->writeDouble(41, m_xScale);
    filer->writeDouble(50, m_obliquing);
    // A remembered height wins. Without one, a style of size 3 writes 3, and a style of size 0
    // writes 2.5.
    filer->writeDouble(42, m_lastHeight.value_or(LastHeightOfSize(m_textSize)));
    filer->writeString(3, m_fileName);
    filer->writeString(4, m_bigFontFileName);
    return dxfOutKeptItems(filer);
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbTextStyleTableRecord") != Acad::eOk)
        return filer->filerStatus();
    // Neither group has to be in the file, so both members start from nothing instead of keeping
    // earlier values.
    m_flags = 0;
    m_lastHeight.reset();
    const Acad::ErrorStatus status = ReadItems(filer, keptItems(), [&](const resbuf& item) {
        switch (item.restype) {
            case 2:
                setNameUnchecked(TextOf(item));
                return true;
            case 40:
                // A negative size, or a scale of 0 or below in the next case, is ignored and the
                // member keeps its value. The item still counts as taken, so the bad number is not
                // written back from the kept items.
                if (item.resval.rreal >= 0.0) m_textSize = item.resval.rreal;
                return true;
            case 41:
                if (item.resval.rreal > 0.0) m_xScale = item.resval.rreal;
                return true;
            case 50:
                m_obliquing = item.resval.rreal;
                return true;
            case 3:
                m_fileName = TextOf(item);
                return true;
            case 4:
                m_bigFontFileName = TextOf(item);
                return true;
            // All bits are stored as read, since the style has no states of its own among them,
            // and the record head gets them back unchanged.
            case 70:
                m_flags = item.resval.rint;
                return true;
            case 42:
                m_lastHeight = item.resval.rreal;
                return true;
            default:
                return false;
        }
    });
    // The one the text size gives is what would be written anyway.
    if (m_lastHeight == LastHeightOfSize(m_textSize)) m_lastHeight.reset();
    return status;
}

// ---- Registered application names --------------------------------------------------------

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (dxfOutRecordHead(filer, L"AcDbRegAppTableRecord", 0) != Acad::eOk)
        return filer->filerStatus();
    return dxfOutKeptItems(filer);
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbRegAppTableRecord") != Acad::eOk) return filer->filerStatus();
    return ReadItems(filer, keptItems(), [&](const resbuf& item) {
        // Only the name is claimed. Other items fall through to the kept ones, except 70, which
        // ReadItems drops and dxfOutFields writes as 0.
        if (item.restype != 2) return false;
        setNameUnchecked(TextOf(item));
        return true;
    });
}

// ---- Views -------------------------------------------------------------------------------

AcGePoint2d AcDbAbstractViewTableRecord::centerPoint() const {
    assertReadEnabled();
    return m_center;
}
void AcDbAbstractViewTableRecord::setCenterPoint(const AcGePoint2d& center) {
    if (writable()) m_center = center;
}
double AcDbAbstractViewTableRecord::height() const {
    assertReadEnabled();
    return m_height;
}
void AcDbAbstractViewTableRecord::setHeight(double height) {
    if (writable()) m_height = height;
}
double AcDbAbstractViewTableRecord::width() const {
    assertReadEnabled();
    return m_width;
}
void AcDbAbstractViewTableRecord::setWidth(double width) {
    if (writable()) m_width = width;
}
AcGePoint3d AcDbAbstractViewTableRecord::target() const {
    assertReadEnabled();
    return m_target;
}
void AcDbAbstractViewTableRecord::setTarget(const AcGePoint3d& target) {
    if (writable()) m_target = target;
}
AcGeVector3d AcDbAbstractViewTableRecord::viewDirection() const {
    assertReadEnabled();
    return m_direction;
}
void AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
    if (writable()) m_direction = direction;
}
// The vector points from the target towards the viewer: the top view is (0, 0, 1), seen from
// above, and the front view is (0, -1, 0), seen from negative y.
Acad::ErrorStatus AcDbAbstractViewTableRecord::setViewDirection(AcDb::OrthographicView view) {
    if (!writable()) return Acad::eNotOpenForWrite;
    switch (view) {
        case AcDb::kTopView:
            m_direction = AcGeVector3d(0, 0, 1);
            break;
        case AcDb::kBottomView:
            m_direction = AcGeVector3d(0, 0, -1);
            break;
        case AcDb::kFrontView:
            m_direction = AcGeVector3d(0, -1, 0);
            break;
        case AcDb::kBackView:
            m_direction = AcGeVector3d(0, 1, 0);
            break;
        case AcDb::kLeftView:
            m_direction = AcGeVector3d(-1, 0, 0);
            break;
        case AcDb::kRightView:
            m_direction = AcGeVector3d(1, 0, 0);
            break;
        default:
            // Returns before anything is changed, so an unsupported view leaves both direction and
            // twist as they were.
            return Acad::eInvalidInput;
    }
    // A standard view stands upright, so a twist left from an earlier view is removed along with
    // the old direction.
    m_twist = 0.0;
    return Acad::eOk;
}
double AcDbAbstractViewTableRecord::viewTwist() const {
    assertReadEnabled();
    return m_twist;
}
void AcDbAbstractViewTableRecord::setViewTwist(double angle) {
    if (writable()) m_twist = angle;
}
double AcDbAbstractViewTableRecord::lensLength() const {
    assertReadEnabled();
    return m_lensLength;
}
void AcDbAbstractViewTableRecord::setLensLength(double length) {
    if (writable()) m_lensLength = length;
}
AcDbObjectId AcDbAbstractViewTableRecord::visualStyle() const {
    assertReadEnabled();
    return m_visualStyle;
}
Acad::ErrorStatus AcDbAbstractViewTableRecord::setVisualStyle(AcDbObjectId styleId) {
    if (!writable()) return Acad::eNotOpenForWrite;
    m_visualStyle = styleId;
    return Acad::eOk;
}

// The viewport and view records call this first and add their own fields after it, so a change in
// the order or number of fields here shifts both layouts. dwgInFields must follow in the same
// order.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbSymbolTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writePoint2d(m_center);
    filer->writeDouble(m_height);
    filer->writeDouble(m_width);
    filer->writePoint3d(m_target);
    filer->writeVector3d(m_direction);
    filer->writeDouble(m_twist);
    filer->writeDouble(m_lensLength);
    filer->writeHardPointerId(m_visualStyle);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAbstractViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbSymbolTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->readPoint2d(&m_center);
    filer->readDouble(&m_height);
    filer->readDouble(&m_width);
    filer->readPoint3d(&m_target);
    filer->readVector3d(&m_direction);
    filer->readDouble(&m_twist);
    filer->readDouble(&m_lensLength);
    filer->readHardPointerId(&m_visualStyle);
    return filer->filerStatus();
}

// VPORT and VIEW share these items but not their codes: a VPORT writes 12 centre, 16
// direction, 17 target, 40 height, 41 aspect ratio, 42 lens, 51 twist; a VIEW writes 10
// centre, 11 direction, 12 target, 40 height, 41 width, 42 lens, 50 twist. Both: 348 style.
Acad::ErrorStatus AcDbAbstractViewTableRecord::dxfOutViewItems(AcDbDxfFiler* filer,
                                                               bool viewport) const {
    // Code 12 is the centre in a VPORT but the target in a VIEW, so the two branches cannot be
    // merged. dxfInViewItem takes the same flag and must agree with this table.
    if (viewport) {
        filer->writePoint2d(12, m_center);
        filer->writeVector3d(16, m_direction);
        filer->writePoint3d(17, m_target);
        filer->writeDouble(40, m_height);
        // A VPORT stores width as a ratio to height: width 20 and height 10 give 2. A height of
        // zero writes 1 to avoid the division.
        filer->writeDouble(41, m_height != 0.0 ? m_width / m_height : 1.0);
        filer->writeDouble(42, m_lensLength);
        filer->writeDouble(51, m_twist);
    } else {
        filer->writeDouble(40, m_height);
        filer->writePoint2d(10, m_center);
        filer->writeDouble(41, m_width);
        filer->writeVector3d(11, m_direction);
        filer->writePoint3d(12, m_target);
        filer->writeDouble(42, m_lensLength);
        filer->writeDouble(50, m_twist);
    }
    // The style is optional in both kinds, so a null id writes no group at all.
    if (!m_visualStyle.isNull()) filer->writeObjectId(348, m_visualStyle);
    return filer->filerStatus();
}

// Handles one item and returns whether it was used. Codes with the same meaning in both kinds come
// first; the rest are then looked up by kind. A false lets the caller try its own codes before the
// item is kept as read.
bool AcDbAbstractViewTableRecord::dxfInViewItem(const resbuf& item, bool viewport) {
    switch (item.restype) {
        case 2:
            setNameUnchecked(TextOf(item));
            return true;
        case 40:
            m_height = item.resval.rreal;
            // A VPORT's width comes as a ratio that may precede its height.
            return true;
        case 41:
            // For a VPORT the result depends on the height held at this moment, with 1 standing in
            // for a height of zero. AcDbViewportTableRecord::dxfInFields therefore holds the ratio
            // back until the height is known. For a VIEW the value is the width itself.
            m_width = viewport ? item.resval.rreal * (m_height != 0.0 ? m_height : 1.0)
                               : item.resval.rreal;
            return true;
        case 42:
            m_lensLength = item.resval.rreal;
            return true;
        case 348:
            m_visualStyle = IdOf(item);
            return true;
        default:
            break;
    }
    if (viewport) {
        switch (item.restype) {
            case 12:
                m_center = Point2dOf(item);
                return true;
            case 16: {
                // The item holds its coordinates as a point, so they are moved into a vector one
                // by one.
                const AcGePoint3d p = Point3dOf(item);
                m_direction = AcGeVector3d(p.x, p.y, p.z);
                return true;
            }
            case 17:
                m_target = Point3dOf(item);
                return true;
            case 51:
                m_twist = item.resval.rreal;
                return true;
            default:
                return false;
        }
    }
    switch (item.restype) {
        case 10:
            m_center = Point2dOf(item);
            return true;
        case 11: {
            const AcGePoint3d p = Point3dOf(item);
            m_direction = AcGeVector3d(p.x, p.y, p.z);
            return true;
        }
        case 12:
            m_target = Point3dOf(item);
            return true;
        case 50:
            m_twist = item.resval.rreal;
            return true;
        default:
            return false;
    }
}

// Viewport corners are fractions of the display area, so (1, 1) is its upper right corner.
AcDbViewportTableRecord::AcDbViewportTableRecord() : m_upperRight(1.0, 1.0) {}

AcGePoint2d AcDbViewportTableRecord::lowerLeftCorner() const {
    assertReadEnabled();
    return m_lowerLeft;
}
void AcDbViewportTableRecord::setLowerLeftCorner(const AcGePoint2d& corner) {
    if (writable()) m_lowerLeft = corner;
}
AcGePoint2d AcDbViewportTableRecord::upperRightCorner() const {
    assertReadEnabled();
    return m_upperRight;
}
void AcDbViewportTableRecord::setUpperRightCorner(const AcGePoint2d& corner) {
    if (writable()) m_upperRight = corner;
}
bool AcDbViewportTableRecord::gridEnabled() const {
    assertReadEnabled();
    return m_grid;
}
void AcDbViewportTableRecord::setGridEnabled(bool enabled) {
    if (writable()) m_grid = enabled;
}

// The corners and the grid switch follow the fields of the shared view record, and dwgInFields
// reads them back in the same order.
Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbAbstractViewTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writePoint2d(m_lowerLeft);
    filer->writePoint2d(m_upperRight);
    filer->writeBool(m_grid);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbAbstractViewTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->readPoint2d(&m_lowerLeft);
    filer->readPoint2d(&m_upperRight);
    filer->readBool(&m_grid);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    if (dxfOutRecordHead(filer, L"AcDbViewportTableRecord", 0) != Acad::eOk)
        return filer->filerStatus();
    // In a VPORT, 10 and 11 are the corners of the viewport on the display; the centre and the
    // direction use 12 and 16 instead.
    filer->writePoint2d(10, m_lowerLeft);
    filer->writePoint2d(11, m_upperRight);
    dxfOutViewItems(filer, true);
    filer->writeInt16(76, m_grid ? 1 : 0);
    return dxfOutKeptItems(filer);
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbViewportTableRecord") != Acad::eOk)
        return filer->filerStatus();
    // A negative value marks that no ratio has been read, as a real ratio is above zero.
    double aspect = -1.0;
    const Acad::ErrorStatus status = ReadItems(filer, keptItems(), [&](const resbuf& item) {
        // Must come before dxfInViewItem, which would claim 41 and multiply it by whatever height
        // the record holds so far.
        if (item.restype == 41) {
            aspect = item.resval.rreal;
            return true;
        }
        // With the viewport flag set, the shared handler does not claim 10, 11 or 76, so these
        // reach the switch below.
        if (dxfInViewItem(item, true)) return true;
        switch (item.restype) {
            case 10:
                m_lowerLeft = Point2dOf(item);
                return true;
            case 11:
                m_upperRight = Point2dOf(item);
                return true;
            case 76:
                m_grid = item.resval.rint != 0;
                return true;
            default:
                return false;
        }
    });
    // All items have been read, so the height is final. The ratio is packed into an item again and
    // sent through the shared code: 41 = 2 followed by 40 = 10 gives a width of 20. With no ratio,
    // or one not above zero, the width stays as it was.
    if (aspect > 0.0) {
        resbuf ratio;
        ratio.rbnext = nullptr;
        ratio.restype = 41;
        ratio.resval.rreal = aspect;
        dxfInViewItem(ratio, true);
    }
    return status;
}

bool AcDbViewTableRecord::isPaperspaceView() const {
    assertReadEnabled();
    return m_paperSpace;
}
void AcDbViewTableRecord::setIsPaperspaceView(bool paperSpace) {
    if (writable()) m_paperSpace = paperSpace;
}

// The paper space switch follows the shared view fields as the last value, and dwgInFields expects
// it there.
Acad::ErrorStatus AcDbViewTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbAbstractViewTableRecord::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeBool(m_paperSpace);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbAbstractViewTableRecord::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->readBool(&m_paperSpace);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    // Paper space has no group of its own in DXF; it is bit 1 of the flags that go out with the
    // record head.
    if (dxfOutRecordHead(filer, L"AcDbViewTableRecord", m_paperSpace ? 1 : 0) != Acad::eOk)
        return filer->filerStatus();
    if (dxfOutViewItems(filer, false) != Acad::eOk) return filer->filerStatus();
    return dxfOutKeptItems(filer);
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    if (dxfInRecordHead(filer, L"AcDbViewTableRecord") != Acad::eOk) return filer->filerStatus();
    return ReadItems(filer, keptItems(), [&](const resbuf& item) {
        // No ratio has to be held back here, because 41 in a VIEW is the width itself and does not
        // depend on the height.
        if (dxfInViewItem(item, false)) return true;
        // The shared handler leaves 70 alone, so it arrives here. Only bit 1 is taken from it: a
        // value of 65 sets paper space, and the record is written back with 1.
        if (item.restype != 70) return false;
        m_paperSpace = (item.resval.rint & 1) != 0;
        return true;
    });
}
