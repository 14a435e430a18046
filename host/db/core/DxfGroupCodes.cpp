#include "host/db/core/DxfGroupCodes.h"

namespace {

bool In(int code, int low, int high) { return code >= low && code <= high; }

}  // namespace

vqdb::DxfValue vqdb::DxfValueOfCode(int code) {
    if (In(code, 0, 9) || In(code, 100, 102) || code == 105 || In(code, 300, 309) ||
        In(code, 410, 419) || In(code, 430, 439) || In(code, 470, 479) || code == 999 ||
        In(code, 1000, 1003) || In(code, 1005, 1009))
        return DxfValue::kString;
    if (In(code, 10, 18) || In(code, 110, 112) || code == 210 || In(code, 1010, 1013))
        return DxfValue::kPoint;
    if (In(code, 19, 59) || In(code, 113, 149) || In(code, 211, 239) || In(code, 460, 469) ||
        In(code, 1014, 1059))
        return DxfValue::kReal;
    if (In(code, 60, 79) || In(code, 170, 179) || In(code, 270, 299) || In(code, 370, 389) ||
        In(code, 400, 409) || In(code, 1060, 1070))
        return DxfValue::kInt16;
    if (In(code, 90, 99) || In(code, 420, 429) || In(code, 440, 459) || code == 1071)
        return DxfValue::kInt32;
    if (In(code, 160, 169)) return DxfValue::kInt64;
    if (In(code, 310, 319) || code == 1004) return DxfValue::kBinary;
    if (In(code, 320, 369) || In(code, 390, 399) || In(code, 480, 481)) return DxfValue::kHandleRef;
    return DxfValue::kInvalid;
}
