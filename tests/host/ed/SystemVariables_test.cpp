/*
 * Checks reading and writing system variables through resbuf values, whose restype says which
 * member of resval counts. acedGetVar and acedSetVar are the calls open to applications, while
 * SetSystemVariable is the host's own way in.
 */
#include "host/ed/SystemVariables.h"

#include <gtest/gtest.h>

#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

resbuf Short(short value) {
    // The braces zero the rest of the structure, so the item is not linked to another one.
    resbuf item{};
    item.restype = RTSHORT;
    item.resval.rint = value;
    return item;
}

resbuf Point3d(double x, double y, double z) {
    resbuf item{};
    item.restype = RT3DPOINT;
    item.resval.rpoint[0] = x;
    item.resval.rpoint[1] = y;
    item.resval.rpoint[2] = z;
    return item;
}

using SystemVariables = vqtest::HostSession;

TEST_F(SystemVariables, StartingValuesHaveTheirKinds) {
    struct Case {
        const wchar_t* name;
        short type;
    };
    // The lower-case viewctr shows that names are found in any case.
    for (const Case& c :
         {Case{L"CVPORT", RTSHORT}, Case{L"viewctr", RT3DPOINT}, Case{L"VIEWSIZE", RTREAL},
          Case{L"SCREENSIZE", RTPOINT}, Case{L"LASTPOINT", RT3DPOINT}, Case{L"CMDECHO", RTSHORT}}) {
        resbuf value{};
        ASSERT_EQ(acedGetVar(c.name, &value), RTNORM);
        EXPECT_EQ(value.restype, c.type);
    }
    resbuf value{};
    EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &value), RTERROR);
    EXPECT_EQ(acedGetVar(L"CVPORT", nullptr), RTERROR);
}

TEST_F(SystemVariables, SetVarChecksWritabilityAndKind) {
    const resbuf echoOff = Short(0);
    EXPECT_EQ(acedSetVar(L"CMDECHO", &echoOff), RTNORM);
    const resbuf point = Point3d(1, 2, 3);
    EXPECT_EQ(acedSetVar(L"CMDECHO", &point), RTERROR);  // wrong kind
    // The value has the right kind for VIEWCTR, so only the write protection can be the reason for
    // the refusal.
    EXPECT_EQ(acedSetVar(L"VIEWCTR", &point), RTERROR);  // read-only
    EXPECT_EQ(acedSetVar(L"LASTPOINT", &point), RTNORM);

    resbuf value{};
    acedGetVar(L"CMDECHO", &value);
    EXPECT_EQ(value.resval.rint, 0);
    acedGetVar(L"LASTPOINT", &value);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[2], 3);
    // An x of 0 instead of 1 shows that the refused call changed nothing.
    acedGetVar(L"VIEWCTR", &value);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[0], 0);

    // Takes the very point that acedSetVar refused, because the read-only rule does not hold for
    // this call.
    EXPECT_TRUE(vqed::SetSystemVariable(L"VIEWCTR", point));  // the host's own update
    acedGetVar(L"VIEWCTR", &value);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[1], 2);
}

}  // namespace
