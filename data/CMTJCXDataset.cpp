/*
 * Declares the two text columns of a raft foundation's data set; they are added by InitFieldStr,
 * not by a constructor here.
 */
#include "data/CMTJCXDataset.h"

namespace VqData {

const CString CMTJCXDataset::Field_TFGZM = L"Field_TFGZM";
const CString CMTJCXDataset::Field_TFFPXS = L"Field_TFFPXS";

CMTJCXDataset::~CMTJCXDataset() = default;

int CMTJCXDataset::InitFieldStr() {
    AddField(Field_TFGZM, kFieldText, 0);
    AddField(Field_TFFPXS, kFieldText, 0);
    return GetFieldCount();
}

}  // namespace VqData
