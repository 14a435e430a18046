/*
 * The first pick chooses the polyline, which is exploded into edge entities and then hidden while
 * a second selection runs over those edges. The segment under the first pick joins the result too.
 */
#include "editing/UserPolylineEdges.h"

#include "editing/UserPromptGuard.h"
#include "editing/UserSelection.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/CadSelection.h"
#include "support/arxbase/HideEnt.h"
#include "support/arxbase/VqFunEnt.h"
#include "support/cadbase/VqPoly.h"

namespace VqFun {
namespace user {

int AskGetObjEdges(AcDbObjectId& polyId, AcDbObjectIdArray& edges, AcArray<int>& indices,
                   bool singleOnly, CString prompt) {
    return GuardPrompt([&] {
        AcGePoint3d pickPoint;
        const int picked = cad::SingleSel(polyId, pickPoint, prompt);
        if (picked != RTNORM) return picked;
        VqPoly::ExplorePoly(polyId, edges);
        const VqCls::ent::CHideEnt hidePolyline(polyId);
        AcGePoint3d closest;
        const int pickedEdge = VqPoly::GetPtIndex(polyId, pickPoint, closest);
        // The index can be negative when the pick lies on no segment, so it is checked before it
        // addresses `edges`.
        if (pickedEdge >= 0 && pickedEdge < edges.length()) ent::HighLight(edges[pickedEdge]);
        const int result = SelectObjsIn(edges, indices, singleOnly, prompt);
        // Runs whatever the selection returned, so a cancelled selection still reports the first
        // edge.
        if (!indices.contains(pickedEdge)) indices.append(pickedEdge);
        return result;
    });
}

}  // namespace user
}  // namespace VqFun
