#include <gtest/gtest.h>

#include <vector>

#include "support/logicdata/UIFunction.h"

namespace {

TEST(MessageBox, RecordsEveryBoxAndTellsTheListener) {
    UIFunction::ClearRecordedMessageBoxes();
    std::vector<CString> heard;
    UIFunction::SetMessageBoxListener(
        [&heard](const UIFunction::MessageBoxRecord& box) { heard.push_back(box.text); });
    EXPECT_EQ(UIFunction::VQMessageBox(L"图纸：A.DWG被其他程序使用：Error:3", L"", 0),
              UIFunction::kAnswerOk);
    UIFunction::VQMessageBox(L"second", L"caption", 0x40);
    UIFunction::SetMessageBoxListener(nullptr);
    UIFunction::VQMessageBox(L"unheard", L"", 0);

    const auto& boxes = UIFunction::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"图纸：A.DWG被其他程序使用：Error:3");
    EXPECT_EQ(boxes[0].caption, L"");
    EXPECT_EQ(boxes[0].style, 0);
    EXPECT_EQ(boxes[1].caption, L"caption");
    EXPECT_EQ(boxes[1].style, 0x40);
    EXPECT_EQ(heard, (std::vector<CString>{L"图纸：A.DWG被其他程序使用：Error:3", L"second"}));
    UIFunction::ClearRecordedMessageBoxes();
    EXPECT_TRUE(UIFunction::RecordedMessageBoxes().empty());
}

}  // namespace
