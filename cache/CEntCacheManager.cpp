/*
 * Empty bodies behind a singleton: the arguments are unnamed and unread, so their values and the
 * order of calls make no difference. A 0 from IsModified therefore does not tell that an entity is
 * unmodified.
 */
#include "cache/CEntCacheManager.h"

#include "frame/Singleton.h"

VQ_DEFINE_SINGLETON(CEntCacheManager)

CEntCacheManager::CEntCacheManager() = default;
CEntCacheManager::~CEntCacheManager() = default;

void CEntCacheManager::InitCurFloor(AcDbDatabase*, int) {}

int CEntCacheManager::CheckValid(AcDbDatabase*) const { return 0; }

void CEntCacheManager::Add(AcDbDatabase*, int, const AcDbObjectId&) {}

void CEntCacheManager::Remove(AcDbDatabase*, int, const AcDbObjectId&) {}

void CEntCacheManager::Relocate(AcDbDatabase*, int, int, const AcDbObjectId&) {}

int CEntCacheManager::IsModified(AcDbDatabase*, int, const AcDbObjectId&) const { return 0; }

void CEntCacheManager::Clear() {}

void CEntCacheManager::Clear(int) {}
