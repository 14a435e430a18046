#include "support/logicdata/VQVectorEntityInfo.h"

IMPLEMENT_DYNAMIC(CVQVectorEntityInfo, CObject)
