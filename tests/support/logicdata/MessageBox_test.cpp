#include <gtest/gtest.h>

#include <vector>

#include "host/ed/Transcript.h"
#include "support/logicdata/UIFunction.h"

namespace {

TEST(MessageBox, RecordsEveryBoxAndShowsItInTheHostsTranscript) {
    UIFunction::ClearRecordedMessageBoxes();
    vqed::ClearTranscript();
    EXPECT_EQ(UIFunction::VQMessageBox(L"图纸：A.DWG被其他程序使用：Error:3", L"", 0),
              UIFunction::kAnswerOk);
    UIFunction::VQMessageBox(L"second", L"caption", 0x40);
    UIFunction::VQMessageBox(L"third", L"", 0);

    const auto& boxes = UIFunction::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"图纸：A.DWG被其他程序使用：Error:3");
    EXPECT_EQ(boxes[0].caption, L"");
    EXPECT_EQ(boxes[0].style, 0);
    EXPECT_EQ(boxes[1].caption, L"caption");
    EXPECT_EQ(boxes[1].style, 0x40);
    const auto& shown = vqed::Transcript();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, vqed::ShownKind::kMessageBox);
    EXPECT_EQ(shown[0].text, L"图纸：A.DWG被其他程序使用：Error:3");
    EXPECT_EQ(shown[1].caption, L"caption");
    EXPECT_EQ(shown[1].style, 0x40u);
    EXPECT_EQ(shown[2].text, L"third");
    UIFunction::ClearRecordedMessageBoxes();
    EXPECT_TRUE(UIFunction::RecordedMessageBoxes().empty());
}

}  // namespace
