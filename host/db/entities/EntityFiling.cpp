/*
 * Supports entity filing by stepping through DXF subclasses, converting items and angles, and
 * checking vectors. A reader calls expectSubclass for the marker and then readSubclassItems, which
 * feeds a callback until the subclass ends. Errors are returned as statuses, and refuseDxf also
 * records a message in the filer, so a callback can return its result directly.
 */
#include "host/db/entities/EntityFiling.h"

#include <cmath>
#include <limits>

#include "host/ge/GeMath.h"

namespace vqdb {

Acad::ErrorStatus expectSubclass(AcDbDxfFiler* filer, const wchar_t* subclassName) {
    if (filer->atSubclassData(subclassName)) return Acad::eOk;
    filer->setError(Acad::eBadDxfSequence, L"\nError: expected subclass marker %ls", subclassName);
    return Acad::eBadDxfSequence;
}

Acad::ErrorStatus readSubclassItems(AcDbDxfFiler* filer,
                                    const std::function<Acad::ErrorStatus(const resbuf&)>& take) {
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        resbuf item;
        const Acad::ErrorStatus read = filer->readItem(&item);
        if (read != Acad::eOk) return read;
        // Group code 100 marks the next subclass. It is pushed back so that the following
        // expectSubclass still finds it.
        if (item.restype == 100) {
            filer->pushBackItem();
            return Acad::eOk;
        }
        const Acad::ErrorStatus taken = take(item);
        if (taken != Acad::eOk) return taken;
    }
    return Acad::eOk;
}

Acad::ErrorStatus refuseDxf(AcDbDxfFiler* filer, Acad::ErrorStatus status, const wchar_t* what) {
    filer->setError(status, L"\nError: %ls", what);
    return status;
}

AcGePoint3d pointOf(const resbuf& item) {
    return AcGePoint3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

AcGeVector3d vectorOf(const resbuf& item) {
    return AcGeVector3d(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
}

double degreesOf(double radians) { return radians * (180.0 / gemath::kPi); }

double radiansOf(double degrees) { return degrees * (gemath::kPi / 180.0); }

bool isFinite(const AcGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool isFinite(const AcGeVector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isUsableDirection(const AcGeVector3d& v) { return isFinite(v) && !v.isZeroLength(); }

// Does not test for zero or non-finite vectors; isUsableDirection does. A length of 2 is
// normalized, while one within about 9e-16 of 1 is left alone.
AcGeVector3d unitOf(const AcGeVector3d& v) {
    constexpr double kUnitSlack = 4.0 * std::numeric_limits<double>::epsilon();
    return std::fabs(v.length() - 1.0) <= kUnitSlack ? v : v.normal();
}

}  // namespace vqdb
