// ExplodeEllipse: an ellipse replaced by arcs through its points, on the temporary layer.

#include <cmath>
#include <string>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/Transcript.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

// The test compares the whole command line with this text, so it has to match the module's message
// character for character.
const wchar_t kTooFew[] = L"分解的段数过少，不建议少于3段";
const double kTwoPi = 2.0 * std::acos(-1.0);

class ExplodeEllipseTest : public vqtest::HostSession {
  protected:
    AcDbObjectId AddEllipse(const AcGeVector3d& normal) {
        // Centre (3, 2), half axes 10 along x and 5 across. The normal decides which way the
        // parameter runs round it.
        return vqtest::AddToDrawing(
            new AcDbEllipse(AcGePoint3d(3, 2, 0), normal, AcGeVector3d(10, 0, 0), 0.5));
    }

    // The ellipse's point at each of 2·count + 1 evenly spaced parameters.
    static AcGePoint3d EllipsePoint(AcDbObjectId id, int i, int count) {
        CVqAcDbOpenAction<AcDbEllipse> open;
        // EXPECT is used because this function returns a point, and a GoogleTest ASSERT would need
        // a void one.
        EXPECT_EQ(open.OpenObject(id, AcDb::kForRead), Acad::eOk);
        double start = 0.0;
        double end = 0.0;
        open->getStartParam(start);
        open->getEndParam(end);
        AcGePoint3d point;
        // The multiplication by i comes first and is done in doubles, so the division does not
        // drop the fraction. With count 4 and i = 3 the point lies three eighths of the way from
        // start to end.
        open->getPointAtParam(start + (end - start) * i / (2 * count), point);
        return point;
    }
};

TEST_F(ExplodeEllipseTest, FourArcsThroughNinePoints) {
    // With normal −Z the same parameters run clockwise seen from above, so both directions are
    // tried.
    for (const AcGeVector3d& normal : {AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, -1)}) {
        const AcDbObjectId ellipse = AddEllipse(normal);
        const AcDbObjectId layerBefore = database()->clayer();
        AcDbObjectIdArray arcs;
        ASSERT_EQ(CVQGeoOpr::Instance()->ExplodeEllipse(ellipse, arcs, 4), 1);
        ASSERT_EQ(arcs.length(), 4);
        // The arcs go on a layer of their own, but the drawing's current layer must be the same
        // after the call as before it.
        EXPECT_EQ(database()->clayer(), layerBefore);
        for (int k = 0; k < 4; ++k) {
            CVqAcDbOpenAction<AcDbArc> arc;
            ASSERT_EQ(arc.OpenObject(arcs[k], AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(std::wstring(arc->layer()), L"tempLayerName");
            EXPECT_TRUE(Near(arc->normal(), AcGeVector3d::kZAxis));
            EXPECT_EQ(arc->center().z, 0.0);
            // Each arc runs through its three points and covers the middle one.
            const AcGePoint3d first = EllipsePoint(ellipse, 2 * k, 4);
            const AcGePoint3d middle = EllipsePoint(ellipse, 2 * k + 1, 4);
            const AcGePoint3d last = EllipsePoint(ellipse, 2 * k + 2, 4);
            AcGePoint3d start;
            AcGePoint3d end;
            arc->getStartPoint(start);
            arc->getEndPoint(end);
            // The arcs have normal +Z and so run counterclockwise. For an ellipse with normal −Z
            // the first point is therefore the arc's end and the last one its start.
            const bool counterClockwise = normal.z > 0;
            EXPECT_TRUE(Near(start, counterClockwise ? first : last, 1e-9));
            EXPECT_TRUE(Near(end, counterClockwise ? last : first, 1e-9));
            double param = 0.0;
            EXPECT_EQ(arc->getParamAtPoint(middle, param), Acad::eOk);
            // The sweep must stay below half a turn, which rules out the long way round through
            // the same end points.
            EXPECT_LT(arc->totalAngle(), kTwoPi / 2);
        }
        // The ellipse is left as it was.
        CVqAcDbOpenAction<AcDbEllipse> open;
        ASSERT_EQ(open.OpenObject(ellipse, AcDb::kForRead), Acad::eOk);
        EXPECT_FALSE(open->isErased());
    }
    EXPECT_TRUE(vqed::ShownTexts(vqed::ShownKind::kPrint).empty());
}

TEST_F(ExplodeEllipseTest, FewerThanThreeArcsIsRefusedWithAMessage) {
    const AcDbObjectId ellipse = AddEllipse(AcGeVector3d::kZAxis);
    AcDbObjectIdArray arcs;
    // The list is filled beforehand to show that a refusal neither clears it nor adds to it.
    arcs.append(ellipse);
    EXPECT_EQ(CVQGeoOpr::Instance()->ExplodeEllipse(ellipse, arcs, 2), 0);
    EXPECT_EQ(arcs.length(), 1);
    EXPECT_EQ(vqed::CommandLineText(), kTooFew);
}

TEST_F(ExplodeEllipseTest, OtherEntitiesGiveNothing) {
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbObjectIdArray arcs;
    // A count of 2 would bring the message for an ellipse. The command line stays empty here, so
    // an entity of another kind is turned away without it.
    EXPECT_EQ(CVQGeoOpr::Instance()->ExplodeEllipse(line, arcs, 2), 0);
    EXPECT_EQ(CVQGeoOpr::Instance()->ExplodeEllipse(AcDbObjectId(), arcs, 4), 0);
    EXPECT_TRUE(arcs.isEmpty());
    EXPECT_EQ(vqed::CommandLineText(), L"");
}

}  // namespace
