#include "support/projectdb/ProjectVar.h"

#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"

using VqProject::CStatement;

namespace {

const char kSteelColor[] = "steel_relative_gj_color";

}  // namespace

CProjectVar* CProjectVar::m_pInstance = nullptr;

CProjectVar* CProjectVar::Instance() {
    if (!m_pInstance) m_pInstance = new CProjectVar;
    return m_pInstance;
}

void CProjectVar::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CProjectVar::GetSteelRelativeGjColor() const {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return kDefaultSteelColor;
    CStatement select(*db, "SELECT value FROM project_var WHERE name = ?");
    if (!select.Bind(CString::FromUtf8(kSteelColor)).Next()) return kDefaultSteelColor;
    return select.Int(0);
}

int CProjectVar::SetSteelRelativeGjColor(int color) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CStatement upsert(*db, "INSERT OR REPLACE INTO project_var (name, value) VALUES (?, ?)");
    return upsert.Bind(CString::FromUtf8(kSteelColor)).Bind(color).Run() ? 1 : 0;
}
