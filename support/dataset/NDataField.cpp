#include "support/dataset/NDataField.h"

bool IsKnownFieldType(int type) {
    switch (type) {
        case kFieldInteger:
        case kFieldDouble:
        case kFieldBinary:
        case kFieldText:
            return true;
        default:
            return false;
    }
}
