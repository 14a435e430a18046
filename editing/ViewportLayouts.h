#pragma once
// ViewportFun: tiled viewport layouts of model space. Each function adds the records of a
// configuration to the viewport table, in the order given, and makes it current with the
// host command "-VPORTS", "R", name. Records already under that name stay: calling a layout
// twice leaves both sets in the configuration. Nothing is sent when no record was added
// (a null database, a table that does not open, a name the table refuses).
//
// Corners are normalised screen coordinates. A 2D record shows the top view in the visual
// style "2dWireframe"; a 3D one looks along (1, -1, 1) in the style "Realistic" (a style the
// drawing lacks leaves the record without one).

#include "frame/VqExport.h"
#include "host/ge/AcGePoint2d.h"
#include "host/mfc/CString.h"

class AcDbDatabase;

namespace ViewportFun {

// Four quarters: (0, 0)-(0.5, 0.5), (0, 0.5)-(0.5, 1), (0.5, 0)-(1, 0.5), (0.5, 0.5)-(1, 1);
// views of centre (0, 0), 100 wide and high, all 2D.
VQ_EXPORT void Create4ViewPorts(AcDbDatabase* db, CString name);
// Left (0, 0)-(0.5, 1) and right (0.5, 0)-(1, 1), each 3D when its flag is nonzero, with
// the given view centre and size.
VQ_EXPORT void CreateLRViewPorts(AcDbDatabase* db, CString name, AcGePoint2d center, double width,
                                 double height, int left3D, int right3D);
// Left and right, centre (0, 0), 100 wide and high, both 2D.
VQ_EXPORT void CreateLRViewPorts(AcDbDatabase* db, CString name);
// Bottom (0, 0)-(1, 0.5) and top (0, 0.5)-(1, 1), centre (0, 0), 100 wide and high, 2D.
VQ_EXPORT void CreateTBViewPorts(AcDbDatabase* db, CString name);

}  // namespace ViewportFun
