// Feeds text to the shape-description loader. A refused text must say why; an accepted
// one is walked as a reader of shapes would, checking that every point is there and every
// repeated edge has one bulge per point.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/logicdata/VQVectorEntityInfo.h"

namespace {

void Touch(const CVQVectorEntityInfo_Pt* pt) {
    if (!pt) std::abort();  // the loader never leaves a point out
}

void Touch(const CVQBianArray& edges) {
    for (const CVQVectorEntityInfo_Bian* edge : edges) {
        if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Line))) {
            Touch(static_cast<const CVQVectorEntityInfo_Line*>(edge)->GetPtStart());
        } else if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Clrcle))) {
            const auto* c = static_cast<const CVQVectorEntityInfo_Clrcle*>(edge);
            Touch(c->GetPtCenter());
            Touch(c->GetPtVer());
        } else if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_ArcDD))) {
            const auto* a = static_cast<const CVQVectorEntityInfo_ArcDD*>(edge);
            Touch(a->GetPtStart());
            Touch(a->GetPtHigh());
            Touch(a->GetPtEnd());
        } else if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_XHNBian))) {
            const auto* x = static_cast<const CVQVectorEntityInfo_XHNBian*>(edge);
            if (x->GetBianPtArr()->GetSize() != x->GetBianBugleArr()->GetSize()) std::abort();
            for (const CVQVectorEntityInfo_Pt* pt : *x->GetBianPtArr()) Touch(pt);
        } else {
            std::abort();  // the loader makes only the four edge kinds
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString error;
    const auto info = CVQVectorEntityInfo::LoadJson(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!info) {
        if (error.IsEmpty()) std::abort();
        return 0;
    }
    if (!error.IsEmpty()) std::abort();
    const auto* entries = info->GetVectorDrawInfo();
    if (!entries) return 0;
    for (const CVQVectorEntityInfo_SimEnt* entry : *entries) {
        if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_BianEnt))) {
            Touch(*static_cast<const CVQVectorEntityInfo_BianEnt*>(entry)->GetBianArr());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_TaiEnt))) {
            Touch(*static_cast<const CVQVectorEntityInfo_TaiEnt*>(entry)->GetStartBianArr());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_YZ))) {
            const auto* yz = static_cast<const CVQVectorEntityInfo_YZ*>(entry);
            Touch(yz->GetPtCenter());
            Touch(yz->GetPtVer());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_QIU))) {
            Touch(static_cast<const CVQVectorEntityInfo_QIU*>(entry)->GetPtCenter());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_CFT))) {
            const auto* cft = static_cast<const CVQVectorEntityInfo_CFT*>(entry);
            Touch(cft->GetPt1());
            Touch(cft->GetPt2());
            Touch(cft->GetPt3());
        } else {
            std::abort();  // the loader makes only the known entry kinds
        }
    }
    return 0;
}
