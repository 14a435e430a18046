#pragma once
// The key ranges of the detail parameter map. The range of a key decides, when a map is
// read from its archive, which kind of parameter the key holds, so the ranges are part of
// the archive format. Keys are tested as signed ints; 0, 1, 10001, 20001, 30001, 40001,
// 50001 and 60001 belong to no range.

#include "frame/VqExport.h"

namespace BimDetailParm {

// 10,000,000 to 19,999,999, or 2 to 10,000.
VQ_EXPORT int IsIntergerKey(int key);
// 20,000,000 to 29,999,999, or 10,002 to 20,000.
VQ_EXPORT int IsDoubleKey(int key);
// 30,000,000 to 39,999,999, or 20,002 to 30,000.
VQ_EXPORT int IsXYZKey(int key);
// 40,000,000 to 49,999,999, or 30,002 to 40,000.
VQ_EXPORT int IsBufKey(int key);
// 50,000,000 to 59,999,999, or 40,002 to 50,000.
VQ_EXPORT int IsStringKey(int key);
// 60,000,000 to 69,999,999, or 50,002 to 60,000.
VQ_EXPORT int IsHandleKey(int key);
// 70,000,000 to 79,999,999, or above 60,001.
VQ_EXPORT int IsReferenceKey(int key);

// The type code of the parameter that a key holds when a map is read: integer, double and
// XYZ keys their own, buffer, string and handle keys the byte buffer, any other key a
// nested map (tested in that order).
int ParmTypeOfKey(unsigned int key);

}  // namespace BimDetailParm
