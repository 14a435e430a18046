#pragma once
// Helpers shared by the filing of the entities. Every reader refuses bad
// input with a status (and, for DXF, a message in the filer) and leaves the object as it
// was.

#include <functional>

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/ge/AcGePoint3d.h"

namespace vqdb {

// Consumes the subclass marker; eBadDxfSequence with a message when it is not next.
Acad::ErrorStatus expectSubclass(AcDbDxfFiler* filer, const wchar_t* subclassName);

// Hands each item of the current subclass to `take`, up to the next subclass marker,
// extended data or the end of the object. Stops at the first status `take` or the filer
// gives that is not eOk.
Acad::ErrorStatus readSubclassItems(AcDbDxfFiler* filer,
                                    const std::function<Acad::ErrorStatus(const resbuf&)>& take);

// Sets the filer's error with a message naming what was wrong, and returns the status.
Acad::ErrorStatus refuseDxf(AcDbDxfFiler* filer, Acad::ErrorStatus status, const wchar_t* what);

AcGePoint3d pointOf(const resbuf& item);
AcGeVector3d vectorOf(const resbuf& item);

// DXF files give angles in degrees; entities keep radians.
double degreesOf(double radians);
double radiansOf(double degrees);

bool isFinite(const AcGePoint3d& p);
bool isFinite(const AcGeVector3d& v);
// A finite vector of non-zero length, usable as a direction or a normal.
bool isUsableDirection(const AcGeVector3d& v);
// The direction made unit. A vector that is unit already (to rounding) is kept bit for
// bit, so that filing it again gives the same value.
AcGeVector3d unitOf(const AcGeVector3d& v);

}  // namespace vqdb
