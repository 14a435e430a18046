// Feeds text to the shape-description loader. A refused text must say why; an accepted
// one is walked through every getter, as a reader of shapes would.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/logicdata/VQVectorEntityInfo.h"

namespace {

size_t Touch(const CVQVectorEntityInfo_Pt* pt) {
    if (!pt) std::abort();  // the loader never leaves a point out
    return static_cast<size_t>(pt->GetPtX().GetLength() + pt->GetPtY().GetLength() +
                               pt->GetPtZ().GetLength());
}

size_t Touch(const CVQBianArray& edges) {
    size_t sum = 0;
    for (const CVQVectorEntityInfo_Bian* edge : edges) {
        if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Line))) {
            sum += Touch(static_cast<const CVQVectorEntityInfo_Line*>(edge)->GetPtStart());
        } else if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Clrcle))) {
            const auto* c = static_cast<const CVQVectorEntityInfo_Clrcle*>(edge);
            sum += Touch(c->GetPtCenter()) + Touch(c->GetPtVer()) + c->GetRadio().GetLength();
        } else if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_ArcDD))) {
            const auto* a = static_cast<const CVQVectorEntityInfo_ArcDD*>(edge);
            sum += Touch(a->GetPtStart()) + Touch(a->GetPtHigh()) + Touch(a->GetPtEnd());
        } else if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_XHNBian))) {
            const auto* x = static_cast<const CVQVectorEntityInfo_XHNBian*>(edge);
            if (x->GetBianPtArr()->GetSize() != x->GetBianBugleArr()->GetSize()) std::abort();
            for (const CVQVectorEntityInfo_Pt* pt : *x->GetBianPtArr()) sum += Touch(pt);
        } else {
            std::abort();  // the loader makes only the four edge kinds
        }
    }
    return sum;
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
    size_t sum = 0;
    for (const CVQVectorEntityInfo_SimEnt* entry : *entries) {
        sum += entry->GetDTBL().GetLength() + entry->GetGD().GetLength();
        if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_BianEnt))) {
            sum += Touch(*static_cast<const CVQVectorEntityInfo_BianEnt*>(entry)->GetBianArr());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_TaiEnt))) {
            sum += Touch(*static_cast<const CVQVectorEntityInfo_TaiEnt*>(entry)->GetStartBianArr());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_YZ))) {
            const auto* yz = static_cast<const CVQVectorEntityInfo_YZ*>(entry);
            sum += Touch(yz->GetPtCenter()) + Touch(yz->GetPtVer()) + yz->GetRadio().GetLength();
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_QIU))) {
            sum += Touch(static_cast<const CVQVectorEntityInfo_QIU*>(entry)->GetPtCenter());
        } else if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_CFT))) {
            const auto* cft = static_cast<const CVQVectorEntityInfo_CFT*>(entry);
            sum += Touch(cft->GetPt1()) + Touch(cft->GetPt2()) + Touch(cft->GetPt3());
        } else {
            std::abort();  // the loader makes only the known entry kinds
        }
    }
    static volatile size_t sink;
    sink = sum;
    return 0;
}
