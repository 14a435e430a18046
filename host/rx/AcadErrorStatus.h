#pragma once
// The host's error statuses. eOk is 0. Three values are fixed by the host's interface and
// relied on by callers: 46 (not that kind of class), 50 (invalid DXF code) and 52 (bad DXF
// sequence). Every other value is this layer's own and stable; acadErrorStatusText names each.

namespace Acad {

enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,
    eInvalidInput = 3,
    eOutOfMemory = 6,
    eInvalidOpenState = 8,
    eHandleExists = 10,
    eNullHandle = 11,
    eUnknownHandle = 13,
    eHandleInUse = 14,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eNullEntityPointer = 20,
    eIllegalEntityType = 21,
    eKeyNotFound = 22,
    eDuplicateKey = 23,
    eInvalidIndex = 24,
    eAlreadyInDb = 26,
    eInvalidExtents = 30,
    eInvalidAdsName = 31,
    eInvalidSymbolTableName = 32,
    eInvalidKey = 33,
    eWrongObjectType = 34,
    eWrongDatabase = 35,
    eInvalidDwgVersion = 37,
    eEndOfObject = 40,
    eEndOfFile = 41,
    eNotOpenForRead = 44,
    eNotOpenForWrite = 45,
    eNotThatKindOfClass = 46,
    eInvalidBlockName = 47,
    eMissingDxfField = 48,
    eInvalidDxfCode = 50,
    eInvalidResBuf = 51,
    eBadDxfSequence = 52,
    eFilerError = 53,
    eDxfReadAborted = 63,
    eFileAccessErr = 72,
    eFileNotFound = 76,
    eWasErased = 78,
    ePermanentlyErased = 79,
    eWasOpenForRead = 80,
    eWasOpenForWrite = 81,
    eWasOpenForNotify = 84,
    eOnLockedLayer = 85,
    eAtMaxReaders = 88,
    eNotAnEntity = 91,
    eDuplicateRecordName = 93,
    eWasNotOpenForWrite = 98,
    eCannotBeErasedByCaller = 103,
    eWasNotErased = 105,
    eNoDatabase = 110,
    eRegappIdNotFound = 112,
    eNotInDatabase = 123,
    eDegenerateGeometry = 130,
    eBadDwgHeader = 131,
    eMissingSymbol = 132,
    eLoadFailed = 133,
    eNotLoaded = 134,
};

}  // namespace Acad

// A short English name of the status, for messages ("eNotThatKindOfClass").
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);
