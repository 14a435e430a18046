/*
 * Implements a custom drawing entity: its run-time class, its graphics and its DWG and DXF filing.
 * rxInit registers the class, whose descriptor is cached for the whole file and served by desc(),
 * isA() and cast(). A marker's state is a tag, a centre and a radius; both file formats write them
 * in this order after the base class data, so reader and writer must be changed together. The
 * accessors assert the open mode, so the object has to be open for read or write accordingly.
 */
#include "display/CVqDbVertex.h"

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/entities/AcDbProxyEntity.h"
#include "host/ed/CommandLine.h"
#include "host/gi/AcGiCommonDraw.h"
#include "host/rx/AcRxDictionary.h"
#include "host/rx/HostAbort.h"

namespace {

constexpr const wchar_t* kClassName = L"CVqDbVertex";
constexpr const wchar_t* kTag = L"VQDBVERTEX";
constexpr int kDwgVersion = 29;
constexpr int kMaintenanceVersion = 63;
constexpr const wchar_t* kAppName = L"VQCommon";

// DXF group codes of the marker's own items.
constexpr int kSubclassCode = 100;
constexpr int kCentreCode = 10;
constexpr int kRadiusCode = 40;

constexpr short kMarkerColour = 3;
constexpr short kByLayerColour = 256;

AcRxClass* g_descriptor = nullptr;

// The class descriptor calls this to create a marker that the filing functions then fill, which is
// why a default constructor is needed.
AcRxObject* MakeVertex() { return new CVqDbVertex(); }

// Reads the next item; when it is not `code`, pushes it back and records the error.
bool ReadExpected(AcDbDxfFiler* filer, int code, resbuf& item) {
    if (filer->readItem(&item) == Acad::eOk && item.restype == code) return true;
    filer->pushBackItem();
    // dxfInFields returns filerStatus() after a failed read, so the error set here is what its
    // caller sees.
    filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", code);
    return false;
}

}  // namespace

AcRxClass* CVqDbVertex::desc() {
    // While the class is not registered the lookup gives null, and the next call tries again.
    if (g_descriptor == nullptr) {
        g_descriptor = static_cast<AcRxClass*>(acrxClassDictionary->at(kClassName));
    }
    return g_descriptor;
}

CVqDbVertex* CVqDbVertex::cast(const AcRxObject* object) {
    if (object == nullptr || !object->isKindOf(desc())) return nullptr;
    // The isKindOf test is what makes this static_cast valid, also for derived classes.
    return static_cast<CVqDbVertex*>(const_cast<AcRxObject*>(object));
}

AcRxClass* CVqDbVertex::isA() const { return desc(); }

void CVqDbVertex::rxInit() { registerClass(nullptr); }

void CVqDbVertex::rxInit(AppNameChangeFuncPtr appNameChange) { registerClass(appNameChange); }

// A repeated call returns early when the cached descriptor is the one in the dictionary. If either
// of the two is missing, a new class is created and replaces the cached descriptor.
void CVqDbVertex::registerClass(AppNameChangeFuncPtr appNameChange) {
    AcRxObject* filed = acrxClassDictionary->at(kClassName);
    if (g_descriptor != nullptr && filed != nullptr) {
        if (filed != g_descriptor) acrx_abort(L"Class mismatch");
        return;
    }
    g_descriptor =
        newAcRxClass(kClassName, L"AcDbEntity", kDwgVersion, kMaintenanceVersion,
                     AcDbProxyEntity::kEraseAllowed, &MakeVertex, kTag, kAppName, appNameChange);
}

CVqDbVertex::CVqDbVertex() : CVqDbVertex(AcGePoint3d::kOrigin, kDefaultRadius) {}

CVqDbVertex::CVqDbVertex(const AcGePoint3d& centre, double radius)
    : m_tag(kTag), m_radius(radius), m_centre(centre) {}

CVqDbVertex::~CVqDbVertex() = default;

void CVqDbVertex::SetCent(const AcGePoint3d& centre) {
    // This has to come before the change, because it also records the old state for undo.
    assertWriteEnabled();
    m_centre = centre;
}

AcGePoint3d CVqDbVertex::GetCent() const {
    assertReadEnabled();
    return m_centre;
}

void CVqDbVertex::SetRadius(double radius) {
    assertWriteEnabled();
    m_radius = radius;
}

double CVqDbVertex::GetRadius() const {
    assertReadEnabled();
    return m_radius;
}

bool CVqDbVertex::subWorldDraw(AcGiWorldDraw* draw) {
    const double r = m_radius;
    const double cx = m_centre.x, cy = m_centre.y, cz = m_centre.z;
    draw->subEntityTraits().setFillType(kAcGiFillNever);
    draw->subEntityTraits().setColor(kMarkerColour);
    // The fifth point repeats the first to close the outline. With centre (1000, 500) and radius
    // 200 the corners run from 800 to 1200 in x and from 300 to 700 in y, so the circle touches
    // all four sides.
    const AcGePoint3d square[5] = {{cx - r, cy - r, cz},
                                   {cx - r, cy + r, cz},
                                   {cx + r, cy + r, cz},
                                   {cx + r, cy - r, cz},
                                   {cx - r, cy - r, cz}};
    draw->geometry().polyline(5, square, nullptr, -1);
    draw->geometry().circle(m_centre, r, AcGeVector3d::kZAxis);
    draw->subEntityTraits().setColor(kByLayerColour);
    // True tells the host that the graphics are complete and no drawing per viewport is needed.
    return true;
}

Acad::ErrorStatus CVqDbVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    AcDbEntity::dwgOutFields(filer);
    filer->writeItem(m_tag.GetString());
    filer->writeItem(m_centre);
    filer->writeItem(m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus CVqDbVertex::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    AcDbEntity::dwgInFields(filer);
    wchar_t* tag = nullptr;
    // The string has to be read although it is not used, since the centre follows it in the file.
    // The filer allocates it, so it is released here.
    filer->readItem(&tag);  // the marker keeps the tag of its constructor
    acutDelString(tag);
    filer->readItem(&m_centre);
    filer->readItem(&m_radius);
    return filer->filerStatus();
}

Acad::ErrorStatus CVqDbVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    AcDbEntity::dxfOutFields(filer);
    filer->writeItem(kSubclassCode, m_tag.GetString());
    filer->writeItem(kCentreCode, m_centre, AcDbDxfFiler::kDfltPrec);
    filer->writeItem(kRadiusCode, m_radius, AcDbDxfFiler::kDfltPrec);
    return filer->filerStatus();
}

// Reads in the order dxfOutFields writes: base data, subclass marker, centre, radius. It stops at
// the first item that does not fit; if that is the radius, the new centre is already set and the
// old radius stays.
Acad::ErrorStatus CVqDbVertex::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus base = AcDbEntity::dxfInFields(filer);
    if (base != Acad::eOk) {
        acutPrintf(L"\nError in DXFIN ");
        return base;
    }
    if (!filer->atSubclassData(kTag)) {
        acutPrintf(L"\nBad DXFIN pAxisXML_Arc marker ");
        return Acad::eBadDxfSequence;
    }
    resbuf item;
    if (!ReadExpected(filer, kCentreCode, item)) return filer->filerStatus();
    m_centre.x = item.resval.rpoint[0];  // the height keeps the marker's own value
    m_centre.y = item.resval.rpoint[1];
    if (!ReadExpected(filer, kRadiusCode, item)) return filer->filerStatus();
    m_radius = item.resval.rreal;
    return filer->filerStatus();
}

void CVqDbVertex::saveAs(AcGiWorldDraw* draw, AcDb::SaveType saveType) {
    AcDbEntity::saveAs(draw, saveType);
}
