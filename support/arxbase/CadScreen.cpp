#include "support/arxbase/CadScreen.h"

#include "support/arxbase/VQSystemVar.h"

namespace VqFun {
namespace cad {
namespace {

// The current view: its centre, pixels per drawing unit and viewport size in pixels.
struct View {
    AcGePoint3d center;
    double scale = 0.0;
    double width = 0.0;
    double height = 0.0;
};

bool ReadView(View& view) {
    const CVQSystemVar variables;
    double size = 0.0;
    AcGePoint3d screen;
    if (variables.GetVar(L"VIEWCTR", view.center) == 0 ||
        variables.GetVar(L"VIEWSIZE", size) == 0 || variables.GetVar(L"SCREENSIZE", screen) == 0 ||
        !(size > 0.0) || !(screen.y > 0.0))
        return false;
    view.width = screen.x;
    view.height = screen.y;
    view.scale = screen.y / size;
    return true;
}

}  // namespace

AcGePoint2d CcsToDcs(const AcGePoint2d& point) {
    View view;
    if (!ReadView(view)) return point;
    return AcGePoint2d(view.width / 2 + (point.x - view.center.x) * view.scale,
                       view.height / 2 + (point.y - view.center.y) * view.scale);
}

int GetScreemPt(AcGePoint3d& out, AcGePoint3d& in) {
    View view;
    if (!ReadView(view)) return 0;
    out.set(view.center.x + (in.x - view.width / 2) / view.scale,
            view.center.y + (in.y - view.height / 2) / view.scale, 0.0);
    return 1;
}

}  // namespace cad
}  // namespace VqFun
