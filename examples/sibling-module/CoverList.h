#pragma once
// The covers of a drawing's edges as the sibling module stores them: a text such as
// "25,30,25,30", millimetres, one value per edge in edge order.

#include <vector>

#include "host/mfc/CString.h"

namespace sibling {

// The covers of the text: every piece between the commas a finite positive number (white
// space around it allowed). Empty when the text is no such list.
std::vector<double> ReadCovers(const CString& text);

}  // namespace sibling
