#pragma once
// CVqDrag: moving, rotating and mirroring a set of entities with a live preview. The
// entities follow the cursor through the host's drag loop while a rubber band runs from
// the base point to the cursor. The callbacks keep their state in the current document's
// CDocData, so a drag in one document never sees another's.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint3d.h"

class VQ_EXPORT CVqDrag {
  public:
    CVqDrag() = delete;

    // Drags from the origin and moves the entities to the point given.
    static int DbObjDragGen(const AcDbObjectIdArray& ids);
    // Drags from `base` and moves the entities to the point given.
    static int DbObjDragGen(const AcDbObjectIdArray& ids, AcGePoint3d base);
    // Drags from `base` for a target point. On RTNORM `target` is the point and, when
    // `move` is 1, the entities are moved by target - base. Otherwise the drag's result
    // (RTCAN, RTNONE, RTERROR), or RTFAIL after an error.
    static int DbObjDragGen(const AcDbObjectIdArray& ids, AcGePoint3d base, int move,
                            AcGePoint3d& target);
    // Drags for an angle about `base` (three doubles, UCS): a point gives the direction
    // angle from the base, typed text a number of degrees (text that is no number gives 0).
    // RTNORM when the entities were rotated, RTFAIL when nothing was rotated (Esc, Enter,
    // an error).
    static int DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, double* base);
    // Drags for the second point of a mirror line through `base`: a point, or typed
    // coordinates "x,y[,z]". RTNORM with `second` set; RTCAN for Esc or Enter and the
    // drag's own result for a drag that could not run, both leaving `second` as it was;
    // RTFAIL after an error. No entity is changed.
    static int DbObjDragGen_Mirror(const AcDbObjectIdArray& ids, AcGePoint3d base,
                                   AcGePoint3d& second);

  private:
    // Drag callbacks: each fills the preview matrix for the cursor point and returns RTNORM.
    static int dragsample(ads_point point, ads_matrix matrix);
    static int dragsample_Rotate(ads_point point, ads_matrix matrix);
    static int dragsample_Mirror(ads_point point, ads_matrix matrix);
};
