/*
 * Checks one loaded module at a time: failed loads leave the object unloaded with a reason, and a
 * running module reports its interface version and refuses a second load.
 */
#include <gtest/gtest.h>

#include "host/rx/AcRxApp.h"
#include "host/rx/AppLoader.h"
#include "tests/support/HostSession.h"

namespace {

TEST(AppLoader, MissingFileGivesAReason) {
    AcRxLoadedModule module;
    EXPECT_EQ(module.load("no-such-module.so"), Acad::eFileNotFound);
    EXPECT_FALSE(module.isLoaded());
    EXPECT_NE(module.error().find(L"no-such-module.so"), std::wstring::npos);
    // Calls on a module that never loaded answer with error codes.
    EXPECT_EQ(module.unload(), Acad::eNotLoaded);
    EXPECT_EQ(module.sendMessage(AcRx::kInitAppMsg), AcRx::kRetError);
}

TEST(AppLoader, LibraryWithoutEntryPointIsRefused) {
    AcRxLoadedModule module;
    EXPECT_EQ(module.load(VQ_PARTIAL_MODULE_PATH), Acad::eMissingSymbol);
    EXPECT_FALSE(module.isLoaded());
    EXPECT_NE(module.error().find(L"acrxEntryPoint"), std::wstring::npos);
}

using ModuleLoad = vqtest::HostSession;

TEST_F(ModuleLoad, AnswersReleaseEighteen) {
    EXPECT_TRUE(module().isLoaded());
    EXPECT_EQ(module().apiVersion(), 18 << 16);
    // The release sits in the upper 16 bits, with zero below it here.
    EXPECT_EQ(module().apiVersion() >> 16, 18);
    EXPECT_EQ(module().load(VQ_MODULE_PATH), Acad::eAlreadyInDb);
}

}  // namespace
