#include "support/baseclass/Parms.h"

#include <gtest/gtest.h>

namespace {

TEST(CParms, KeepsOrderAndFindsTheFirstExactName) {
    CParms parms;
    EXPECT_EQ(parms.Add(L"Width", L"300", L"", 1), 0);
    CParm height;
    height.SetParm(L"高度", L"600", L"section height", 1);
    EXPECT_EQ(parms.Add(height), 1);
    EXPECT_EQ(parms.Add(L"width", L"400", L"", 1), 2);
    EXPECT_EQ(parms.Add(L"Width", L"500", L"", 2), 3);
    ASSERT_EQ(parms.GetCount(), 4);
    EXPECT_EQ(parms.GetAt(1).GetParmName(), L"高度");
    EXPECT_EQ(parms.GetAt(1).GetParmText(), L"section height");

    CParm found;
    ASSERT_TRUE(parms.GetParm(L"Width", found));
    EXPECT_EQ(found.GetParmValue(), L"300");
    EXPECT_EQ(found.GetParmType(), 1);
    ASSERT_TRUE(parms.GetParm(L"width", found));
    EXPECT_EQ(found.GetParmValue(), L"400");
    ASSERT_TRUE(parms.GetParm(L"高度", found));
    EXPECT_EQ(found.GetParmValue(), L"600");
}

TEST(CParms, MissingNameLeavesTheOutParameterAlone) {
    CParms parms;
    CParm out(L"kept", L"1", L"", 1);
    EXPECT_FALSE(parms.GetParm(L"Width", out));
    parms.Add(L"Width", L"300", L"", 1);
    EXPECT_FALSE(parms.GetParm(L"WIDTH", out));
    EXPECT_EQ(out.GetParmName(), L"kept");

    parms.RemoveAll();
    EXPECT_EQ(parms.GetCount(), 0);
    EXPECT_FALSE(parms.GetParm(L"Width", out));
}

TEST(CParm, SetParmReplacesEveryField) {
    CParm parm(L"a", L"1", L"first", 2);
    parm.SetParm(L"b", L"", L"", 1);
    EXPECT_EQ(parm.GetParmName(), L"b");
    EXPECT_EQ(parm.GetParmValue(), L"");
    EXPECT_EQ(parm.GetParmText(), L"");
    EXPECT_EQ(parm.GetParmType(), 1);
}

}  // namespace
