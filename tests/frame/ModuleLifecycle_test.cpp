#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cache/CEntCacheManager.h"
#include "cache/CVQCompShowCtrl.h"
#include "cache/CVQDWG_GJInfoManager.h"
#include "cache/CVqSizeShowCtrl.h"
#include "editing/CMaterailManager.h"
#include "frame/ModuleState.h"
#include "geometry/CVQGeoOpr.h"
#include "host/ed/AcUiDll.h"
#include "host/mfc/ExtensionModule.h"
#include "host/rx/AcRxDynamicLinker.h"
#include "support/baseclass/ModuleTracker.h"
#include "tests/support/HostSession.h"

namespace {

// Read access to the singletons' instance pointers.
struct GeoOprPeek : CVQGeoOpr {
    static CVQGeoOpr* Held() { return m_pInstance; }
};
struct CompShowPeek : CVQCompShowCtrl {
    static CVQCompShowCtrl* Held() { return m_pInstance; }
};
struct SizeShowPeek : CVqSizeShowCtrl {
    static CVqSizeShowCtrl* Held() { return m_pInstance; }
};
struct EntCachePeek : CEntCacheManager {
    static CEntCacheManager* Held() { return m_pInstance; }
};
struct GJInfoPeek : CVQDWG_GJInfoManager {
    static CVQDWG_GJInfoManager* Held() { return m_pInstance; }
};

// Which of the four singletons released at unload are held, in release order.
struct HeldFour {
    bool compShow, sizeShow, geoOpr, entCache;
};
HeldFour HeldNow() {
    return {CompShowPeek::Held() != nullptr, SizeShowPeek::Held() != nullptr,
            GeoOprPeek::Held() != nullptr, EntCachePeek::Held() != nullptr};
}

// A singleton's destruction, with what was still held while it ran.
struct Destruction {
    std::string name;
    HeldFour held;
};
std::vector<Destruction>& Destructions() {
    static std::vector<Destruction> seen;
    return seen;
}

// Stand-ins installed as the instances of the three classes with a virtual destructor;
// each notes when it is destroyed.
struct CompShowSpy : CVQCompShowCtrl {
    ~CompShowSpy() override { Destructions().push_back({"CVQCompShowCtrl", HeldNow()}); }
    static void Install() { m_pInstance = new CompShowSpy; }
};
struct SizeShowSpy : CVqSizeShowCtrl {
    ~SizeShowSpy() override { Destructions().push_back({"CVqSizeShowCtrl", HeldNow()}); }
    static void Install() { m_pInstance = new SizeShowSpy; }
};
struct GeoOprSpy : CVQGeoOpr {
    ~GeoOprSpy() override { Destructions().push_back({"CVQGeoOpr", HeldNow()}); }
    static void Install() { m_pInstance = new GeoOprSpy; }
};

bool ScopeSeen(int number) {
    const auto& history = vqcommon::CModuleTracker::History();
    return std::any_of(
        history.begin(), history.end(),
        [&](const vqcommon::CModuleTracker::Scope& s) { return s.number == number && !s.open; });
}

using ModuleLifecycle = vqtest::HostSession;

TEST_F(ModuleLifecycle, InitialisationUnlocksThenRegistersTheApplication) {
    const auto& calls = acrxDynamicLinker->calls();
    ASSERT_GE(calls.size(), 2u);
    const auto& unlock = calls[calls.size() - 2];
    const auto& aware = calls.back();
    EXPECT_EQ(unlock.operation, L"unlockApplication");
    EXPECT_EQ(aware.operation, L"registerAppMDIAware");
    EXPECT_EQ(unlock.application, module().appId());
    EXPECT_EQ(aware.application, module().appId());
    EXPECT_EQ(VqModule::Instance(), module().instance());
    EXPECT_EQ(VqModule::Extension().attached, 1);
    EXPECT_EQ(VqModule::Extension().moduleResource, module().instance());
}

TEST_F(ModuleLifecycle, UnknownMessagesAreIgnored) {
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    for (AcRx::AppMsgCode code :
         {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kQuitMsg, static_cast<AcRx::AppMsgCode>(99)}) {
        EXPECT_EQ(module().sendMessage(code), AcRx::kRetOK);
    }
    EXPECT_EQ(GeoOprPeek::Held(), geo);
}

TEST_F(ModuleLifecycle, UnloadReleasesFourSingletonsAndSparesTwo) {
    CVQCompShowCtrl::Instance();
    CVqSizeShowCtrl::Instance();
    CVQGeoOpr::Instance();
    CEntCacheManager::Instance();
    CMaterailManager* materials = CMaterailManager::Instance();
    CVQDWG_GJInfoManager* tree = CVQDWG_GJInfoManager::Instance();
    EXPECT_EQ(module().sendMessage(AcRx::kUnloadAppMsg), AcRx::kRetOK);
    EXPECT_EQ(CompShowPeek::Held(), nullptr);
    EXPECT_EQ(SizeShowPeek::Held(), nullptr);
    EXPECT_EQ(GeoOprPeek::Held(), nullptr);
    EXPECT_EQ(EntCachePeek::Held(), nullptr);
    EXPECT_EQ(GJInfoPeek::Held(), tree);
    EXPECT_EQ(CMaterailManager::Instance(), materials);
    EXPECT_TRUE(ScopeSeen(1001));
    CMaterailManager::Release();
    CVQDWG_GJInfoManager::Release();
}

TEST_F(ModuleLifecycle, UnloadReleasesTheFourInTheirOrder) {
    CVQCompShowCtrl::Release();
    CVqSizeShowCtrl::Release();
    CVQGeoOpr::Release();
    CompShowSpy::Install();
    SizeShowSpy::Install();
    GeoOprSpy::Install();
    CEntCacheManager::Instance();
    Destructions().clear();

    EXPECT_EQ(module().sendMessage(AcRx::kUnloadAppMsg), AcRx::kRetOK);

    // Each class's pointer is cleared after its object is gone, so a destructor sees itself
    // held; the ones released before it are cleared and the ones after it still held.
    const struct {
        const char* name;
        HeldFour held;
    } expected[] = {
        {"CVQCompShowCtrl", {true, true, true, true}},
        {"CVqSizeShowCtrl", {false, true, true, true}},
        {"CVQGeoOpr", {false, false, true, true}},
    };
    ASSERT_EQ(Destructions().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Destruction& seen = Destructions()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(seen.name, expected[i].name);
        EXPECT_EQ(seen.held.compShow, expected[i].held.compShow);
        EXPECT_EQ(seen.held.sizeShow, expected[i].held.sizeShow);
        EXPECT_EQ(seen.held.geoOpr, expected[i].held.geoOpr);
        EXPECT_EQ(seen.held.entCache, expected[i].held.entCache);
    }
    EXPECT_EQ(EntCachePeek::Held(), nullptr) << "released last";
}

TEST_F(ModuleLifecycle, ReleaseTwiceAndInstanceAfterRelease) {
    CVQGeoOpr::Instance();
    CVQGeoOpr::Release();
    CVQGeoOpr::Release();
    EXPECT_EQ(GeoOprPeek::Held(), nullptr);
    CVQGeoOpr* fresh = CVQGeoOpr::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(CVQGeoOpr::Instance(), fresh);
    CVQGeoOpr::Release();
}

TEST_F(ModuleLifecycle, SecondProcessAttachDoesNotInitialiseAgain) {
    const int inits = vqmfc::ExtensionInitCount();
    const int links = vqmfc::LiveDynLinkLibraryCount();
    const int uiInits = vqed::AcUiInitCount();
    EXPECT_TRUE(module().callDllMain(DLL_PROCESS_ATTACH));
    EXPECT_EQ(vqmfc::ExtensionInitCount(), inits);
    EXPECT_EQ(vqmfc::LiveDynLinkLibraryCount(), links);
    EXPECT_EQ(vqed::AcUiInitCount(), uiInits + 1);
    EXPECT_TRUE(module().callDllMain(DLL_THREAD_ATTACH));
    EXPECT_TRUE(module().callDllMain(DLL_THREAD_DETACH));
}

TEST(ModuleDetach, DetachTerminatesTheExtensionOnceAndOnlyWhenAttached) {
    {
        AcRxLoadedModule module;
        ASSERT_EQ(module.load(VQ_MODULE_PATH), Acad::eOk);
        const int links = vqmfc::LiveDynLinkLibraryCount();
        const int terms = vqmfc::ExtensionTermCount();
        ASSERT_EQ(module.unload(), Acad::eOk);
        EXPECT_EQ(vqmfc::ExtensionTermCount(), terms + 1);
        EXPECT_EQ(vqmfc::LiveDynLinkLibraryCount(), links - 1);
        EXPECT_TRUE(ScopeSeen(2002));
    }
    vqmfc::SetExtensionInitFails(true);
    AcRxLoadedModule refused;
    const int uiInits = vqed::AcUiInitCount();
    ASSERT_EQ(refused.load(VQ_MODULE_PATH), Acad::eOk);  // the module still loads
    vqmfc::SetExtensionInitFails(false);
    EXPECT_EQ(VqModule::Extension().attached, 0);
    EXPECT_EQ(vqed::AcUiInitCount(), uiInits + 1);
    const int terms = vqmfc::ExtensionTermCount();
    ASSERT_EQ(refused.unload(), Acad::eOk);
    EXPECT_EQ(vqmfc::ExtensionTermCount(), terms);
}

}  // namespace
