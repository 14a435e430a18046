/*
 * Places marker entities in the drawing and remembers them by object id, so an access opens the
 * marker, works on it and closes it again. AddVertex fills the list, and the other methods address
 * it by zero-based position, which stays valid because RemoveVertex leaves the id in place.
 * Copying a manager copies the ids and not the entities: both then refer to the same markers, and
 * the reserve flag of each decides whether its destructor erases them.
 */
#include "display/CVertexManager.h"

#include "display/CVqDbVertex.h"
#include "host/db/core/AcDbObject.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/VqFunEnt.h"

namespace {

constexpr const wchar_t* kMarkerLayer = L"tempLayerName";
constexpr int kIdGrowth = 8;

// Opens a marker of the list (erased markers are not opened); null when it does not open.
CVqDbVertex* OpenMarker(AcDbObjectId id, AcDb::OpenMode mode) {
    // Whoever gets a marker from here must close it, or later attempts to open it for write fail.
    CVqDbVertex* marker = nullptr;
    return acdbOpenObject(marker, id, mode, false) == Acad::eOk ? marker : nullptr;
}

}  // namespace

CVertexManager::CVertexManager() : m_ids(0, kIdGrowth), m_reserve(0) {}

CVertexManager::CVertexManager(const CVertexManager& other) = default;

CVertexManager& CVertexManager::operator=(const CVertexManager& other) = default;

CVertexManager::~CVertexManager() {
    if (m_reserve != 0) return;
    for (int i = 0; i < m_ids.length(); ++i) {
        // RemoveVertex leaves ids in the list, so an entry may name a marker that is already
        // erased.
        if (VqFun::ent::IsObjectValid(m_ids[i])) VqFun::ent::Erase(m_ids[i], true);
    }
}

int CVertexManager::AddVertex(const AcGePoint3d& point, double radius) {
    auto* marker = new CVqDbVertex(point, radius);
    marker->setLayer(kMarkerLayer, true, false);  // without that layer it keeps the default
    AcDbObjectId id;
    const int appended = CGUtilDb::append(marker, id);
    // Once appended, the marker belongs to the database and must be closed, not deleted. One that
    // was not appended still belongs to this method, and its id is not listed.
    if (appended) {
        m_ids.append(id);
        marker->close();
    } else {
        delete marker;
    }
    return appended;
}

int CVertexManager::GetNum() const { return m_ids.length(); }

AcGePoint3d CVertexManager::GetVertex(int index) const {
    if (!holds(index)) return AcGePoint3d::kOrigin;
    CVqDbVertex* marker = OpenMarker(m_ids[index], AcDb::kForRead);
    if (marker == nullptr) return AcGePoint3d::kOrigin;
    const AcGePoint3d centre = marker->GetCent();
    marker->close();
    return centre;
}

// On an empty list the index is -1, which holds() rejects, so the result is the origin.
AcGePoint3d CVertexManager::GetVertexLast() const { return GetVertex(m_ids.length() - 1); }

void CVertexManager::MoveVertex(int index, const AcGePoint3d& point) {
    if (!holds(index)) return;
    CVqDbVertex* marker = OpenMarker(m_ids[index], AcDb::kForWrite);
    if (marker == nullptr) return;
    marker->SetCent(point);
    marker->close();
}

void CVertexManager::HideVertex(int index) { setVisibility(index, false); }

void CVertexManager::ShowVertex(int index) { setVisibility(index, true); }

void CVertexManager::setVisibility(int index, bool visible) {
    if (!holds(index)) return;
    CVqDbVertex* marker = OpenMarker(m_ids[index], AcDb::kForWrite);
    if (marker == nullptr) return;
    marker->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible, true);
    marker->close();
}

int CVertexManager::RemoveVertex(int index) {
    if (!holds(index)) return RTERROR;
    VqFun::ent::Erase(m_ids[index], true);
    return RTNORM;
}

void CVertexManager::SetReserve(int reserve) { m_reserve = reserve; }
