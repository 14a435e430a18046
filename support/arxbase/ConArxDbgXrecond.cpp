#include "support/arxbase/ConArxDbgXrecond.h"

namespace VqData {

CConArxDbgXrecond::CConArxDbgXrecond(AcDbObjectId objectId) : m_objectId(objectId) {}

CConArxDbgXrecond::CConArxDbgXrecond(AcDbObject* openObject)
    : m_objectId(openObject != nullptr ? openObject->objectId() : AcDbObjectId::kNull),
      m_openObject(openObject) {}

Acad::ErrorStatus CConArxDbgXrecond::extensionDictionaryOf(AcDbObject& object, bool create,
                                                           AcDbObjectId& dictionaryId) {
    dictionaryId = object.extensionDictionary();
    if (!dictionaryId.isNull() || !create) return Acad::eOk;
    const bool upgrade = !object.isWriteEnabled();
    Acad::ErrorStatus status = upgrade ? object.upgradeOpen() : Acad::eOk;
    if (status != Acad::eOk) return status;
    status = object.createExtensionDictionary();
    dictionaryId = object.extensionDictionary();
    if (upgrade) object.downgradeOpen();
    return status;
}

Acad::ErrorStatus CConArxDbgXrecond::openDictionary(AcDbDictionary*& dictionary,
                                                    AcDb::OpenMode mode, bool create) {
    dictionary = nullptr;
    AcDbObjectId dictionaryId;
    Acad::ErrorStatus status = Acad::eOk;
    if (m_openObject != nullptr) {
        status = extensionDictionaryOf(*m_openObject, create, dictionaryId);
    } else {
        AcDbObject* object = nullptr;
        status = acdbOpenAcDbObject(object, m_objectId, AcDb::kForRead);
        if (status != Acad::eOk) return status;
        status = extensionDictionaryOf(*object, create, dictionaryId);
        object->close();
    }
    if (status != Acad::eOk || dictionaryId.isNull()) return status;
    return acdbOpenObject(dictionary, dictionaryId, mode);
}

}  // namespace VqData
