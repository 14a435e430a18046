#pragma once
// Per-document records: the drag-preview state of each open document, kept by a document
// manager reactor that drops a document's record when the document is about to go.

#include <map>

#include "frame/VqExport.h"
#include "host/ed/AcApDocManager.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

// The drag-preview state of one document.
struct CDocData {
    double m_basePt[3];  // the base point given to the drag function
    double m_lastPt[3];  // the previous cursor point: the end of the rubber band on screen
    AcGePoint3d m_screenPt = AcGePoint3d(0.0, 0.0, 0.0);  // screen reference at the last mirror
    AcGeVector3d m_normal = AcGeVector3d(0.0, 0.0, 0.0);  // the rotation axis: the UCS z axis
    int m_bFirst;  // 1 until the first rotate callback has run
};

// One record of T per document, made on first look-up.
template <class T>
class AsdkDataManager : public AcApDocManagerReactor {
  public:
    AsdkDataManager() { watchDocuments(); }
    ~AsdkDataManager() override {
        // The host's document manager may be gone already at process end.
        if (acDocManager != nullptr) acDocManager->removeReactor(this);
    }
    AsdkDataManager(const AsdkDataManager&) = delete;
    AsdkDataManager& operator=(const AsdkDataManager&) = delete;

    void documentToBeDestroyed(AcApDocument* document) override { m_records.erase(document); }

    // The document's record, inserted fresh when it has none.
    T& docData(AcApDocument* document) {
        watchDocuments();
        return m_records[document];
    }
    T& docData() {
        return docData(acDocManager != nullptr ? acDocManager->curDocument() : nullptr);
    }

    bool hasRecord(AcApDocument* document) const { return m_records.count(document) != 0; }
    std::size_t recordCount() const { return m_records.size(); }

  private:
    // Listens to the host's document manager (adding a reactor twice adds it once). When
    // the host started a new manager since (its documents went with the old one), the
    // records of the old documents are dropped.
    void watchDocuments() {
        AcApDocManager* manager = acDocManager;
        if (manager != m_watched) m_records.clear();
        m_watched = manager;
        if (manager != nullptr) manager->addReactor(this);
    }

    AcApDocManager* m_watched = nullptr;
    std::map<AcApDocument*, T> m_records;
};

namespace VqModule {

// The module's one per-document data manager.
VQ_EXPORT AsdkDataManager<CDocData>& DocDataManager();

}  // namespace VqModule
