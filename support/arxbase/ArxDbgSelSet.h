#pragma once
// VqFun::cad::ArxDbgSelSet: one host selection set, made by asking the person or by a
// crossing polygon, with a status that tells the outcomes apart:
//   kSelected  something was selected (the set holds it);
//   kNone      nothing was selected (Enter, a right click, or picks that found nothing);
//   kCanceled  the person pressed Esc;
//   kRejected  the request could not be met: a filter the host cannot read, or a single
//              selection that holds several entities while windows are not allowed.
// The set lives until the next selection or the object's end.

#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/ge/AcGeArrays.h"

namespace VqFun {
namespace cad {

class ArxDbgSelSet {
  public:
    enum SelSetStatus { kSelected = 0, kNone = 1, kCanceled = 2, kRejected = 3 };

    ArxDbgSelSet() = default;
    ~ArxDbgSelSet();
    ArxDbgSelSet(const ArxDbgSelSet&) = delete;
    ArxDbgSelSet& operator=(const ArxDbgSelSet&) = delete;

    // With `singleOnly` the selection ends with the first pick or window that selects
    // something; `allowWindow` lets that single selection be a window of several entities
    // (otherwise it must be one entity). Both off at the start.
    void setAllowSingleOnly(bool singleOnly, bool allowWindow);

    // Asks at the prompt; the person may switch to removing entities, under
    // `removePrompt`. Null prompts give the host's own. Only entities that pass `filter`
    // (null: all) are selected.
    SelSetStatus userSelect(const wchar_t* prompt, const wchar_t* removePrompt,
                            const resbuf* filter);
    // The shown entities of model space that lie inside the polygon (world points, its
    // plane the XY plane) or cross its edges, in creation order. A curve is inside when it
    // crosses no edge and its start point is inside; another entity when the centre of its
    // extents is.
    SelSetStatus crossingPolygonSelect(const AcGePoint3dArray& polygon,
                                       const resbuf* filter = nullptr);

    // Empties `ids` and fills them with the selected entities in order.
    void asArray(AcDbObjectIdArray& ids) const;
    SelSetStatus lastStatus() const { return m_status; }

  private:
    // The status of a host result; a set that was not selected is freed.
    SelSetStatus finish(int result);
    void release();

    bool m_singleOnly = false;
    bool m_allowWindow = false;
    bool m_hasSet = false;
    ads_name m_set = {0, 0};
    SelSetStatus m_status = kNone;
};

}  // namespace cad
}  // namespace VqFun
