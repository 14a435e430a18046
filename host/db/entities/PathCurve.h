/*
 * Answers a curve's queries by building a path from the derived class and handing it to free path
 * functions, which do the geometry. Nothing is cached here: a query asks for a new path, so it
 * follows the entity's current fields. Queries that pair points with distances go through the
 * parameter, the value both sides share. Intersection differs, since it passes on the entity
 * itself instead of its path.
 */
#pragma once
// The curve operations of the curve entities, written once: a class derives from
// PathCurve<itself> and supplies `vqdb::CurvePath curvePath(bool extend) const`; every
// parameter, point, distance, extents and intersection query then answers from that path.

#include "host/db/entities/AcDbCurve.h"
#include "host/db/entities/IntersectEntities.h"

namespace vqdb {

template <class Derived>
class PathCurve : public AcDbCurve {
  public:
    Acad::ErrorStatus getStartParam(double& param) const override {
        return pathStartParam(path(), param);
    }
    Acad::ErrorStatus getEndParam(double& param) const override {
        return pathEndParam(path(), param);
    }
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override {
        return pathStartPoint(path(), point);
    }
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override {
        return pathEndPoint(path(), point);
    }
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override {
        return pathPointAtParam(path(), param, point);
    }
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override {
        return pathParamAtPoint(path(), point, param);
    }
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override {
        return pathDistAtParam(path(), param, dist);
    }
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override {
        return pathParamAtDist(path(), dist, param);
    }
    // Two steps, each on its own path: the point becomes a parameter, then the parameter a
    // distance. If the first step fails, its error is returned and `dist` is not touched.
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override {
        double param = 0.0;
        const Acad::ErrorStatus status = getParamAtPoint(point, param);
        return status == Acad::eOk ? getDistAtParam(param, dist) : status;
    }
    Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override {
        double param = 0.0;
        const Acad::ErrorStatus status = getParamAtDist(dist, param);
        return status == Acad::eOk ? getPointAtParam(param, point) : status;
    }
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& derivative) const override {
        return pathFirstDeriv(path(), param, derivative);
    }
    // The only query that passes `extend` on; the others use the curve without extension.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest,
                                        bool extend = false) const override {
        return pathClosestPoint(path(extend), point, closest);
    }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override {
        return pathExtents(path(), extents);
    }
    using AcDbEntity::intersectWith;
    // The using-declaration above keeps base overloads visible that this override would otherwise
    // hide. The two markers have no effect on the result.
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                    AcGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override {
        return intersectEntities(*this, other, type, points);
    }

  protected:
    PathCurve() = default;

  private:
    // The cast binds the call at compile time, so curvePath need not be virtual; it is valid only
    // when Derived is the class that inherits this base. Path queries come through here so that
    // read access is checked before the fields are used.
    CurvePath path(bool extend = false) const {
        assertReadEnabled();
        return static_cast<const Derived*>(this)->curvePath(extend);
    }
};

}  // namespace vqdb
