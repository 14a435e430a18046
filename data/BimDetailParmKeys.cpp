/*
 * Decides from the number of a key alone which kind of parameter it holds, by trying the range
 * tests one after another until one accepts the key.
 */
#include "data/BimDetailParmKeys.h"

#include "data/BimDetailParm.h"

namespace BimDetailParm {
namespace {

constexpr int kHighRangeSize = 10000000;

// A key in the high range `block` (key / 10,000,000 = block) or from `low` to `high`.
int IsInRange(int key, int block, int low, int high) {
    // The division drops the remainder, so 30,000,005 gives block 3. Negative keys give 0 or less
    // and match no block.
    return key / kHighRangeSize == block || (key >= low && key <= high);
}

}  // namespace

int IsIntergerKey(int key) { return IsInRange(key, 1, 2, 10000); }
int IsDoubleKey(int key) { return IsInRange(key, 2, 10002, 20000); }
int IsXYZKey(int key) { return IsInRange(key, 3, 20002, 30000); }
int IsBufKey(int key) { return IsInRange(key, 4, 30002, 40000); }
int IsStringKey(int key) { return IsInRange(key, 5, 40002, 50000); }
int IsHandleKey(int key) { return IsInRange(key, 6, 50002, 60000); }
// Also true for keys such as 10,000,000 that an earlier test accepts, so the order of tests
// matters to a caller.
int IsReferenceKey(int key) { return key / kHighRangeSize == 7 || key > 60001; }

int ParmTypeOfKey(unsigned int key) {
    // Keys above 2,147,483,647 turn negative here, fail every test and end as nested maps.
    const int signedKey = static_cast<int>(key);
    if (IsIntergerKey(signedKey)) return CBim_DetailParm::kIntType;
    if (IsDoubleKey(signedKey)) return CBim_DetailParm::kDoubleType;
    if (IsXYZKey(signedKey)) return CBim_DetailParm::kXYZType;
    if (IsBufKey(signedKey) || IsStringKey(signedKey) || IsHandleKey(signedKey)) {
        return CBim_DetailParm::kBufType;
    }
    return CBim_DetailParm::kParmMapType;
}

}  // namespace BimDetailParm
