/*
 * Checks that services are registered once by name and that each keeps a count of its dependents.
 */
#include <gtest/gtest.h>

#include "host/rx/AcRxService.h"

namespace {

TEST(Services, RegisterFindAndUnregister) {
    EXPECT_EQ(acrxRegisterService(nullptr), nullptr);
    EXPECT_EQ(acrxRegisterService(L""), nullptr);
    AcRxService* service = acrxRegisterService(L"TestService");
    ASSERT_NE(service, nullptr);
    // A repeated name returns the service already there, and one unregister call still removes it.
    EXPECT_EQ(acrxRegisterService(L"TestService"), service);
    EXPECT_TRUE(acrxServiceIsRegistered(L"TestService"));
    EXPECT_EQ(acrxServiceDictionary, acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
    EXPECT_TRUE(acrxUnregisterService(L"TestService"));
    EXPECT_FALSE(acrxServiceIsRegistered(L"TestService"));
    EXPECT_FALSE(acrxUnregisterService(L"TestService"));
    EXPECT_EQ(acrxFindService(nullptr), nullptr);
}

TEST(Services, DependentsAreCountedAndNeverBelowZero) {
    AcRxService service;
    // Removing at 0 has no effect. Had the count dropped to −1, the calls below would end at 0 and
    // not at 1.
    service.removeDependency();
    EXPECT_EQ(service.dependencyCount(), 0);
    service.addDependency();
    service.addDependency();
    service.removeDependency();
    EXPECT_EQ(service.dependencyCount(), 1);
}

}  // namespace
