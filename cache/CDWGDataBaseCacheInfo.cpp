#include "cache/CDWGDataBaseCacheInfo.h"

#include "cache/DrawingFailureReport.h"
#include "host/db/core/AcDbDatabase.h"

CDWGDataBaseCacheInfo::CDWGDataBaseCacheInfo(const int& floorId, AcDbDatabase* db, int needDel)
    : m_floorId(floorId), m_pDatabase(db), m_needDel(needDel) {}

CDWGDataBaseCacheInfo::~CDWGDataBaseCacheInfo() {
    if (m_pDatabase == nullptr || m_needDel == 0) return;
    if (m_needSave != 0) SaveToOwnFile();
    delete m_pDatabase;
    m_pDatabase = nullptr;
}

void CDWGDataBaseCacheInfo::SaveToOwnFile() const {
    const wchar_t* fileName = nullptr;
    Acad::ErrorStatus status = m_pDatabase->getFilename(fileName);
    if (status == Acad::eOk) {
        status = m_pDatabase->saveAs(fileName, true, AcDb::kDHL_CURRENT, nullptr);
    }
    if (status != Acad::eOk) {
        VqCache::ReportDrawingFailure(L"图纸：%s保存失败：Error:%d", fileName, status);
    }
}
