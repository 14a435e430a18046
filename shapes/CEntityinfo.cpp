#include "shapes/CEntityinfo.h"

namespace CreateEntityPubFun {

namespace {

// The field a key names, or null.
template <class Info>
auto* FieldOf(Info& info, const CString& key) {
    if (key == L"Volume") return &info.dVolume;
    return key == L"Area" ? &info.dArea : nullptr;
}

}  // namespace

double CEntityinfo::GetValue(CString key) const {
    const double* field = FieldOf(*this, key);
    return field != nullptr ? *field : 0.0;
}

int CEntityinfo::SetValue(CString key, double x) {
    double* field = FieldOf(*this, key);
    if (field == nullptr) return 0;
    *field += x;
    return 1;
}

}  // namespace CreateEntityPubFun
