#include "support/projectdb/SLComponentManager.h"

#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/VQERROR.h"

CSLComponentManager* CSLComponentManager::m_pInstance = nullptr;

CSLComponentManager* CSLComponentManager::Instance() {
    if (!m_pInstance) m_pInstance = new CSLComponentManager;
    return m_pInstance;
}

void CSLComponentManager::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CSLComponentManager::SyncWithProject() {
    const unsigned long version = CConnectManager::Instance()->DataVersion();
    if (version == m_dataVersion) return;
    m_descriptions.clear();
    m_dataVersion = version;
}

int CSLComponentManager::GetComType(int comId, int& type) {
    CProject_ComponentRow row;
    if (!CAccessProject_ComponentsTable().GetComponent(comId, row)) return 0;
    type = row.comType;
    return 1;
}

int CSLComponentManager::GetComType(int comId) {
    int type = 0;
    GetComType(comId, type);
    return type;
}

CVQVectorEntityInfo* CSLComponentManager::GetVectorEntityInfo(int comId) {
    SyncWithProject();
    const auto held = m_descriptions.find(comId);
    if (held != m_descriptions.end()) return held->second.get();

    CProject_ComponentRow row;
    if (!CAccessProject_ComponentsTable().GetComponent(comId, row)) return nullptr;
    std::unique_ptr<CVQVectorEntityInfo> info;
    if (!row.shape.IsEmpty()) {
        CString error;
        info = CVQVectorEntityInfo::LoadJson(row.shape.ToUtf8(), error);
        if (!info) {
            CString message;
            message.Format(L"component %d: %s", comId, error.GetString());
            VQERROR::PrintInfo(message, kShapeErrorCode);
        }
    }
    return (m_descriptions[comId] = std::move(info)).get();
}

void CSLComponentManager::SetVectorEntityInfo(int comId,
                                              std::unique_ptr<CVQVectorEntityInfo> info) {
    SyncWithProject();
    m_descriptions[comId] = std::move(info);
}
