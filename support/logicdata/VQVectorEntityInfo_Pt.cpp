/*
 * Supplies the out-of-class half of the MFC runtime class information.
 */
#include "support/logicdata/VQVectorEntityInfo_Pt.h"

IMPLEMENT_DYNAMIC(CVQVectorEntityInfo_Pt, CObject)
