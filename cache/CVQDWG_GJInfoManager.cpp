#include "cache/CVQDWG_GJInfoManager.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CVQDWG_GJInfoManager)

CVQDWG_GJInfoManager::CVQDWG_GJInfoManager() = default;
CVQDWG_GJInfoManager::~CVQDWG_GJInfoManager() = default;
