#pragma once
// What the section functions share: directions and frames, counts from expression texts,
// circles as two half-circle edges, and the shape entries of a component.

#include "host/ge/AcGeMatrix3d.h"
#include "host/mfc/CArray.h"
#include "host/mfc/CString.h"
#include "host/rx/AcArray.h"

class CVQVectorEntityInfo_SimEnt;

namespace vqshapes {

// Components of a unit direction below this size are rounding left over from turning an
// axis, and are cleared so that such a direction is exactly an axis.
constexpr double kNegligibleComponent = 1e-10;

// A repeated edge gives at most this many points: far more than any section has, and few
// enough that a count that does not make sense fails instead of filling the memory.
constexpr int kMaxRepeatedPoints = 1000000;

// `v` made unit, cleared of negligible components and made unit again.
AcGeVector3d CleanDirection(const AcGeVector3d& v);

// The X and Y axes that go with the (clean, unit) Z axis `z`: X = z × (0,0,−1) and
// Y = z × X; along (0,0,−1) X = (−1,0,0) and Y = (0,−1,0), along (0,0,1) X and Y are the
// world's.
void AxesAlong(const AcGeVector3d& z, AcGeVector3d& x, AcGeVector3d& y);

// The frame at `origin` with axes x and y (made unit) and z.
AcGeMatrix3d FrameAt(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
                     const AcGeVector3d& z);

// The value of the expression cut to an integer (towards zero; beyond the int range it
// stops at the range's end, and a value that is not a number gives 0).
int CountOf(const CString& text);

CString DecimalText(int value);

// Appends the circle as the two half circles between its start point (as the host's circle
// entity gives it) and the point opposite, both with bulge 1.
void AppendCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                  AcArray<AcGePoint3d>& points, AcArray<double>& bulges);

// The shape entries of the component's description; null when it has none.
const CArray<CVQVectorEntityInfo_SimEnt*>* EntriesOf(int comId);

}  // namespace vqshapes
