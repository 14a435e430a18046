/*
 * Loads real module libraries in various orders and checks what is left of their services and
 * commands. The toolbox registers a service, and the sibling counts itself as a dependent of it
 * when it starts, which fixes the order: toolbox first in, last out. A list loads from front to
 * back and stops at the first failure, after which the whole list is empty again. Each test starts
 * from a reset editor, because commands, services and the command-line text are shared by the
 * process.
 */
#include "host/rx/LoadedModules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ModuleService.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcEdCommandStack.h"
#include "host/ed/EditorReset.h"
#include "host/ed/Transcript.h"
#include "host/mfc/Utf8.h"
#include "host/rx/AcRxService.h"

namespace {

// The toolbox module and the sibling module that depends on it, loaded as a host does.
class LoadedModules : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset comes first so that the document manager starts without anything an earlier test
        // left.
        vqed::ResetEditor();
        vqed::StartDocumentManager();
    }
    void TearDown() override { vqed::ResetEditor(); }

    // Narrow text is what the test messages can print.
    static std::string Error(const AcRxLoadedModules& modules) {
        return vqmfc::WideToUtf8(modules.error());
    }
};

TEST_F(LoadedModules, SiblingDependsOnTheToolboxUntilBothAreUnloadedLastFirst) {
    AcRxLoadedModules modules;
    ASSERT_EQ(modules.load({VQ_MODULE_PATH, VQ_SIBLING_MODULE_PATH}), Acad::eOk) << Error(modules);
    ASSERT_EQ(modules.modules().size(), 2u);
    const AcRxService* toolbox = acrxFindService(VQMODULE_SERVICE_NAME);
    ASSERT_NE(toolbox, nullptr);
    // The one dependent is the sibling; this count is what blocks the toolbox from unloading
    // below.
    EXPECT_EQ(toolbox->dependencyCount(), 1);
    EXPECT_NE(acedRegCmds->lookupCmd(L"VQCOVERBARS"), nullptr);

    // The toolbox alone is refused while the sibling needs it, and stays usable.
    AcRxLoadedModule& first = *modules.modules().front();
    EXPECT_EQ(first.unload(), Acad::eNotApplicable);
    EXPECT_TRUE(first.isLoaded());
    EXPECT_NE(first.error().find(L"still needed by 1 dependent module"), std::wstring::npos);

    // Unloading the list works where the single unload failed, because the sibling goes first and
    // brings the count back to 0.
    EXPECT_EQ(modules.unload(), Acad::eOk) << Error(modules);
    EXPECT_TRUE(modules.modules().empty());
    EXPECT_FALSE(acrxServiceIsRegistered(VQMODULE_SERVICE_NAME));
    EXPECT_EQ(acedRegCmds->lookupCmd(L"VQCOVERBARS"), nullptr);
}

TEST_F(LoadedModules, SiblingWithoutTheToolboxRefusesToStartAndSaysWhy) {
    AcRxLoadedModules modules;
    EXPECT_EQ(modules.load({VQ_SIBLING_MODULE_PATH}), Acad::eLoadFailed);
    EXPECT_TRUE(modules.modules().empty());
    EXPECT_NE(Error(modules).find("refused the initialisation message"), std::string::npos);
    // The reason reaches the user through the command line, while the list's own error only says
    // that the module refused to start.
    EXPECT_NE(vqed::CommandLineText().find(L"the toolbox module (libvqmodule) is not loaded; load "
                                           L"it before this module"),
              std::wstring::npos);
    EXPECT_EQ(acedRegCmds->lookupCmd(L"VQSETCOVERS"), nullptr);
}

TEST_F(LoadedModules, SiblingBeforeTheToolboxIsRefusedAndTheToolboxNotLoaded) {
    AcRxLoadedModules modules;
    // Both libraries are named, yet the order alone makes this fail: the sibling looks for the
    // toolbox service before the toolbox has had its turn.
    EXPECT_EQ(modules.load({VQ_SIBLING_MODULE_PATH, VQ_MODULE_PATH}), Acad::eLoadFailed);
    EXPECT_TRUE(modules.modules().empty());
    EXPECT_FALSE(acrxServiceIsRegistered(VQMODULE_SERVICE_NAME));
}

TEST_F(LoadedModules, FailureLaterInTheListUnloadsTheModulesBeforeIt) {
    AcRxLoadedModules modules;
    // The third library has no entry point, so it fails after two modules have already started.
    // Both must be undone, the sibling before the toolbox it depends on.
    EXPECT_EQ(modules.load({VQ_MODULE_PATH, VQ_SIBLING_MODULE_PATH, VQ_PARTIAL_MODULE_PATH}),
              Acad::eMissingSymbol);
    EXPECT_NE(Error(modules).find("acrxEntryPoint"), std::string::npos);
    EXPECT_TRUE(modules.modules().empty());
    EXPECT_FALSE(acrxServiceIsRegistered(VQMODULE_SERVICE_NAME));
    EXPECT_EQ(acedRegCmds->lookupCmd(L"VQCOVERBARS"), nullptr);
}

TEST_F(LoadedModules, TheSameSiblingTwiceIsRefusedTheSecondTime) {
    AcRxLoadedModules modules;
    EXPECT_EQ(modules.load({VQ_MODULE_PATH, VQ_SIBLING_MODULE_PATH, VQ_SIBLING_MODULE_PATH}),
              Acad::eLoadFailed);
    EXPECT_NE(vqed::CommandLineText().find(L"its commands are already registered"),
              std::wstring::npos);
    // The refusal of the second copy also takes down the first one and the toolbox, so nothing
    // from the list remains.
    EXPECT_TRUE(modules.modules().empty());
    EXPECT_FALSE(acrxServiceIsRegistered(VQMODULE_SERVICE_NAME));
}

}  // namespace
