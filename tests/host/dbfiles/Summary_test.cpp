/*
 * Checks the text summary of a drawing by describing the sample drawing with a hand-filled file
 * info and searching the result for expected lines.
 */
#include <gtest/gtest.h>

#include "SampleDrawing.h"
#include "host/db/files/DrawingSummary.h"
#include "host/mfc/Utf8.h"

namespace filestest {
namespace {

TEST(Summary, NamesFormatTablesEntityCountsAndDictionaries) {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    vqdb::DrawingFileInfo info;
    info.format = vqdb::DrawingFormat::kDxf;
    info.version = L"AC1015";
    // Nothing is read from a file here, so the "left out" line can come just from this count.
    info.skipped[L"MTEXT"] = 2;
    const std::string text = vqmfc::WideToUtf8(vqdb::DescribeDrawing(*db, info));
    // Each line is searched for separately, so neither the order of the lines nor the unlisted
    // ones are checked.
    for (const char* line : {
             "format: DXF AC1015\n",
             "  LAYER: 3 records (0, 钢筋-锁定 [locked], 梁-冻结 [frozen])\n",
             "  APPID: 3 records (ACAD, VQ_FIRST, VQ_SECOND)\n",
             "entities in *Model_Space: 10\n",
             "  LINE on 钢筋-锁定: 1\n",
             "  ARC on 0: 1\n",
             "  ARC on 梁-冻结: 1\n",
             "  VQTESTMARKER on 0: 1\n",
             "entities in *Paper_Space: 1\n",
             "  VIEWPORT on 0: 1\n",
             "  ACAD_GROUP: 1 entry (VQ_GROUP)\n",
             "left out (not read): MTEXT 2\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    }
}

}  // namespace
}  // namespace filestest
