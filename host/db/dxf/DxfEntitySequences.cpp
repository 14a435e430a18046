/*
 * Carries vertices and attributes between a DXF stream and the polyline or block reference they
 * belong to. On reading, the class of the head entity picks a loop that takes objects while they
 * are of the expected kind and stops after SEQEND or in front of another kind. Vertices become
 * objects of the polyline, while attributes stay a list of groups. On writing, the same three
 * classes are told apart again, and each follower gets a new handle and the head as its owner. A
 * fault in a follower is reported through FollowerFault, a fault of the stream by the false result
 * alone.
 */
#include "host/db/dxf/DxfEntitySequences.h"

#include <memory>

#include "host/db/dxf/DxfItemFiler.h"
#include "host/db/dxf/DxfItems.h"
#include "host/db/dxf/DxfRelease12.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/rx/AcRxClass.h"

namespace vqdb {

namespace {

// Bits of a POLYLINE's group 70. PolylineClassOf tests the mesh bits first, so 24 (16 + 8) counts
// as a mesh, not as a 3D polyline.
constexpr std::int16_t k3dPolylineFlag = 8;
constexpr std::int16_t kMeshFlags = 16 | 64;

// Writes an owned entity's groups into the file's writer with its owner (the first 330
// outside the 102 brackets) made the entity it follows.
class FollowerFiler : public AcDbDxfFiler {
  public:
    FollowerFiler(DxfTextWriter& out, AcDbObjectId owner) : m_out(out), m_owner(owner) {}

    Acad::ErrorStatus readResBuf(resbuf*) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus writeResBuf(const resbuf& item, int precision = kDfltPrec) override {
        // A text that starts with "{" opens a bracket and another 102 closes it. A 330 in between
        // names a reactor, not the owner, and must pass unchanged.
        if (item.restype == 102 && item.resval.rstring != nullptr)
            m_inBrackets = *item.resval.rstring == L'{';
        // Only the first such 330 is the owner; a later one belongs to the entity's own data and
        // goes through as it is.
        if (item.restype == 330 && !m_inBrackets && !m_ownerWritten) {
            m_ownerWritten = true;
            return m_out.writeObjectId(330, m_owner);
        }
        return m_out.writeResBuf(item, precision);
    }
    Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int prec) override {
        return m_out.writePoint2d(code, value, prec);
    }
    Acad::ErrorStatus filerStatus() const override { return m_out.filerStatus(); }
    void pushBackItem() override {}
    bool atEOF() override { return true; }

  private:
    DxfTextWriter& m_out;
    AcDbObjectId m_owner;
    bool m_inBrackets = false;
    bool m_ownerWritten = false;
};

void BeginFollower(const wchar_t* kind, AcDbObjectId owner, DxfTextWriter& out,
                   const std::function<AcDbHandle()>& newHandle) {
    out.writeString(0, kind);
    out.writeAcDbHandle(5, newHandle());
    out.writeObjectId(330, owner);
}

template <class Polyline>
void WriteVertices(const Polyline& polyline, AcDbObjectId owner, DxfTextWriter& out,
                   const std::function<AcDbHandle()>& newHandle) {
    for (std::size_t i = 0; i < polyline.numVerts(); ++i) {
        out.writeString(0, L"VERTEX");
        out.writeAcDbHandle(5, newHandle());
        // A new filer for each vertex, because the owner is replaced once per filer. The owner
        // needs replacing: ReadVertices leaves its vertices with a null one.
        FollowerFiler filer(out, owner);
        polyline.vertexAt(i)->dxfOut(&filer);
    }
}

enum class Next { kFault, kFollower, kEnd };

// Takes the next object when it follows (a SEQEND is taken too, and ends the run).
Next NextFollower(DxfObjectSource& source, const wchar_t* followerKind, std::wstring& kind,
                  std::vector<DxfItem>& items) {
    if (!source.peekKind(kind)) return Next::kFault;
    // Peeking leaves a foreign object in the source, so that whoever reads the next object still
    // gets it.
    if (kind != followerKind && kind != L"SEQEND") return Next::kEnd;
    if (!source.nextObject(kind, items)) return Next::kFault;
    return kind == followerKind ? Next::kFollower : Next::kEnd;
}

bool Refuse(FollowerFault& fault, const std::wstring& kind, Acad::ErrorStatus status,
            const DxfItemFiler& filer) {
    // The filer's own message is preferred; the plain text of the status stands in when that is
    // blank. The result is always false, so a caller can return it directly.
    fault.status = status;
    fault.kind = kind;
    fault.reason = filer.errorMessage();
    fault.reason.Trim();
    if (fault.reason.IsEmpty()) fault.reason = acadErrorStatusText(status);
    fault.line = filer.line();
    return false;
}

template <class Polyline, class Vertex>
bool ReadVertices(Polyline& polyline, DxfObjectSource& source, AcDbDatabase* database,
                  FollowerFault& fault) {
    std::wstring kind;
    std::vector<DxfItem> items;
    Next next;
    while ((next = NextFollower(source, L"VERTEX", kind, items)) == Next::kFollower) {
        if (!HasMarkers(items)) AddRelease12Markers(kind, items);
        auto vertex = std::make_unique<Vertex>();
        // The filer refers to `items` without copying, so the list must stay untouched until dxfIn
        // and Refuse are done with it.
        DxfItemFiler filer(items, database);
        const Acad::ErrorStatus status = vertex->dxfIn(&filer);
        if (status != Acad::eOk) return Refuse(fault, kind, status, filer);
        // The polyline holds its vertices; they name no owner of their own.
        vertex->setOwnerId(AcDbObjectId::kNull);
        polyline.appendVertex(vertex.release());
    }
    // After a fault of the file this gives false with `fault` untouched; its status then tells the
    // two failures apart.
    return next == Next::kEnd;
}

// An attribute is kept as its groups after the handle and owner, which the writer gives
// anew; a release-12 attribute gets its subclass markers first.
bool ReadAttributes(AcDbBlockReference& reference, DxfObjectSource& source, FollowerFault& fault) {
    std::wstring kind;
    std::vector<DxfItem> items;
    Next next;
    while ((next = NextFollower(source, L"ATTRIB", kind, items)) == Next::kFollower) {
        if (!HasMarkers(items)) AddRelease12Markers(kind, items);
        GroupItems kept;
        // Skipping the opening groups drops the old handle, owner and reactors.
        // AddRelease12Markers keeps them in front, so this works for its result too.
        for (std::size_t i = ObjectGroupsEnd(items); i < items.size(); ++i) {
            if (kept.append(items[i].value, items[i].axes)) continue;
            fault.status = Acad::eInvalidDxfCode;
            fault.kind = kind;
            fault.reason.Format(L"group code %d cannot be kept", items[i].value.restype);
            fault.line = items[i].line;
            return false;
        }
        reference.appendAttributeItems(std::move(kept));
    }
    return next == Next::kEnd;
}

}  // namespace

AcRxClass* PolylineClassOf(const std::vector<DxfItem>& items) {
    const DxfItem* flagItem = FindItem(items, 70);
    // Without a group 70 the flags are 0, which means 2D. A value of 9 (8 + 1) gives the 3D class.
    const int flags = flagItem != nullptr ? flagItem->value.resval.rint : 0;
    if ((flags & kMeshFlags) != 0) return nullptr;
    return (flags & k3dPolylineFlag) != 0 ? AcDb3dPolyline::desc() : AcDb2dPolyline::desc();
}

bool ReadDxfFollowers(AcDbEntity& head, DxfObjectSource& source, AcDbDatabase* database,
                      FollowerFault& fault) {
    if (auto* polyline = AcDb2dPolyline::cast(&head))
        return ReadVertices<AcDb2dPolyline, AcDb2dVertex>(*polyline, source, database, fault);
    if (auto* polyline = AcDb3dPolyline::cast(&head))
        return ReadVertices<AcDb3dPolyline, AcDb3dPolylineVertex>(*polyline, source, database,
                                                                  fault);
    // The INSERT's group 66 is not asked; the kind of the next object decides whether attributes
    // follow.
    if (auto* reference = AcDbBlockReference::cast(&head))
        return ReadAttributes(*reference, source, fault);
    return true;
}

void WriteDxfFollowers(const AcDbObject& head, AcDbObjectId headId, DxfTextWriter& out,
                       const std::function<AcDbHandle()>& newHandle) {
    const auto* entity = AcDbEntity::cast(&head);
    if (const auto* polyline = AcDb2dPolyline::cast(&head)) {
        WriteVertices(*polyline, headId, out, newHandle);
    } else if (const auto* polyline3d = AcDb3dPolyline::cast(&head)) {
        WriteVertices(*polyline3d, headId, out, newHandle);
    } else if (const auto* reference = AcDbBlockReference::cast(&head);
               reference != nullptr && reference->attributeCount() > 0) {
        for (std::size_t i = 0; i < reference->attributeCount(); ++i) {
            BeginFollower(L"ATTRIB", headId, out, newHandle);
            reference->attributeItems(i).dxfOut(&out);
        }
    } else {
        // Reached by other kinds and by a block reference without attributes, which must get no
        // SEQEND. A polyline without vertices still gets one.
        return;
    }
    // `entity` cannot be null here, since each branch that arrives has matched an entity class.
    // SEQEND takes the layer of its head.
    BeginFollower(L"SEQEND", headId, out, newHandle);
    out.writeString(100, L"AcDbEntity");
    out.writeString(8, entity->layer());
}

}  // namespace vqdb
