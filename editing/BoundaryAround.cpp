#include "editing/BoundaryAround.h"

#include <functional>

#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/CommandLine.h"
#include "host/ed/Commands.h"
#include "host/ed/EditorInput.h"
#include "host/ed/EntityNames.h"
#include "host/ed/SelectionSets.h"
#include "support/arxbase/CadSelection.h"
#include "support/arxbase/CloseCmdEcho.h"
#include "support/cadbase/VqPoly.h"

namespace VqFun {
namespace ent {

namespace {

// The lightweight polylines of model space after `start` (null: from the first entity).
AcDbObjectIdArray PolylinesAfter(const ads_name start) {
    AcDbObjectIdArray polylines;
    ads_name current = {start[0], start[1]};
    ads_name next = {0, 0};
    while (acdbEntNext(current, next) == RTNORM) {
        AcDbObjectId id;
        AcDbPolyline* polyline = nullptr;
        if (acdbGetObjectId(id, next) == RTNORM &&
            acdbOpenObject(polyline, id, AcDb::kForRead) == Acad::eOk) {
            polylines.append(id);
            polyline->close();
        }
        current[0] = next[0];
        current[1] = next[1];
    }
    return polylines;
}

// Runs the boundary command around a picked point and breaks what it makes into lines and
// arcs. The polylines are listed before any is broken, so that the walk never starts from
// an erased polyline nor visits the pieces.
int TraceBoundary(AcDbObjectIdArray& ids, const wchar_t* prompt,
                  const std::function<int(const ads_point picked)>& runCommand) {
    ads_name last = {0, 0};
    if (acdbEntLast(last) != RTNORM) {
        acutPrintf(L"the database has nothing.\n");
        last[0] = last[1] = 0;
    }
    VqCls::cad::CCloseCmdEcho echoOff;
    ads_point picked = {0.0, 0.0, 0.0};
    const int answer = acedGetPoint(nullptr, prompt, picked);
    if (answer != RTNORM) return answer;
    const int result = runCommand(picked);
    if (result != RTNORM) return result;
    for (const AcDbObjectId& polyline : PolylinesAfter(last))
        VqPoly::BreakPlToLineAndArc(polyline, ids, true);
    return result;
}

}  // namespace

int GetLine_Around(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& ids,
                   const wchar_t* prompt) {
    return TraceBoundary(ids, prompt, [&](const ads_point picked) {
        ads_name set = {0, 0};
        if (cad::ChangeID2SS(candidates, set) == 0) return static_cast<int>(RTERROR);
        const int result =
            acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"B", RTSTR, L"N", RTPICKS, set,
                        RTSTR, L"", RTSTR, L"", RTPOINT, picked, RTSTR, L"", RTNONE);
        acedSSFree(set);
        return result;
    });
}

int GetLine_Around(AcDbObjectIdArray& ids, const wchar_t* prompt, bool plain) {
    return TraceBoundary(ids, prompt, [&](const ads_point picked) {
        if (plain) return acedCommand(RTSTR, L"-boundary", RTPOINT, picked, RTSTR, L"", RTNONE);
        return acedCommand(RTSTR, L"-boundary", RTSTR, L"A", RTSTR, L"I", RTSTR, L"N", RTSTR, L"",
                           RTSTR, L"", RTPOINT, picked, RTSTR, L"", RTNONE);
    });
}

}  // namespace ent
}  // namespace VqFun
