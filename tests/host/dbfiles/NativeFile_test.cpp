#include <gtest/gtest.h>

#include "SampleDrawing.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/native/NativeDrawingFile.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

TEST(NativeFile, RoundTripKeepsEveryObjectAndField) {
    std::unique_ptr<AcDbDatabase> original = MakeSampleDrawing();
    AcDbEntity* last = nullptr;
    ASSERT_EQ(acdbOpenObject(last, AppendToModelSpace(*original, new TestMarker), AcDb::kForWrite),
              Acad::eOk);
    ASSERT_EQ(last->erase(), Acad::eOk);
    last->close();
    const std::string path = TestFolder() + "/sample.dwg";
    ASSERT_EQ(original->saveAs(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(CString::FromUtf8(path)), Acad::eOk)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    EXPECT_TRUE(SameDrawing(*original, read));
    // Handles are never given twice: the seed survives, above objects erased before saving.
    EXPECT_EQ(read.handseed(), original->handseed());
}

}  // namespace
}  // namespace filestest
