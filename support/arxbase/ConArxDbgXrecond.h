#pragma once
// VqData::CConArxDbgXrecond: the tables kept in one object's extension dictionary, made
// on the first store. Built from the object's id, the container opens the object itself;
// built from an object that the caller holds open, it uses that open (an object open for
// read is upgraded for the moment it takes to make the extension dictionary).

#include "host/db/core/AcDbObject.h"
#include "support/arxbase/ConArxDbg.h"

namespace VqData {

class CConArxDbgXrecond : public CConArxDbg {
  public:
    explicit CConArxDbgXrecond(AcDbObjectId objectId);
    explicit CConArxDbgXrecond(AcDbObject* openObject);

  protected:
    Acad::ErrorStatus openDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode,
                                     bool create) override;

  private:
    // The id of the object's extension dictionary, made when missing if `create`.
    Acad::ErrorStatus extensionDictionaryOf(AcDbObject& object, bool create,
                                            AcDbObjectId& dictionaryId);

    AcDbObjectId m_objectId;
    AcDbObject* m_openObject = nullptr;
};

}  // namespace VqData
