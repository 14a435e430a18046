/*
 * Checks how classes are entered in the system registry, and what happens to repeated, conflicting
 * and parentless definitions. A class is registered by name under an existing parent and then
 * found in the class dictionary, which is itself an object filed in the registry. The tests remove
 * none of their classes, so each uses a name of its own.
 */
#include <gtest/gtest.h>

#include "host/rx/AcRxClass.h"
#include "host/rx/AcRxDictionary.h"
#include "host/rx/HostAbort.h"

namespace {

AcRxObject* MakeNothing() { return nullptr; }
// Does the same as MakeNothing but has a different address, which is enough to make a class
// definition differ.
AcRxObject* MakeOther() { return nullptr; }

TEST(ClassRegistration, RootClassesAreFiledUnderTheRegistry) {
    AcRxDictionary* classes = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY));
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes, acrxClassDictionary);
    EXPECT_EQ(classes->at(L"AcRxObject"), AcRxObject::desc());
    EXPECT_EQ(AcRxClass::desc()->myParent(), AcRxObject::desc());
    EXPECT_TRUE(classes->isKindOf(AcRxDictionary::desc()));
    EXPECT_TRUE(classes->isKindOf(AcRxObject::desc()));
    EXPECT_FALSE(classes->isKindOf(AcRxClass::desc()));
    // A cast to a class the object does not derive from gives null.
    EXPECT_EQ(AcRxClass::cast(classes), nullptr);
    EXPECT_NE(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER), nullptr);
}

TEST(ClassRegistration, NewClassKeepsEveryValue) {
    AcRxClass* c = newAcRxClass(L"TestMarker", L"AcRxObject", 29, 63, 1, &MakeNothing,
                                L"TESTMARKER", L"TestApp");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(acrxClassDictionary->at(L"TestMarker"), c);
    EXPECT_STREQ(c->name(), L"TestMarker");
    EXPECT_STREQ(c->dxfName(), L"TESTMARKER");
    EXPECT_STREQ(c->appName(), L"TestApp");
    EXPECT_EQ(c->myParent(), AcRxObject::desc());
    EXPECT_EQ(c->proxyFlags(), 1);
    int maintenance = 0;
    // The version is the return value and the maintenance number comes back through the argument.
    EXPECT_EQ(c->getClassVersion(maintenance), 29);
    EXPECT_EQ(maintenance, 63);
    EXPECT_TRUE(c->isDerivedFrom(AcRxObject::desc()));
    EXPECT_FALSE(AcRxObject::desc()->isDerivedFrom(c));
}

TEST(ClassRegistration, TwiceWithTheSameAndWithADifferentDefinition) {
    AcRxClass* first =
        newAcRxClass(L"TestTwice", L"AcRxObject", 29, 63, 1, &MakeNothing, L"TWICE", L"App");
    ASSERT_NE(first, nullptr);
    // An identical definition is accepted and returns the existing class, so registering twice is
    // harmless.
    EXPECT_EQ(newAcRxClass(L"TestTwice", L"AcRxObject", 29, 63, 1, &MakeNothing, L"TWICE", L"App"),
              first);
    try {
        newAcRxClass(L"TestTwice", L"AcRxObject", 29, 63, 1, &MakeOther, L"TWICE", L"App");
        FAIL() << "a different definition must abort";
    } catch (const AcRxHostAbort& abort) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the message.
        EXPECT_EQ(abort.message().rfind(L"Class mismatch", 0), 0u);
    }
    // The conflict leaves the first definition in place.
    EXPECT_EQ(acrxClassDictionary->at(L"TestTwice"), first);
}

TEST(ClassRegistration, UnknownParentIsRefused) {
    // The parent is looked up by name and must already be registered; otherwise no entry is made.
    EXPECT_EQ(newAcRxClass(L"TestOrphan", L"NoSuchParent", 0, 0, 0, nullptr, L"", L""), nullptr);
    EXPECT_EQ(acrxClassDictionary->at(L"TestOrphan"), nullptr);
}

}  // namespace
