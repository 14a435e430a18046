// "-BOUNDARY": closed lightweight polylines round the regions that hold the picked points.
//
// Items as the command line takes them: picked points (UCS) and "" to finish, or first
// "A" for the advanced options, which are "B" (boundary set: "N" and then selection sets
// or entities up to "", or "C" for everything shown), "I" (island detection: "Y" or "N")
// and "O" (object type: "P" polyline, the only kind made here), left with "". Empty items
// before the first point are passed over, as the prompt for a point repeats. Without a
// boundary set the candidates are the shown entities of model space; lines, arcs, circles
// and lightweight polylines bound regions. Each region gives a polyline of its outer loop
// and, with island detection on (the default), one per island, appended to model space of
// the working database. RTNORM when at least one region was found; otherwise a message and
// RTERROR.

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/BoundaryEdges.h"
#include "host/ed/CommandLine.h"
#include "host/ed/Commands.h"
#include "host/ed/EntityNames.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Ucs.h"
#include "host/gi/ShownEntities.h"

namespace vqed {
namespace {

struct BoundaryRequest {
    bool islands = true;
    bool ownSet = false;
    AcDbObjectIdArray set;
    std::vector<AcGePoint3d> points;
};

bool IsPoint(const CommandItem& item) { return item.type == RTPOINT || item.type == RT3DPOINT; }

void AddToSet(const CommandItem& item, AcDbObjectIdArray& set) {
    if (item.type == RTPICKS) {
        AcDbObjectIdArray members;
        if (SelectionSetEntities(item.name, members)) set.append(members);
    } else {
        AcDbObjectId id;
        if (acdbGetObjectId(id, item.name) == RTNORM) set.append(id);
    }
}

// False for an item the command does not take.
bool ReadAdvancedOptions(const std::vector<CommandItem>& items, std::size_t& i,
                         BoundaryRequest& request) {
    while (i < items.size()) {
        const std::wstring option = CommandOption(items[i++]);
        if (option.empty()) return true;
        const std::wstring answer = i < items.size() ? CommandOption(items[i++]) : L"";
        if (option == L"B" && answer == L"N") {
            request.ownSet = true;
            while (i < items.size() && (items[i].type == RTPICKS || items[i].type == RTENAME)) {
                AddToSet(items[i++], request.set);
            }
            if (i < items.size() && CommandOption(items[i]).empty()) ++i;
        } else if (option == L"B" && answer == L"C") {
            request.ownSet = false;
        } else if (option == L"I" && (answer == L"Y" || answer == L"N")) {
            request.islands = answer == L"Y";
        } else if (option != L"O" || answer != L"P") {
            return false;
        }
    }
    return true;
}

bool ReadRequest(const std::vector<CommandItem>& items, BoundaryRequest& request) {
    std::size_t i = 0;
    while (i < items.size()) {
        const CommandItem& item = items[i++];
        if (IsPoint(item)) {
            request.points.push_back(item.point);
            continue;
        }
        const std::wstring option = CommandOption(item);
        if (option.empty()) {
            if (!request.points.empty()) return true;
        } else if (option == L"A") {
            if (!ReadAdvancedOptions(items, i, request)) return false;
        } else {
            return false;
        }
    }
    return true;
}

Acad::ErrorStatus AppendLoop(AcDbDatabase* database, const RegionLoop& loop) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    Acad::ErrorStatus status =
        acdbOpenObject(modelSpace, database->modelSpaceId(), AcDb::kForWrite);
    if (status != Acad::eOk) return status;
    auto* polyline = new AcDbPolyline(static_cast<unsigned>(loop.vertices.size()));
    polyline->setDatabaseDefaults(database);
    for (std::size_t v = 0; v < loop.vertices.size(); ++v) {
        polyline->addVertexAt(static_cast<unsigned>(v), loop.vertices[v], loop.bulges[v]);
    }
    polyline->setClosed(true);
    status = modelSpace->appendAcDbEntity(polyline);
    if (status == Acad::eOk) {
        polyline->close();
    } else {
        delete polyline;
    }
    modelSpace->close();
    return status;
}

bool EchoIsOn() {
    resbuf echo{};
    return acedGetVar(L"CMDECHO", &echo) == RTNORM && echo.resval.rint != 0;
}

}  // namespace

int RunBoundaryCommand(const std::vector<CommandItem>& items) {
    BoundaryRequest request;
    if (!ReadRequest(items, request)) {
        acutPrintf(L"\nInvalid option keyword.\n");
        return RTERROR;
    }
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return RTERROR;
    const AcDbObjectIdArray candidates =
        request.ownSet ? request.set : vqgi::ShownModelSpaceEntities(database);
    std::vector<BulgeEdge> edges;
    for (int c = 0; c < candidates.length(); ++c) AppendBoundaryEdges(candidates[c], edges);

    int made = 0;
    for (const AcGePoint3d& picked : request.points) {
        const AcGePoint3d world = UcsPointToWorld(picked);
        Region region;
        if (!FindRegionAround(edges, AcGePoint2d(world.x, world.y), request.islands, region)) {
            acutPrintf(L"\nValid boundary not found.\n");
            continue;
        }
        if (AppendLoop(database, region.outer) == Acad::eOk) ++made;
        for (const RegionLoop& island : region.islands) {
            if (AppendLoop(database, island) == Acad::eOk) ++made;
        }
    }
    if (made > 0 && EchoIsOn()) {
        acutPrintf(
            made == 1 ? L"\nBOUNDARY created 1 polyline\n" : L"\nBOUNDARY created %d polylines\n",
            made);
    }
    return made > 0 ? RTNORM : RTERROR;
}

}  // namespace vqed
