// The closed 2D section outline of a component and its placement.

#include <algorithm>

#include "host/db/entities/AcDbPolyline.h"
#include "shapes/CreateEntityPubFun.h"
#include "shapes/SectionGeometry.h"
#include "support/logicdata/VQVectorEntityInfo_SimEnt.h"

namespace CreateEntityPubFun {

int GetSectionPolyLine(int comId, AcDbPolyline& pl) {
    const CArray<CVQVectorEntityInfo_SimEnt*>* entries = vqshapes::EntriesOf(comId);
    if (entries == nullptr) return 0;
    for (const CVQVectorEntityInfo_SimEnt* entry : *entries) {
        // The first entry of this kind decides the result; other kinds and null entries are passed
        // over, and later ones are not looked at.
        if (entry == nullptr || !entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_JM))) continue;
        const auto* section = static_cast<const CVQVectorEntityInfo_JM*>(entry);
        AcArray<AcGePoint3d> points;
        AcArray<double> bulges;
        AcGeVector3d normal;
        if (!GetSectionInfo(section->GetBianArr(), vqshapes::CountOf(entry->GetDTBL()), points,
                            bulges, normal))
            return 0;
        // The old vertices go only after the outline has evaluated, so a failure above leaves `pl`
        // as it was. The Z coordinates and the normal are dropped here; placing is left to the
        // functions below.
        pl.reset(false, 0);
        const int vertices = std::min(points.length(), bulges.length());
        for (int k = 0; k < vertices; ++k)
            pl.addVertexAt(static_cast<unsigned>(k), points[k].convert2d(), bulges[k]);
        pl.setClosed(true);
        return 1;
    }
    return 0;
}

int Get3DPolyline(AcDbPolyline& pl, AcGePoint3d origin, AcGeVector3d z, AcGeVector3d ref) {
    z = vqshapes::CleanDirection(z);
    ref = vqshapes::CleanDirection(ref);
    // Y comes out as the part of `ref` perpendicular to z, so `ref` may lean but must not be
    // parallel to z. With z = (0,0,1) and ref = (0,1,0), x is (1,0,0) and y is (0,1,0).
    const AcGeVector3d x = ref.crossProduct(z);
    const AcGeVector3d y = z.crossProduct(x);
    return pl.transformBy(vqshapes::FrameAt(origin, x, y, z)) == Acad::eOk ? 1 : 0;
}

int TransformPolyLine(AcDbPolyline& pl, AcGePoint3d pt, AcGeVector3d z) {
    z = vqshapes::CleanDirection(z);
    AcGeVector3d x, y;
    vqshapes::AxesAlong(z, x, y);
    return pl.transformBy(vqshapes::FrameAt(AcGePoint3d::kOrigin, x, y, z)) == Acad::eOk ? 1 : 0;
}

// When the transform fails, `pl` has already been rebuilt with the section.
int GetJM(int comId, AcGePoint3d origin, AcGeVector3d z, AcGeVector3d ref, AcDbPolyline& pl) {
    if (!GetSectionPolyLine(comId, pl)) return 0;
    return Get3DPolyline(pl, origin, z, ref);
}

}  // namespace CreateEntityPubFun
