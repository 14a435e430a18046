#include <gtest/gtest.h>

#include "SampleDrawing.h"
#include "host/db/DrawingFiles.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

TEST(DxfFile, RoundTripKeepsEveryObjectAndField) {
    std::unique_ptr<AcDbDatabase> original = MakeSampleDrawing();
    const std::string path = TestFolder() + "/sample.dxf";
    ASSERT_EQ(original->saveAs(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    EXPECT_TRUE(SameDrawing(*original, read));
}

}  // namespace
}  // namespace filestest
