// Every outline loop of a component's shape entries, placed along a direction.

#include <algorithm>

#include "shapes/CreateEntityPubFun.h"
#include "shapes/SectionGeometry.h"
#include "support/baseclass/Calc.h"
#include "support/logicdata/VQVectorEntityInfo_SimEnt.h"
#include "support/projectdb/SLComponentManager.h"

namespace CreateEntityPubFun {

namespace {

// Component types whose sections run the other way round.
constexpr int kMirroredTypes[] = {101, 102, 103, 104, 105, 106, 107, 111, 112, 113, 501, 502,
                                  601, 602, 603, 607, 608, 803, 804, 805, 808, 811, 813, 814};

// A component whose type cannot be read counts as not mirrored.
bool IsMirroredType(int comId) {
    int type = 0;
    if (!CSLComponentManager::Instance()->GetComType(comId, type)) return false;
    return std::find(std::begin(kMirroredTypes), std::end(kMirroredTypes), type) !=
           std::end(kMirroredTypes);
}

// The casts are unchecked, so the entry must have passed IsOutline first. An entry that is not a
// BianEnt is read as a TaiEnt, and only its start outline is used.
const CArray<CVQVectorEntityInfo_Bian*>* OutlineEdgesOf(const CVQVectorEntityInfo_SimEnt& entry) {
    if (entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_BianEnt)))
        return static_cast<const CVQVectorEntityInfo_BianEnt&>(entry).GetBianArr();
    return static_cast<const CVQVectorEntityInfo_TaiEnt&>(entry).GetStartBianArr();
}

bool IsOutline(const CVQVectorEntityInfo_SimEnt& entry) {
    return entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_JM)) ||
           entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_ZUI)) ||
           entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_ZHU)) ||
           entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_TAI)) ||
           entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_SpecTAI));
}

// The loop of one entry, repeated `count` times where it repeats; 0 for an entry of no
// known kind or one that does not evaluate.
int LoopOf(const CVQVectorEntityInfo_SimEnt& entry, int count, CSectioninfo& loop) {
    if (IsOutline(entry)) {
        // Needed only for the call; the loop keeps points and bulges, and the normal is dropped.
        AcGeVector3d normal;
        return GetSectionInfo(OutlineEdgesOf(entry), count, loop.arrPoint, loop.arrBulge, normal);
    }
    AcGePoint3d centre;
    if (entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_YZ))) {
        const auto& column = static_cast<const CVQVectorEntityInfo_YZ&>(entry);
        // The normal is stored like a point, as three expressions, so it is read as one and turned
        // into a vector afterwards.
        AcGePoint3d normal;
        if (!GetPoint3d_PtInfo(column.GetPtCenter(), centre) ||
            !GetPoint3d_PtInfo(column.GetPtVer(), normal))
            return 0;
        vqshapes::AppendCircle(centre, normal.asVector(), vqcommon::Calc(column.GetRadio()),
                               loop.arrPoint, loop.arrBulge);
        return 1;
    }
    if (entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_QIU))) {
        const auto& ball = static_cast<const CVQVectorEntityInfo_QIU&>(entry);
        if (!GetPoint3d_PtInfo(ball.GetPtCenter(), centre)) return 0;
        // No normal is read for this kind: the circle lies parallel to the XY plane, and its
        // radius comes from GD, whatever `count` is.
        vqshapes::AppendCircle(centre, AcGeVector3d::kZAxis, vqcommon::Calc(entry.GetGD()),
                               loop.arrPoint, loop.arrBulge);
        return 1;
    }
    if (entry.IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_CFT))) {
        const auto& face = static_cast<const CVQVectorEntityInfo_CFT&>(entry);
        // "N" stands for the whole DTBL expression, kept together as one operand.
        const CString n = L"(" + entry.GetDTBL() + L")";
        // With i = 1 and j = count the corners are evaluated like the first copy of a repeated
        // edge. The brackets round N matter: with DTBL "2+1", "N*2" gives 6 and not 4.
        const CString j = vqshapes::DecimalText(count);
        AcGePoint3d p1, p2, p3;
        if (!GetPoint3d_XHBPtInfo(face.GetPt1(), n, L"1", j, p1) ||
            !GetPoint3d_XHBPtInfo(face.GetPt2(), n, L"1", j, p2) ||
            !GetPoint3d_XHBPtInfo(face.GetPt3(), n, L"1", j, p3))
            return 0;
        // The fourth corner completes a parallelogram: (0,0), (4,0), (4,3) give p3 + (p1 − p2) =
        // (0,3). The four zero bulges make all sides straight.
        for (const AcGePoint3d& p : {p1, p2, p3, p3 + (p1 - p2)}) {
            loop.arrPoint.append(p);
            loop.arrBulge.append(0.0);
        }
        return 1;
    }
    return 0;
}

// The loops of every entry, with counts from DTBL or GD, then placed in `frame` and moved
// by `at`.
int PlacedLoops(const CArray<CVQVectorEntityInfo_SimEnt*>& entries, const AcGePoint3d& at,
                bool countByGD, bool mirrorZ, bool mirrorType, const AcGeMatrix3d& frame,
                AcArray<CSectioninfo>& out) {
    for (const CVQVectorEntityInfo_SimEnt* entry : entries) {
        if (entry == nullptr) return 0;
        CSectioninfo loop;
        // The same expression text feeds the repeat count of outlines and the j of a CFT entry;
        // kinds that do not repeat ignore it.
        const int count = vqshapes::CountOf(countByGD ? entry->GetGD() : entry->GetDTBL());
        // One entry that fails ends the whole call. Loops of earlier entries are then still in
        // `out`, not yet placed, so callers must go by the return value.
        if (!LoopOf(*entry, count, loop)) return 0;
        out.append(loop);
    }
    const AcGeVector3d move = at - AcGePoint3d::kOrigin;
    // The two flips cancel. For dir (0,0,−1) a mirrored type gets the frame of (0,0,1) and keeps
    // its bulges; a type that is not mirrored gets them negated.
    const double bulgeSense = (mirrorType ? -1.0 : 1.0) * (mirrorZ ? -1.0 : 1.0);
    // Placing runs over the whole of `out`, not just the loops added here, so the callers empty it
    // first; loops left from before would be moved again. Each point is turned by the frame, which
    // sits at the world origin, and only then shifted to `at`.
    for (int k = 0; k < out.length(); ++k) {
        CSectioninfo& loop = out[k];
        for (int p = 0; p < loop.arrPoint.length(); ++p)
            loop.arrPoint[p] = frame * loop.arrPoint[p] + move;
        for (int b = 0; b < loop.arrBulge.length(); ++b) loop.arrBulge[b] *= bulgeSense;
    }
    return 1;
}

}  // namespace

// Repeat counts come from DTBL here, and the X and Y axes follow from the direction alone.
int GetSectionPolyLine(int comId, AcGePoint3d at, AcGeVector3d dir, AcArray<CSectioninfo>& out) {
    out.setLogicalLength(0);
    const CArray<CVQVectorEntityInfo_SimEnt*>* entries = vqshapes::EntriesOf(comId);
    if (entries == nullptr) return 0;
    // Taken from the direction as passed in, before a mirrored type reverses it. Tested after the
    // reversal, it would report the opposite sense for vertical directions and the bulge signs
    // would turn over.
    const bool mirrorZ = dir.isEqualTo(AcGeVector3d(0, 0, -1));
    const bool mirrorType = IsMirroredType(comId);
    if (mirrorType) dir = -dir;
    dir = vqshapes::CleanDirection(dir);
    AcGeVector3d x, y;
    vqshapes::AxesAlong(dir, x, y);
    return PlacedLoops(*entries, at, false, mirrorZ, mirrorType,
                       vqshapes::FrameAt(AcGePoint3d::kOrigin, x, y, dir), out);
}

// Differs from the overload above in two ways: repeat counts come from GD, and `up` fixes the turn
// about the direction. `up` becomes the frame's Y axis as given, so it should be perpendicular to
// `dir`; parallel to it, the cross product for X would be zero.
int GetSectionPolyLine(int comId, AcGePoint3d at, AcGeVector3d dir, AcGeVector3d up,
                       AcArray<CSectioninfo>& out) {
    out.setLogicalLength(0);
    const CArray<CVQVectorEntityInfo_SimEnt*>* entries = vqshapes::EntriesOf(comId);
    if (entries == nullptr) return 0;
    const bool mirrorZ = dir.isEqualTo(AcGeVector3d(0, 0, -1));
    const bool mirrorType = IsMirroredType(comId);
    // The reversal also turns X, which is up × dir: with up (0,0,1), dir (1,0,0) gives X =
    // (0,1,0), and reversed it gives (0,−1,0).
    if (mirrorType) dir = -dir;
    dir = dir.normal();
    return PlacedLoops(*entries, at, true, mirrorZ, mirrorType,
                       vqshapes::FrameAt(AcGePoint3d::kOrigin, up.crossProduct(dir), up, dir), out);
}

}  // namespace CreateEntityPubFun
