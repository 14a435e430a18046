/*
 * Checks that curve entities survive being written and read back in DXF and DWG form. A table of
 * sample makers feeds the class-name, clone and round-trip tests, which write entities to
 * in-memory filers and compare the item lists. Further tests pin the order of DXF groups for an
 * arc and a polyline, and feed damaged streams to entities that already hold data. A filer that
 * has been written to is rewound before an entity reads from it, and a refused read must leave the
 * entity's former values in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbXline.h"
#include "host/rx/AcRxClass.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;

typedef std::function<std::unique_ptr<AcDbEntity>()> Maker;

// Fields are set away from plain values (bulges, widths, closed flag, elevation, tilted normal,
// thickness), so that one lost in filing shows as a difference. The third vertex has neither bulge
// nor width, which the group order test relies on.
std::unique_ptr<AcDbEntity> samplePolyline() {
    auto pl = std::make_unique<AcDbPolyline>();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
    pl->addVertexAt(1, AcGePoint2d(3, 1), -0.25);
    pl->addVertexAt(2, AcGePoint2d(4, 4));
    pl->setClosed(true);
    pl->setElevation(2.5);
    pl->setNormal(AcGeVector3d(0, 1, 1));
    pl->setThickness(0.75);
    return pl;
}

const struct {
    const wchar_t* dxfName;
    Maker make;
} kSamples[] = {
    {L"LINE",
     [] { return std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 6)); }},
    {L"ARC",
     [] {
         return std::make_unique<AcDbArc>(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, -1), 2.5, 0.3,
                                          4.0);
     }},
    {L"CIRCLE",
     [] {
         return std::make_unique<AcDbCircle>(AcGePoint3d(7, 8, 9), AcGeVector3d(1, 2, 3), 0.125);
     }},
    {L"LWPOLYLINE", samplePolyline},
    {L"ELLIPSE",
     [] {
         // The major axis (3, 4, 0) has length 5 and lies square to the normal; with the ratio 0.4
         // the minor radius is 2. The parameters 0.5 to 2.0 leave the ellipse open.
         return std::make_unique<AcDbEllipse>(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis,
                                              AcGeVector3d(3, 4, 0), 0.4, 0.5, 2.0);
     }},
    {L"XLINE",
     [] {
         auto x = std::make_unique<AcDbXline>();
         x->setBasePoint(AcGePoint3d(1, 2, 3));
         x->setUnitDir(AcGeVector3d(1, 1, 0));
         return x;
     }},
    {L"RAY",
     [] {
         auto r = std::make_unique<AcDbRay>();
         r->setBasePoint(AcGePoint3d(-1, 0, 0));
         r->setUnitDir(AcGeVector3d(0, 0, 1));
         return r;
     }},
};

// Item lists equal code by code, reals (and coordinates) within `tol`.
::testing::AssertionResult SameItems(const std::vector<resbuf*>& a, const std::vector<resbuf*>& b,
                                     double tol) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " items against " << b.size();
    for (size_t i = 0; i < a.size(); ++i) {
        const resbuf& x = *a[i];
        const resbuf& y = *b[i];
        // The code decides which member of the value union is read, so codes must agree before
        // values are compared.
        if (x.restype != y.restype)
            return ::testing::AssertionFailure()
                   << "item " << i << ": code " << x.restype << " against " << y.restype;
        bool same = true;
        switch (vqdb::ValueKindOfCode(x.restype)) {
            case vqdb::ValueKind::kString:
                // A null string counts as empty, as wcscmp must not be given a null pointer.
                same = std::wcscmp(x.resval.rstring ? x.resval.rstring : L"",
                                   y.resval.rstring ? y.resval.rstring : L"") == 0;
                break;
            case vqdb::ValueKind::kReal:
                // With a tolerance of 0.0 this asks for exact equality, and a NaN counts as
                // different even from another NaN.
                same = std::fabs(x.resval.rreal - y.resval.rreal) <= tol;
                break;
            case vqdb::ValueKind::kPoint:
                for (int k = 0; k < 3; ++k)
                    same = same && std::fabs(x.resval.rpoint[k] - y.resval.rpoint[k]) <= tol;
                break;
            case vqdb::ValueKind::kInt16:
                same = x.resval.rint == y.resval.rint;
                break;
            case vqdb::ValueKind::kInt32:
                same = x.resval.rlong == y.resval.rlong;
                break;
            // Kinds without a case here are compared by code alone.
            default:
                break;
        }
        if (!same)
            return ::testing::AssertionFailure()
                   << "item " << i << " (code " << x.restype << ") differs";
    }
    return ::testing::AssertionSuccess();
}

std::unique_ptr<AcDbEntity> blankOfSameClass(const AcDbEntity& entity) {
    return std::unique_ptr<AcDbEntity>(AcDbEntity::cast(entity.isA()->create()));
}

TEST(EntityFiling, ClassesAreRegisteredWithTheirDxfNames) {
    for (const auto& sample : kSamples) {
        const auto entity = sample.make();
        EXPECT_STREQ(entity->isA()->dxfName(), sample.dxfName);
        EXPECT_TRUE(entity->isKindOf(AcDbCurve::desc()));
    }
}

// Entity and clone are compared through their DXF output, so this covers the fields that
// dxfOutFields writes. The tolerance is zero because a clone must carry the same values, not
// rounded ones.
TEST(EntityFiling, CloneThroughTheDwgFilerKeepsEveryField) {
    for (const auto& sample : kSamples) {
        const auto entity = sample.make();
        std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
        ASSERT_NE(copy, nullptr) << sample.dxfName;
        AcDbMemoryDxfFiler original, copied;
        ASSERT_EQ(entity->dxfOutFields(&original), Acad::eOk);
        ASSERT_EQ(copy->dxfOutFields(&copied), Acad::eOk);
        EXPECT_TRUE(SameItems(original.items(), copied.items(), 0.0)) << sample.dxfName;
    }
}

TEST(EntityFiling, DxfRoundTrip) {
    for (const auto& sample : kSamples) {
        const auto entity = sample.make();
        AcDbMemoryDxfFiler written;
        ASSERT_EQ(entity->dxfOutFields(&written), Acad::eOk);
        written.rewind();
        // The blank starts from its class defaults, so the second output matches the first when
        // the reader has really taken the values in.
        const auto read = blankOfSameClass(*entity);
        ASSERT_EQ(read->dxfInFields(&written), Acad::eOk)
            << sample.dxfName << ": " << written.errorMessage();
        AcDbMemoryDxfFiler rewritten;
        ASSERT_EQ(read->dxfOutFields(&rewritten), Acad::eOk);
        // Angles travel in degrees, so allow their rounding.
        EXPECT_TRUE(SameItems(written.items(), rewritten.items(), 1e-12)) << sample.dxfName;
    }
}

TEST(EntityFiling, DxfGroupsInTheHostsOrder) {
    AcDbArc arc(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, -1), 2.0, kPi / 2, kPi);
    AcDbMemoryDxfFiler filer;
    ASSERT_EQ(arc.dxfOutFields(&filer), Acad::eOk);
    std::vector<int> codes;
    // Zero doubles as "not found yet", which works as long as the circle marker is not the very
    // first item.
    size_t circle = 0;
    for (size_t i = 0; i < filer.items().size(); ++i) {
        const resbuf* item = filer.items()[i];
        if (item->restype == 100 && std::wcscmp(item->resval.rstring, L"AcDbCircle") == 0)
            circle = i;
        if (circle != 0) codes.push_back(item->restype);
    }
    // The list starts with the marker itself, then centre, radius and normal, then the arc's own
    // marker and its two angles. No 39 appears, unlike for the polyline below, which has a
    // thickness.
    EXPECT_EQ(codes, (std::vector<int>{100, 10, 40, 210, 100, 50, 51}));
    // The centre is in the object coordinates of the normal: seen from below, x and the
    // height run the other way.
    const resbuf* centre = filer.items()[circle + 1];
    EXPECT_DOUBLE_EQ(centre->resval.rpoint[2], -5.0);
    // Counted from the circle marker, the start angle is the fifth item after it (10, 40, 210,
    // 100, 50), and pi / 2 comes out as 90.
    EXPECT_DOUBLE_EQ(filer.items()[circle + 5]->resval.rreal, 90.0) << "angles in degrees";

    AcDbMemoryDxfFiler plFiler;
    ASSERT_EQ(samplePolyline()->dxfOutFields(&plFiler), Acad::eOk);
    std::vector<int> plCodes;
    bool inPolyline = false;
    for (const resbuf* item : plFiler.items()) {
        if (item->restype == 100)
            inPolyline = std::wcscmp(item->resval.rstring, L"AcDbPolyline") == 0;
        if (inPolyline) plCodes.push_back(item->restype);
    }
    // Count, flags, elevation and thickness precede the vertices. A bulge (42) follows the first
    // two vertices but not the third, which was given none; widths are written for all three
    // although just the first was given any.
    EXPECT_EQ(plCodes, (std::vector<int>{100, 90, 70, 38, 39, 10, 40, 41, 42, 10, 40, 41, 42, 10,
                                         40, 41, 210}));
}

// A copy of the items with `change` applied; it returns false to drop an item.
void rewrite(const AcDbMemoryDxfFiler& from, AcDbMemoryDxfFiler& to,
             const std::function<bool(resbuf&, AcDbMemoryDxfFiler&)>& change) {
    // The callback may write items of its own to `to` first; they then come ahead of the item it
    // was called for.
    for (const resbuf* item : from.items()) {
        resbuf copy = *item;
        if (change(copy, to)) to.writeResBuf(copy);
    }
    to.rewind();
}

TEST(EntityFiling, BadDxfIsRefusedAndLeavesTheEntity) {
    AcDbArc arc(AcGePoint3d(1, 1, 0), 2.0, 0.0, 1.0);
    AcDbMemoryDxfFiler good;
    ASSERT_EQ(arc.dxfOutFields(&good), Acad::eOk);

    AcDbMemoryDxfFiler noMarker;
    rewrite(good, noMarker, [](resbuf& item, AcDbMemoryDxfFiler&) {
        return !(item.restype == 100 && std::wcscmp(item.resval.rstring, L"AcDbArc") == 0);
    });
    AcDbArc target(AcGePoint3d(9, 9, 9), 1.0, 0.0, 1.0);
    EXPECT_EQ(target.dxfInFields(&noMarker), Acad::eBadDxfSequence);
    EXPECT_NE(std::wstring(noMarker.errorMessage()), L"");

    AcDbMemoryDxfFiler negative;
    rewrite(good, negative, [](resbuf& item, AcDbMemoryDxfFiler&) {
        if (item.restype == 40) item.resval.rreal = -2.0;
        return true;
    });
    EXPECT_EQ(target.dxfInFields(&negative), Acad::eInvalidInput);
    // The centre comes before the bad radius in the stream, so this shows that values are held
    // back until the read has succeeded.
    EXPECT_TRUE(enttest::Near(target.center(), AcGePoint3d(9, 9, 9)));

    AcDbMemoryDxfFiler plGood;
    ASSERT_EQ(samplePolyline()->dxfOutFields(&plGood), Acad::eOk);
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(7, 7));
    AcDbMemoryDxfFiler bulgeFirst;
    bool inserted = false;
    rewrite(plGood, bulgeFirst, [&](resbuf& item, AcDbMemoryDxfFiler& to) {
        // A bulge belongs to the vertex before it. Here 42 is put ahead of the first 10, where no
        // vertex exists yet; the flag keeps it to that one place.
        if (item.restype == 10 && !inserted) {
            inserted = true;
            to.writeDouble(42, 0.5);
        }
        return true;
    });
    EXPECT_EQ(pl.dxfInFields(&bulgeFirst), Acad::eBadDxfSequence);
    AcDbMemoryDxfFiler wrongCount;
    rewrite(plGood, wrongCount, [](resbuf& item, AcDbMemoryDxfFiler&) {
        // The stream holds three vertices, so a count of a million contradicts it and the read is
        // refused.
        if (item.restype == 90) item.resval.rlong = 1000000;
        return true;
    });
    EXPECT_EQ(pl.dxfInFields(&wrongCount), Acad::eInvalidInput);
    EXPECT_EQ(pl.numVerts(), 1u);
}

TEST(EntityFiling, TruncatedDwgStreamIsRefused) {
    const auto pl = samplePolyline();
    AcDbMemoryDwgFiler filer;
    ASSERT_EQ(pl->dwgOutFields(&filer), Acad::eOk);
    const std::vector<std::uint8_t> bytes = filer.bytes();
    AcDbMemoryDwgFiler truncated;
    // Dropping the last five bytes cuts the stream short of what the entity wrote. The subtraction
    // is unsigned, so the stream must hold at least five bytes, which a polyline of three vertices
    // does.
    truncated.setBytes(bytes.data(), bytes.size() - 5);
    AcDbPolyline target;
    target.addVertexAt(0, AcGePoint2d(7, 7));
    EXPECT_NE(target.dwgInFields(&truncated), Acad::eOk);
    EXPECT_EQ(target.numVerts(), 1u);
}

}  // namespace
