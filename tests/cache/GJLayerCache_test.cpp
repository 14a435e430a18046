/*
 * Tests the static cache over the project's layer table against the sample project. Closed, it
 * passes each query to the table; StartCache opens it, and from then on a type's values are kept
 * from their first lookup until EndCache. The table's lookup counter shows which of the two
 * happened. An unknown type is answered differently in the two states, so callers cannot treat
 * them as interchangeable.
 */
#include <gtest/gtest.h>

#include "cache/CVqGJLayerCache.h"
#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "tests/cache/SampleProjectSession.h"

namespace {

constexpr int kAll = CProject_LayerInfoTable::kAllFloors;
constexpr int kPackedIndex2 = static_cast<int>(0xC3000002u);  // the sample's beam 3D colour

// Everything the cache answers for a type.
struct Answers {
    int name2D, name3D, color2D, color3D;  // results
    CString layer2D, layer3D;
    int colour2D, colour3D;
};

Answers Ask(int comType) {
    // The starting values are ones no test expects from the table, so a query that leaves its
    // output alone can be told from one that writes an empty name or 0.
    Answers a{0, 0, 0, 0, L"untouched", L"untouched", -7, -7};
    a.name2D = CVqGJLayerCache::Get2DLayerName(comType, a.layer2D);
    a.name3D = CVqGJLayerCache::Get3DLayerName(comType, a.layer3D);
    a.color2D = CVqGJLayerCache::Get2DLayerColor(comType, a.colour2D);
    a.color3D = CVqGJLayerCache::Get3DLayerColor(comType, a.colour3D);
    return a;
}

int Lookups() { return CAccessProject_LayerInfoTable::GetLookupCount(); }

class GJLayerCache : public vqtest::SampleProjectSession {
  protected:
    static void SetBeamLayer(const wchar_t* name, int color3D) {
        // Writes straight to the table, past the cache, so an open cache does not learn of the
        // change.
        CProject_LayerInfoRow row{kAll, 301, name, 9, 7, 0, L"3D-新", color3D, L"", 0};
        ASSERT_EQ(CAccessProject_LayerInfoTable().SetLayerInfo(row), 1);
    }
};

TEST_F(GJLayerCache, OpenOrClosedItGivesTheTableOfEveryFloor) {
    // Closed comes first, because the loop never closes the cache again once it is open.
    for (bool open : {false, true}) {
        if (open) CVqGJLayerCache::StartCache();
        const Answers beam = Ask(301);
        EXPECT_EQ(beam.name2D + beam.name3D + beam.color2D + beam.color3D, 4) << open;
        EXPECT_EQ(beam.layer2D, L"GJ-梁") << "not floor 2's own layer; open: " << open;
        EXPECT_EQ(beam.layer3D, L"3D-梁钢筋") << open;
        EXPECT_EQ(beam.colour2D, 2) << open;
        EXPECT_EQ(beam.colour3D, kPackedIndex2) << open;
    }
}

TEST_F(GJLayerCache, ATypeTheTableDoesNotKnow) {
    struct Case {
        bool open;
        int results;  // of the four queries
        const wchar_t* name2D;
        const wchar_t* name3D;
        int colour2D, colour3D;
    };
    const Case cases[] = {
        {false, 0, L"untouched", L"untouched", -7, -7},  // the table's own answer
        {true, 4, L"", L"", 0, 0},                       // the open cache's empty entry
    };
    for (const Case& c : cases) {
        if (c.open) CVqGJLayerCache::StartCache();
        // With the cache open, the second pass is served from the entry the first one left and
        // must give the same answers.
        for (int pass = 0; pass < 2; ++pass) {
            const Answers unknown = Ask(999);
            EXPECT_EQ(unknown.name2D + unknown.name3D + unknown.color2D + unknown.color3D,
                      c.results)
                << "open: " << c.open << ", pass " << pass;
            EXPECT_EQ(unknown.layer2D, c.name2D) << "open: " << c.open;
            EXPECT_EQ(unknown.layer3D, c.name3D) << "open: " << c.open;
            EXPECT_EQ(unknown.colour2D, c.colour2D) << "open: " << c.open;
            EXPECT_EQ(unknown.colour3D, c.colour3D) << "open: " << c.open;
        }
    }
}

TEST_F(GJLayerCache, ClosedEveryQueryAsksTheTable) {
    CAccessProject_LayerInfoTable::ResetLookupCount();
    Ask(301);
    Ask(301);
    Ask(999);
    // Three calls of Ask with four queries each; neither the repeated type nor the unknown one
    // saves a lookup.
    EXPECT_EQ(Lookups(), 12);
}

TEST_F(GJLayerCache, OpenEachTypeIsLookedUpOnceUntilTheEnd) {
    CVqGJLayerCache::StartCache();
    CAccessProject_LayerInfoTable::ResetLookupCount();
    Ask(301);
    // Four queries but three lookups, because the 2D name and the 2D colour are fetched together.
    EXPECT_EQ(Lookups(), 3) << "2D values, 3D name, 3D colour";
    Ask(301);
    EXPECT_EQ(Lookups(), 3);
    Ask(999);
    Ask(999);
    // Only one more than before: the first miss settles all four queries for the type, and the
    // empty entry serves the second Ask.
    EXPECT_EQ(Lookups(), 4) << "an unknown type is asked once too";

    SetBeamLayer(L"GJ-梁-新", 77);
    CVqGJLayerCache::StartCache();  // does not nest, keeps the entries
    EXPECT_EQ(Ask(301).layer2D, L"GJ-梁") << "changes are seen after the end";
    CVqGJLayerCache::EndCache();
    const Answers changed = Ask(301);
    EXPECT_EQ(changed.layer2D, L"GJ-梁-新");
    EXPECT_EQ(changed.colour2D, 9);
    EXPECT_EQ(changed.layer3D, L"3D-新");
    EXPECT_EQ(changed.colour3D, 77);
    CAccessProject_LayerInfoTable::ResetLookupCount();
    Ask(301);
    // Four lookups for one Ask is the count of a closed cache; an open one would need three.
    // StartCache was called twice, so nesting would have left it open.
    EXPECT_EQ(Lookups(), 4) << "one EndCache closed it";
}

TEST_F(GJLayerCache, AComponentsColourIsTheColourOfItsType) {
    // Component 7 shares type 301 with the sample's component 3, so both must get the same colour.
    CProject_ComponentRow second{7, 301, L"KL2", 2, L""};
    CString error;
    ASSERT_EQ(CAccessProject_ComponentsTable().SetComponent(second, error), 1) << error.ToUtf8();
    for (bool open : {false, true}) {
        if (open) CVqGJLayerCache::StartCache();
        int first = -7, other = -7, unknown = -7;
        EXPECT_EQ(CVqGJLayerCache::Get3DLayerColor_ComID(3, first), 1);
        EXPECT_EQ(CVqGJLayerCache::Get3DLayerColor_ComID(7, other), 1);
        EXPECT_EQ(first, kPackedIndex2);
        EXPECT_EQ(other, kPackedIndex2);
        EXPECT_EQ(CVqGJLayerCache::Get3DLayerColor_ComID(1, first), 1);
        EXPECT_EQ(first, static_cast<int>(0xC3000001u)) << "component 1 is a column (101)";
        // A component that does not exist has a type the table does not know.
        EXPECT_EQ(CVqGJLayerCache::Get3DLayerColor_ComID(404, unknown), open ? 1 : 0);
        // Open, the empty entry writes 0 as the colour; closed, the variable keeps its -7.
        EXPECT_EQ(unknown, open ? 0 : -7);
    }
}

}  // namespace
