/*
 * Stores a circle's centre, radius, normal and thickness, and builds points, angles, transforms
 * and filing on them. Angles run from referenceAxis towards the cross product of the normal with
 * it, in pointAtAngle and angleOf alike, so the two agree for points on the circle. Both readers
 * fill a local copy, check it and make its normal a unit vector before they replace the fields.
 */
#include "host/db/entities/CircleFields.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/ge/GeMath.h"

namespace vqdb {

namespace {

bool isValid(const CircleFields& c) {
    return isFinite(c.centre) && std::isfinite(c.radius) && c.radius >= 0.0 &&
           std::isfinite(c.thickness) && isUsableDirection(c.normal);
}

}  // namespace

// The second axis has length 1 only when the normal has, which the readers see to. With reference
// axis X, normal Z and radius 2, an angle of 90 degrees gives centre + (0, 2, 0).
AcGePoint3d CircleFields::pointAtAngle(double angle) const {
    const AcGeVector3d x = referenceAxis();
    const AcGeVector3d y = normal.crossProduct(x);
    return centre + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle));
}

// Both axes lie in the circle's plane, so a point off the plane gets the angle of its projection;
// the radius plays no part.
double CircleFields::angleOf(const AcGePoint3d& p) const {
    const AcGeVector3d x = referenceAxis();
    const AcGeVector3d v = p - centre;
    return gemath::normalizedAngle(
        std::atan2(v.dotProduct(normal.crossProduct(x)), v.dotProduct(x)));
}

CurvePiece CircleFields::arcPiece(double start, double sweep) const {
    return CurvePiece::arc(centre, normal, radius, referenceAxis(), start, sweep);
}

bool CircleFields::transformBy(const AcGeMatrix3d& m, bool& reversed) {
    PlaneImage image;
    // Nothing is changed, reversed included, when the plane has no usable image.
    if (!transformPlane(m, normal, image)) return false;
    centre = m * centre;
    radius *= image.scale;
    thickness *= image.scale;
    normal = image.normal;
    reversed = image.reversed;
    return true;
}

Acad::ErrorStatus CircleFields::dwgOut(AcDbDwgFiler* filer) const {
    filer->writePoint3d(centre);
    filer->writeDouble(radius);
    filer->writeVector3d(normal);
    filer->writeDouble(thickness);
    return filer->filerStatus();
}

Acad::ErrorStatus CircleFields::dwgIn(AcDbDwgFiler* filer) {
    CircleFields read;
    filer->readPoint3d(&read.centre);
    filer->readDouble(&read.radius);
    filer->readVector3d(&read.normal);
    filer->readDouble(&read.thickness);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!isValid(read)) return Acad::eInvalidInput;
    // isValid has already ruled out a normal of zero length, which could not be made a unit
    // vector.
    read.normal = unitOf(read.normal);
    *this = read;
    return Acad::eOk;
}

Acad::ErrorStatus CircleFields::dxfOut(AcDbDxfFiler* filer) const {
    filer->writeItem(100, L"AcDbCircle");
    if (thickness != 0.0) filer->writeDouble(39, thickness);
    filer->writePoint3d(10, AcGeMatrix3d::worldToPlane(normal) * centre);
    filer->writeDouble(40, radius);
    if (normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, normal);
    return filer->filerStatus();
}

Acad::ErrorStatus CircleFields::dxfIn(AcDbDxfFiler* filer) {
    Acad::ErrorStatus status = expectSubclass(filer, L"AcDbCircle");
    if (status != Acad::eOk) return status;
    CircleFields read;
    AcGePoint3d objectCentre;
    status = readSubclassItems(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                objectCentre = pointOf(item);
                break;
            case 39:
                read.thickness = item.resval.rreal;
                break;
            case 40:
                read.radius = item.resval.rreal;
                break;
            case 210:
                read.normal = vectorOf(item);
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!isUsableDirection(read.normal))
        return refuseDxf(filer, Acad::eInvalidInput, L"a circle normal of zero length");
    read.normal = unitOf(read.normal);
    // Group 10 is in the object coordinates of the circle's plane and may come before group 210,
    // so it is converted here, once the final normal is known.
    read.centre = AcGeMatrix3d::planeToWorld(read.normal) * objectCentre;
    if (!isValid(read))
        return refuseDxf(filer, Acad::eInvalidInput, L"a circle centre, radius or thickness");
    *this = read;
    return Acad::eOk;
}

}  // namespace vqdb
