#pragma once
// Temporary vectors drawn over the drawing (rubber bands). Every call is recorded; the
// vectors on screen are kept too. Colour -1 draws in the complement of the screen colour,
// so drawing a line that is on screen with it again removes the line.

#include <vector>

#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint3d.h"

int acedGrDraw(const ads_point from, const ads_point to, int colour, int highlight);

namespace vqed {

struct GrDrawCall {
    AcGePoint3d from;
    AcGePoint3d to;
    int colour = 0;
    int highlight = 0;
};
const std::vector<GrDrawCall>& GrDrawCalls();
// The vectors now on screen, oldest first.
const std::vector<GrDrawCall>& ScreenVectors();
void ClearGrDraw();

}  // namespace vqed
