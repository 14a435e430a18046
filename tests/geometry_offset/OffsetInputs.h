#pragma once
// What the offset tests hand to the offset functions: the distances as an array, and an
// output that a failed offset must leave as it was.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeArrays.h"

namespace vqtest {

AcGeDoubleArray Distances(const std::vector<double>& values);

// An output that a failed offset must leave as it was.
std::unique_ptr<AcDbPolyline> Untouched();

// The output still holds what Untouched() holds.
::testing::AssertionResult IsUntouched(const AcDbPolyline& output);

}  // namespace vqtest
