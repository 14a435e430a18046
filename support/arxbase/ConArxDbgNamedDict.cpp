#include "support/arxbase/ConArxDbgNamedDict.h"

#include <memory>

namespace VqData {

CConArxDbgNamedDict::CConArxDbgNamedDict(AcDbDatabase* database, const wchar_t* name)
    : m_database(database), m_name(name) {}

Acad::ErrorStatus CConArxDbgNamedDict::openDictionary(AcDbDictionary*& dictionary,
                                                      AcDb::OpenMode mode, bool create) {
    dictionary = nullptr;
    if (m_database == nullptr) return create ? Acad::eNoDatabase : Acad::eOk;
    AcDbDictionary* named = nullptr;
    Acad::ErrorStatus status = m_database->getNamedObjectsDictionary(named, AcDb::kForRead);
    if (status != Acad::eOk) return status;
    AcDbObjectId id;
    if (named->getAt(m_name, id) == Acad::eOk) {
        named->close();
        return acdbOpenObject(dictionary, id, mode);
    }
    if (!create) {
        named->close();
        return Acad::eOk;
    }
    status = named->upgradeOpen();
    auto made = std::make_unique<AcDbDictionary>();
    if (status == Acad::eOk) status = named->setAt(m_name, made.get(), id);
    named->close();
    if (status != Acad::eOk) return status;
    // Filed, so it is now open for write.
    dictionary = made.release();
    if (mode != AcDb::kForWrite) dictionary->downgradeOpen();
    return Acad::eOk;
}

}  // namespace VqData
