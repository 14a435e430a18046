#pragma once
// What the drag previews of CVqDrag share: the start of a drag (the document's drag
// state, the last point and the selection set of the entities), the rubber band, the
// matrix form the host's drag loop takes, and the transform of the entities at the end.

#include "frame/DocData.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/ed/Drag.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CString.h"

namespace VqDrag {

// The drag state of the current document.
CDocData& DragState();

// One drag over a set of entities. Construction is the common start: the drag state takes
// the base point, the UCS z axis as the normal and the first-call flag; LASTPOINT becomes
// the base point; a selection set of the ids is made. The set is freed with the session,
// however the drag ends.
class DragSession {
  public:
    DragSession(const AcDbObjectIdArray& ids, const AcGePoint3d& base);
    ~DragSession();
    DragSession(const DragSession&) = delete;
    DragSession& operator=(const DragSession&) = delete;

    // Runs the host's drag loop over the set; its result.
    int drag(const wchar_t* prompt, AcedDragCallback callback, ads_point result);
    // Applies the transform to every entity of the set, each opened for write and closed.
    // An entity that does not open is reported on the command line and skipped.
    void transformEntities(const AcGeMatrix3d& transform) const;

  private:
    ads_name m_set = {0, 0};
    bool m_hasSet = false;
};

// Draws the line in the complement of the screen colour: drawn twice, it is gone.
void DrawRubberBand(const double from[3], const double to[3]);
// Removes the rubber band of the drag state (base point to last point) when one is on
// screen, that is, when a callback of this drag has drawn one.
void RemoveLastRubberBand();
// Draws the rubber band from the base point to the cursor and remembers the cursor.
void DrawRubberBandTo(const ads_point cursor);

// The text typed at the drag prompt (acedInitGet allowed it); empty when there is none.
CString TypedInput();

void ToAdsMatrix(const AcGeMatrix3d& transform, ads_matrix matrix);
AcGePoint3d AsPoint(const double xyz[3]);

}  // namespace VqDrag
