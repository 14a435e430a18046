/*
 * Makes a row-less twin of a layout by assigning through the base-class part only.
 */
#include "support/projectdb/VqSpecialDataSetOpr.h"

NDataModelDataSet* CVqSpecialDataSetOpr::RowsCopy(const NDataModelBaseDataSet* layout) {
    if (!layout) return nullptr;
    auto* copy = new NDataModelDataSet;
    static_cast<NDataModelBaseDataSet&>(*copy) = *layout;
    return copy;
}
