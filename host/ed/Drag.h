#pragma once
// The drag loop: the entities of a selection set follow the cursor while the person picks
// a point. Each cursor position of the input script goes to the caller's callback, whose
// matrix moves a preview of the entities; the drawing's own entities are not changed.
// Every drag is recorded with its cursor steps and previews.

#include <string>
#include <vector>

#include "host/db/core/resbuf.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint3d.h"
#include "host/gi/GiRecorder.h"

// Fills `matrix` for the cursor point (UCS) and returns RTNORM; any other result leaves the
// preview where it was.
typedef int (*AcedDragCallback)(ads_point point, ads_matrix matrix);

// Runs the drag loop over the entities of `set`. Cursor answers of the script are fed to
// `callback` one by one; the first other answer ends the drag: a point (RTNORM, the point
// in `result`), Esc or no answer left (RTCAN), Enter or a right click (RTNONE), or typed
// text that acedInitGet allowed (RTKWORD, the text for acedGetInput). Text that is not
// allowed and other answers are refused and the prompt is shown again. RTERROR for a name
// that is not a live selection set or a null callback. `cursor` (the cursor shape) has no
// effect without a screen.
int acedDragGen(const ads_name set, const wchar_t* prompt, int cursor, AcedDragCallback callback,
                ads_point result);

namespace vqed {

struct DragStep {
    AcGePoint3d cursor;                    // the point given to the callback
    int callbackResult = 0;                // what the callback returned
    AcGeMatrix3d matrix;                   // the matrix it filled
    std::vector<vqgi::Primitive> preview;  // the set's entities as shown after the step
};

struct DragRecord {
    std::wstring prompt;
    std::vector<DragStep> steps;
    int result = 0;
    AcGePoint3d point;  // the final point, when the result is RTNORM
};

const std::vector<DragRecord>& Drags();
void ClearDrags();

}  // namespace vqed
