#include "host/ed/GrDraw.h"

#include <algorithm>

#include "host/rx/adscodes.h"

namespace vqed {
namespace {

constexpr int kComplementColour = -1;

struct Log {
    std::vector<GrDrawCall> calls;
    std::vector<GrDrawCall> onScreen;
};

Log& TheLog() {
    static Log log;
    return log;
}

// The same pixels: the same ends in either order.
bool SameLine(const GrDrawCall& a, const GrDrawCall& b) {
    return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

}  // namespace

const std::vector<GrDrawCall>& GrDrawCalls() { return TheLog().calls; }
const std::vector<GrDrawCall>& ScreenVectors() { return TheLog().onScreen; }
void ClearGrDraw() { TheLog() = Log(); }

}  // namespace vqed

int acedGrDraw(const ads_point from, const ads_point to, int colour, int highlight) {
    if (from == nullptr || to == nullptr) return RTERROR;
    vqed::GrDrawCall call;
    call.from.set(from[0], from[1], from[2]);
    call.to.set(to[0], to[1], to[2]);
    call.colour = colour;
    call.highlight = highlight;
    vqed::TheLog().calls.push_back(call);
    std::vector<vqed::GrDrawCall>& onScreen = vqed::TheLog().onScreen;
    auto same = std::find_if(onScreen.begin(), onScreen.end(), [&](const vqed::GrDrawCall& shown) {
        return vqed::SameLine(shown, call);
    });
    if (colour == vqed::kComplementColour && same != onScreen.end()) {
        onScreen.erase(same);
    } else {
        onScreen.push_back(call);
    }
    return RTNORM;
}
