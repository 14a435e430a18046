#pragma once
// Enumerations of the drawing database shared by its classes.

namespace AcDb {

enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

// Which operands an intersection may extend: a line becomes its unbounded line, an arc its
// full circle.
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };

enum Visibility { kVisible = 0, kInvisible = 1 };

// How a text sits on its alignment point (the values of drawing files).
enum TextHorzMode {
    kTextLeft = 0,
    kTextCenter = 1,
    kTextRight = 2,
    kTextAlign = 3,
    kTextMid = 4,
    kTextFit = 5
};
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };

enum SaveType { kR12Save = 0, kR13Save = 1, kR14Save = 2, k2000Save = 3, k2004Save = 4 };

// Drawing versions; 29 is the current one, passed to saveAs.
enum AcDbDwgVersion { kDHL_1015 = 23, kDHL_1800 = 25, kDHL_CURRENT = 29, kDHL_MC0_0 = 29 };

enum DuplicateRecordCloning {
    kDrcNotApplicable = 0,
    kDrcIgnore = 1,
    kDrcReplace = 2,
    kDrcXrefMangleName = 3,
    kDrcMangleName = 4,
    kDrcUnmangleName = 5
};

enum FilerType {
    kFileFiler = 0,
    kCopyFiler = 1,
    kUndoFiler = 2,
    kBagFiler = 3,
    kIdXlateFiler = 4,
    kPageFiler = 5,
    kDeepCloneFiler = 6,
    kIdFiler = 7,
    kPurgeFiler = 8,
    kWblockCloneFiler = 9
};

// How an owner holds the objects it names.
enum ReferenceType {
    kSoftPointerRef = 0,
    kHardPointerRef = 1,
    kSoftOwnershipRef = 2,
    kHardOwnershipRef = 3
};

}  // namespace AcDb

