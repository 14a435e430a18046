#pragma once
// The components of the open project as the drawing code sees them: their types and their
// shape descriptions. The manager owns the descriptions it hands out and keeps them until
// the project's data changes (a project opened or closed, a component written), so a
// pointer it gave is valid until then and must not be deleted.

#include <map>
#include <memory>

#include "host/mfc/CString.h"
#include "support/logicdata/VQVectorEntityInfo.h"

class CSLComponentManager {
  public:
    // Recorded with VQERROR::PrintInfo when a stored shape description does not load.
    static constexpr int kShapeErrorCode = 20001;

    static CSLComponentManager* Instance();
    static void Release();

    // Nonzero with `type` set when the component is known; `type` is untouched otherwise.
    int GetComType(int comId, int& type);
    // The component's type, 0 for an unknown component.
    int GetComType(int comId);
    // The component's shape description; null when the component is unknown, has none, or
    // its stored description does not load (then the reason is recorded, see above).
    CVQVectorEntityInfo* GetVectorEntityInfo(int comId);

    // Hands the manager a description built in memory, which it gives out for the
    // component instead of the stored one until the project's data changes. For
    // descriptions that no stored text can hold, such as an entry of an unknown kind.
    void SetVectorEntityInfo(int comId, std::unique_ptr<CVQVectorEntityInfo> info);

  private:
    CSLComponentManager() = default;
    // Forgets the descriptions when the project's data changed since they were made.
    void SyncWithProject();

    static CSLComponentManager* m_pInstance;
    // Null for a component known to have no description that loads.
    std::map<int, std::unique_ptr<CVQVectorEntityInfo>> m_descriptions;
    unsigned long m_dataVersion = 0;
};
