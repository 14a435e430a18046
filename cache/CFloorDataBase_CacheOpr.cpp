#include "cache/CFloorDataBase_CacheOpr.h"

#include <memory>

#include "cache/DrawingFailureReport.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcApDocManager.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/FloorCC.h"
#include "support/projectdb/Timing.h"

namespace {

constexpr int kEntryGrowthStep = 8;
constexpr int kShareDenyNone = 0x40;
constexpr int kExtensionLength = 4;  // ".DWG"

// A path in upper case with '/' for either separator, so that names written either way
// compare equal.
CString ComparablePath(const CString& path) {
    CString comparable = path;
    comparable.MakeUpper();
    comparable.Replace(L'\\', L'/');
    return comparable;
}

// The open document whose file name is `path`, or whose file part (after the last
// separator) is, with or without its extension; letter case and the kind of separator do not
// count. An empty path names no document.
AcApDocument* FindOpenDocument(const CString& path) {
    AcApDocManager* documents = acDocManager;
    if (path.IsEmpty() || documents == nullptr) return nullptr;
    const CString upperPath = ComparablePath(path);
    std::unique_ptr<AcApDocumentIterator> it(documents->newAcApDocumentIterator());
    for (; !it->done(); it->step()) {
        const CString name = ComparablePath(it->document()->fileName());
        const CString filePart = name.Mid(name.ReverseFind(L'/') + 1);
        if (upperPath == name || upperPath == filePart ||
            upperPath == filePart.Left(filePart.GetLength() - kExtensionLength)) {
            return it->document();
        }
    }
    return nullptr;
}

}  // namespace

bool CFloorDataBase_CacheOpr::s_bCacheOpen = false;
AcArray<CDWGDataBaseCacheInfo*> CFloorDataBase_CacheOpr::s_FloorDataInfoArr(0, kEntryGrowthStep);
CFloorCC* CFloorDataBase_CacheOpr::s_pFloorCCCtrl = nullptr;

void CFloorDataBase_CacheOpr::StartCache() {
    s_bCacheOpen = true;
    delete s_pFloorCCCtrl;
    s_pFloorCCCtrl = nullptr;
}

void CFloorDataBase_CacheOpr::EndCache() {
    s_bCacheOpen = false;
    delete s_pFloorCCCtrl;
    s_pFloorCCCtrl = nullptr;
    for (CDWGDataBaseCacheInfo* entry : s_FloorDataInfoArr) delete entry;
    s_FloorDataInfoArr.removeAll();
}

int CFloorDataBase_CacheOpr::GetDWGFileDataBase(int floorId, CFloorDataBaseInfo& info) {
    if (s_bCacheOpen) {
        for (CDWGDataBaseCacheInfo* entry : s_FloorDataInfoArr) {
            if (entry->GetFloorID() == floorId) {
                info.SetDWGDataInfo(entry, 0);
                return entry->database() != nullptr ? 1 : 0;
            }
        }
    }
    CString path;
    GetDWGFilePath_FloorID(floorId, path);  // an unknown floor fails below on its empty path
    int needDel = 0;
    AcDbDatabase* db = GetDWGFileDataBase(path, needDel);
    auto* entry = new CDWGDataBaseCacheInfo(floorId, db, needDel);
    entry->HoldFileLock();
    if (s_bCacheOpen) {
        info.SetDWGDataInfo(entry, 0);
        s_FloorDataInfoArr.append(entry);
    } else {
        info.SetDWGDataInfo(entry, 1);
    }
    return db != nullptr ? 1 : 0;
}

const CFloorCC* CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl() {
    if (!s_bCacheOpen) return nullptr;
    if (s_pFloorCCCtrl != nullptr) return s_pFloorCCCtrl;
    CAccessProject_FloorTable floors;
    const std::unique_ptr<NDataModelDataSet> sorted(floors.GetSortDataSet());
    if (sorted != nullptr) {
        s_pFloorCCCtrl = new CFloorCC;
        s_pFloorCCCtrl->Init(sorted.get());
    }
    return s_pFloorCCCtrl;
}

int CFloorDataBase_CacheOpr::GetDWGFilePath_FloorID(int floorId, CString& path) {
    CAccessProject_FloorTable floors;
    CString drawingName;
    if (floors.GetFloorDwgName(floorId, drawingName) == 0) return 0;
    path = CConnectManager::Instance()->GetFileDir(CConnectManager::kDrawingFolder) + L"/" +
           drawingName;
    return 1;
}

AcDbDatabase* CFloorDataBase_CacheOpr::GetDWGFileDataBase(CString path, int& needDel) {
    CString upperPath = path;
    upperPath.MakeUpper();
    if (AcApDocument* document = FindOpenDocument(path)) {
        needDel = 0;
        return document->database();
    }
    CTiming timing(L"CLogicDwg_Control::GetDWGFileDataBase111", true, L"GetDWGFileDataBase111",
                   false);
    auto db = std::make_unique<AcDbDatabase>(false, true);
    // File names are compared in upper case; the file is read under the name as given,
    // since this platform's file names are case-sensitive.
    const Acad::ErrorStatus status = db->readDwgFile(path, kShareDenyNone, false, nullptr);
    if (status != Acad::eOk) {
        VqCache::ReportDrawingFailure(L"图纸：%s被其他程序使用：Error:%d", upperPath, status);
        return nullptr;
    }
    needDel = 1;
    return db.release();
}
