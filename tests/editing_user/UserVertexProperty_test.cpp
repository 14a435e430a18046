/*
 * Tests a prompt for a number that shows a marker at the point in question while it waits. Each
 * case queues one way of ending the prompt, then checks the return code, the value and the marker
 * left in model space. The marker is erased on every ending tested, so the tests look for it among
 * erased objects.
 */
#include "editing/UserVertexProperty.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display/CVqDbVertex.h"
#include "host/rx/adscodes.h"
#include "tests/editing_user/EditorSession.h"

namespace {

using VqFun::user::AskVertexProperty;

class UserVertexProperty : public vqtest::EditorSession {
  protected:
    // Markers of model space, erased ones included: (live?, centre, radius).
    struct Marker {
        bool erased = false;
        AcGePoint3d centre;
        double radius = 0.0;
    };
    // Reads model space from the start on each call, so markers of earlier cases are in the result
    // too, in the order the space lists them.
    std::vector<Marker> Markers() {
        std::vector<Marker> markers;
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
            ADD_FAILURE() << "model space does not open";
            return markers;
        }
        for (AcDbObjectId id : space->entityIds()) {
            CVqDbVertex* marker = nullptr;
            // The last argument lets erased objects open. An entity of another class does not open
            // as CVqDbVertex and is skipped.
            if (acdbOpenObject(marker, id, AcDb::kForRead, true) != Acad::eOk) continue;
            markers.push_back({marker->isErased(), marker->GetCent(), marker->GetRadius()});
            marker->close();
        }
        space->close();
        return markers;
    }
};

TEST_F(UserVertexProperty, MarksThePointWhileAsking) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        int result;
        double value;
    };
    const std::vector<Case> cases = {
        {"number", [] { vqed::QueueReal(12.5); }, RTNORM, 12.5},
        {"Esc", [] { vqed::QueueCancel(); }, RTCAN, -1.0},
        {"Enter", [] { vqed::QueueEnter(); }, RTNONE, -1.0},
        {"no answer left", [] {}, RTCAN, -1.0},
        {"exception", [] { vqed::QueueFailure(L"broken input"); }, RTERROR, -1.0},
    };
    const AcGePoint3d point(3, 4, 0);
    for (const Case& c : cases) {
        vqed::ClearInput();
        vqed::ClearTranscript();
        c.answer();
        // Seeded with -1, which has to survive each ending except the typed number.
        double value = -1.0;
        EXPECT_EQ(AskVertexProperty(point, value, L"输入标高"), c.result) << c.name;
        EXPECT_DOUBLE_EQ(value, c.value) << c.name;
        EXPECT_EQ(Prompts().front(), L"输入标高") << c.name;
        const std::vector<Marker> markers = Markers();
        // Stops the test here if there is none, since back() on an empty vector is undefined.
        ASSERT_FALSE(markers.empty()) << c.name << ": a marker was placed";
        // The last entry is the marker of the current case; the erased ones of earlier cases come
        // before it.
        EXPECT_TRUE(markers.back().erased) << c.name << ": and erased again";
        EXPECT_TRUE(markers.back().centre.isEqualTo(point)) << c.name;
        EXPECT_DOUBLE_EQ(markers.back().radius, 400.0) << c.name;
    }
    // Looks once more at the markers of the whole run. The command line was cleared before each
    // case, so the text below comes from the exception case, which must stay last.
    for (const Marker& marker : Markers()) EXPECT_TRUE(marker.erased);
    EXPECT_EQ(vqed::CommandLineText(), L"\n 2/11/2007 10:32");
}

}  // namespace
