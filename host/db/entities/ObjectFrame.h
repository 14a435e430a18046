#pragma once
// Object coordinates: entities that lie in a plane (solids, texts, block references,
// 2D polylines) keep their points in the frame of their normal (AcGeMatrix3d::planeToWorld,
// the arbitrary-axis rule of drawing files), as the files hold them.

#include "host/ge/AcGeMatrix3d.h"

namespace vqdb {

struct FrameChange {
    AcGeVector3d normal;  // unit
    AcGeMatrix3d map;     // old object coordinates to the new ones
};

// What a matrix does to the object coordinates of a plane with this unit normal: the new
// normal (the images of the plane's X and Y axes crossed, so that an outline keeps its
// turning sense in the new frame) and the map between the frames. False when the matrix
// flattens the plane.
bool changeFrame(const AcGeMatrix3d& m, const AcGeVector3d& normal, FrameChange& change);

// The angle of a direction of the plane, measured in its object coordinates from +X.
double angleInFrame(const AcGeVector3d& normal, const AcGeVector3d& direction);

}  // namespace vqdb
