#include "cache/CEntCacheManager.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CEntCacheManager)

CEntCacheManager::CEntCacheManager() = default;
CEntCacheManager::~CEntCacheManager() = default;
