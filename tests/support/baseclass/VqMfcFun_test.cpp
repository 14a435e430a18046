#include "support/baseclass/VqMfcFun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/mfc/WideConvert.h"

namespace {

TEST(DoubleToString, ThreeDecimalsThatWtofReadsBack) {
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {
        {2.5, L"2.500"},
        {1.0, L"1.000"},
        {-0.25, L"-0.250"},
        {0.0, L"0.000"},
        {1234567.891, L"1234567.891"},
        {1.0005, L"1.000"},
        {-12.3456, L"-12.346"},
    };
    for (const auto& c : cases) {
        const CString text = VqMfc::Fun::DoubleToString(c.value, 3);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_NEAR(_wtof(text), c.value, 5e-4);
    }
    EXPECT_EQ(VqMfc::Fun::DoubleToString(2.5, 0), L"2");
    EXPECT_EQ(VqMfc::Fun::DoubleToString(2.5, -4), L"2");
}

TEST(MultiByte, ChineseTextRoundTrips) {
    const CString texts[] = {L"贴图材质", L"梁Liang GJ-3 钢筋；", L"", L"a\xE9\x20AC",
                             CString(std::wstring(1, static_cast<wchar_t>(0x20BB7)))};
    for (const CString& text : texts) {
        const std::string bytes = VqMfc::Fun::VQ_T2A(text);
        EXPECT_EQ(VqMfc::Fun::VQ_A2T(bytes.c_str()), text) << bytes;
        EXPECT_EQ(VqMfc::Fun::VQ_A2T(bytes.data(), static_cast<long>(bytes.size())), text);
    }
    // UTF-8: three bytes per character of the basic CJK block, no terminating zero counted.
    EXPECT_EQ(VqMfc::Fun::VQ_T2A(L"贴图材质"), "\xE8\xB4\xB4\xE5\x9B\xBE\xE6\x9D\x90\xE8\xB4\xA8");
}

TEST(MultiByte, LengthFormReadsNoFurtherThanAskedOrAZero) {
    const std::string bytes = VqMfc::Fun::VQ_T2A(L"钢筋");  // 6 bytes
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(bytes.data(), 3), L"钢");
    const char withZero[] = {'a', 'b', '\0', 'c'};
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(withZero, 4), L"ab");
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(bytes.data(), 0), L"");
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(bytes.data(), -5), L"");
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(nullptr, 6), L"");
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(nullptr), L"");
    // A character cut in the middle becomes the replacement character, never garbage.
    EXPECT_EQ(VqMfc::Fun::VQ_A2T(bytes.data(), 4), L"钢\xFFFD");
}

// Sets the data-folder setting for one test and restores it afterwards.
class SysDataSetting : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv(kName)) m_old = old;
    }
    void TearDown() override {
        if (m_old) {
            setenv(kName, m_old->c_str(), 1);
        } else {
            unsetenv(kName);
        }
    }
    static constexpr const char* kName = "VQ_SYSDATA_DIR";

  private:
    std::optional<std::string> m_old;
};

TEST_F(SysDataSetting, ComesFromTheSettingWithoutTrailingSeparators) {
    setenv(kName, "D:\\VQ\\SysData\\", 1);
    EXPECT_EQ(VqMfc::Fun::GetSysDataPath(), L"D:\\VQ\\SysData");
    setenv(kName, "/opt/vq/数据//", 1);
    EXPECT_EQ(VqMfc::Fun::GetSysDataPath(), L"/opt/vq/数据");
}

TEST_F(SysDataSetting, DefaultsToTheFolderBesideTheLibrary) {
    for (bool empty : {false, true}) {
        if (empty) {
            setenv(kName, "", 1);
        } else {
            unsetenv(kName);
        }
        const CString path = VqMfc::Fun::GetSysDataPath();
        EXPECT_EQ(path.Left(1), L"/") << path.ToUtf8();
        EXPECT_EQ(path.Right(8), L"/SysData") << path.ToUtf8();
    }
}

}  // namespace
