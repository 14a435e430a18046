#pragma once
// VqFun::user: asking the person for a selection set of entities. Results are the host's
// codes: RTNORM a selection, RTNONE nothing selected, RTCAN Esc, RTERROR a rejected
// selection or an error (reported on the command line).

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/mfc/CString.h"
#include "host/rx/AcArray.h"

namespace VqFun {
namespace user {

// Empties `ids` and fills it with the entities the person selects that pass `filter`,
// with the product's object snap off meanwhile. `singleOnly` ends the selection with the
// first pick or window. An empty prompt gives "请选择对象：". 0 for a null filter, without
// asking.
VQ_EXPORT int SelectEnt(struct resbuf* filter, AcDbObjectIdArray& ids, const CString& prompt,
                        bool singleOnly);

// A selection of lines and arcs as SelectEnt makes it, into `selected` (emptied first).
// `candidates` is not consulted.
VQ_EXPORT int SelectObjsIn(const AcDbObjectIdArray& candidates, AcDbObjectIdArray& selected,
                           bool singleOnly, CString prompt);
// The same selection; the position in `candidates` of each selected line or arc, in the
// order of selection, is appended to `indices` (not emptied). Picks that are no candidate
// are dropped.
VQ_EXPORT int SelectObjsIn(const AcDbObjectIdArray& candidates, AcArray<int>& indices,
                           bool singleOnly, CString prompt);

// Asks for a first point with `prompt` and the opposite corner, then selects the entities
// that the crossing window between them holds or crosses and that pass `filter`, into
// `ids`. The first result other than RTNORM is returned; `ids` is then left as it was.
VQ_EXPORT int AskGetObjsCorner(const struct resbuf& filter, CString prompt, AcDbObjectIdArray& ids);

}  // namespace user
}  // namespace VqFun
