#pragma once
// Entities that follow another in a DXF file and belong to it: the VERTEX entities of a
// POLYLINE and the ATTRIB entities of an INSERT whose group 66 says that attributes
// follow, each sequence ended by SEQEND. Reading puts them into the entity they follow
// (vertices as the polyline's own, attributes as the groups they hold); writing puts them
// back after it, each with a new handle and the entity as owner.

#include <functional>
#include <string>
#include <vector>

#include "host/db/dxf/DxfTextReader.h"
#include "host/db/dxf/DxfTextWriter.h"
#include "host/db/entities/AcDbEntity.h"

class AcRxClass;

namespace vqdb {

// Where the followers come from: the reader of the file.
class DxfObjectSource {
  public:
    virtual ~DxfObjectSource() = default;
    // The kind (group 0) of the next object, which stays next; false on a fault of the file.
    virtual bool peekKind(std::wstring& kind) = 0;
    // The next object's kind and items; false on a fault of the file.
    virtual bool nextObject(std::wstring& kind, std::vector<DxfItem>& items) = 0;
};

// The class of a POLYLINE with these items: 2D or 3D by its flags (group 70); null for
// meshes and face meshes, which no class here reads.
AcRxClass* PolylineClassOf(const std::vector<DxfItem>& items);

// A follower that could not be read.
struct FollowerFault {
    Acad::ErrorStatus status = Acad::eOk;
    std::wstring kind;
    CString reason;
    int line = 0;
};

// Reads the followers of `head` (read already from its own items) into it; entities of
// other kinds have none, and a sequence ends at the first object that is no follower.
// False on a fault of the file (the source's) or a follower its class refuses (`fault`).
bool ReadDxfFollowers(AcDbEntity& head, DxfObjectSource& source, AcDbDatabase* database,
                      FollowerFault& fault);

// Writes the followers of the object (written already, under `headId`) and their SEQEND.
void WriteDxfFollowers(const AcDbObject& head, AcDbObjectId headId, DxfTextWriter& out,
                       const std::function<AcDbHandle()>& newHandle);

}  // namespace vqdb
