// CSpecPolyline_FixError: section outlines with per-vertex codes repaired through the loaded
// module. The cases of tests/data/shapes/repairs.txt run in their metamorphic variants; a
// failing one leaves an SVG picture of its input and result in the working folder.

#include <memory>

#include "CodedOutline.h"
#include "OutlineSvg.h"
#include "ReferenceRepair.h"
#include "RepairCaseFile.h"
#include "shapes/CSpecPolyline_FixError.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "support/logicdata/UIFunction.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::CodedOutline;
using vqtest::RepairCase;

// Gives each test a host session and an empty record of message boxes. The record belongs to no
// fixture object, so boxes from one test would otherwise be counted in the next.
class OutlineRepair : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        UIFunction::ClearRecordedMessageBoxes();
    }

    // Repairs the outline; the result with its codes, or nothing on failure.
    std::unique_ptr<CodedOutline> Repair(const CodedOutline& input) {
        const std::unique_ptr<AcDbPolyline> polyline = input.ToPolyline();
        // The call rewrites this string in place: it carries the input codes in and the remaining
        // codes out.
        CString codes = input.CodeText();
        CVQ_SpecPolyline* out = nullptr;
        if (CSpecPolyline_FixError().Get_FixJMPolyLine(polyline.get(), codes, out) != 1) {
            ADD_FAILURE() << "the repair failed on " << input.Describe();
            return nullptr;
        }
        const std::unique_ptr<CVQ_SpecPolyline> list(out);
        // The code string holds the codes of the edges that remain.
        EXPECT_EQ(codes, vqtest::EdgeCodeText(*list));
        return std::make_unique<CodedOutline>(vqtest::OutlineOf(*list));
    }
};

struct Variant {
    std::string name;
    CodedOutline input;
    CodedOutline result;
};

// Builds the inputs to run for one case, each paired with what must come out. Moves, scaling and
// reversal are applied to the expected result as well, so the repair has to give the same answer
// wherever and whichever way round the outline is drawn.
std::vector<Variant> VariantsOf(const RepairCase& c) {
    std::vector<Variant> variants = {{"as given", c.input, c.result}};
    if (c.translate) {
        variants.push_back({"moved far away", vqtest::Moved(c.input, 1.0, 123456.25, -654321.5),
                            vqtest::Moved(c.result, 1.0, 123456.25, -654321.5)});
    }
    // Fits only cases that do not hinge on the repair's fixed lengths: an edge of 0.00005 counts
    // as zero length, but scaled by 1000 it is 0.05 long and stays.
    if (c.scale) {
        variants.push_back({"scaled by 1000", vqtest::Moved(c.input, 1000.0, 0.0, 0.0),
                            vqtest::Moved(c.result, 1000.0, 0.0, 0.0)});
    }
    if (c.reverse) {
        variants.push_back({"reversed", vqtest::Reversed(c.input), vqtest::Reversed(c.result)});
    }
    // Only the input gets the new start vertex; the expected result stays as written in the case.
    for (int start : c.starts) {
        variants.push_back({"started at vertex " + std::to_string(start),
                            vqtest::StartedAt(c.input, start), c.result});
    }
    return variants;
}

TEST_F(OutlineRepair, CasesOfTheOutlineFile) {
    const auto cases =
        vqtest::ReadRepairCases(std::string(VQ_TEST_DATA_DIR) + "/shapes/repairs.txt");
    // An empty list would run no check at all and let the test pass.
    ASSERT_FALSE(cases.empty());
    for (const RepairCase& c : cases) {
        for (const Variant& v : VariantsOf(c)) {
            const std::string where = c.name + " (line " + std::to_string(c.line) + "), " + v.name;
            // Cleared for each variant, as the count below is compared with the boxes of a single
            // repair.
            UIFunction::ClearRecordedMessageBoxes();
            const auto result = Repair(v.input);
            if (!result) continue;
            const auto same = vqtest::SameOutline(*result, v.result);
            EXPECT_TRUE(same) << where;
            EXPECT_EQ(static_cast<int>(UIFunction::RecordedMessageBoxes().size()), c.messageBoxes)
                << where;
            if (!same) vqtest::WriteOutlineSvg(where, v.input, *result);
        }
    }
}

// Edges on one line have no single crossing to join them at. The repair then shows one box but
// still succeeds, so Repair must return a list.
TEST_F(OutlineRepair, TheUnexpectedCaseIsReportedInAnOkBox) {
    // Edge 4 runs back over the start of edge 1; the edge before edge 1 lies on its line.
    const CodedOutline input{
        {{-5, 0, 0, 1}, {0, 0, 0, 2}, {10, 0, 0, 3}, {10, 3, 0, 4}, {5, 0, 0, 5}, {-10, 0, 0, 6}},
        false};
    ASSERT_TRUE(Repair(input));
    ASSERT_EQ(UIFunction::RecordedMessageBoxes().size(), 1u);
    const UIFunction::MessageBoxRecord& box = UIFunction::RecordedMessageBoxes()[0];
    EXPECT_EQ(box.text, CString(L"处理出现未知情况!"));
    EXPECT_EQ(box.style, UIFunction::kStyleOk);
}

TEST_F(OutlineRepair, CodesThatAreNoNumberReadAsZero) {
    // All vertex codes are 0 here, so the numbers in the results can only come from the code
    // string. The square has nothing to cut, so all four fields come back.
    CodedOutline square{{{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 10, 0, 0}, {0, 10, 0, 0}}, true};
    const std::unique_ptr<AcDbPolyline> polyline = square.ToPolyline();
    // Each field is read as far as it makes a number: 2z gives 2, +3 gives 3, and x9 or an empty
    // field gives 0. An empty field still counts, so the total stays at four.
    for (const auto& [given, kept] : {std::pair{L"1|a|3|4", "1|0|3|4"},
                                      {L"1||3|x9", "1|0|3|0"},
                                      {L"-7|2z|+3| 4", "-7|2|3|4"}}) {
        CString codes = given;
        CVQ_SpecPolyline* out = nullptr;
        ASSERT_EQ(CSpecPolyline_FixError().Get_FixJMPolyLine(polyline.get(), codes, out), 1);
        delete out;
        EXPECT_EQ(codes.ToUtf8(), kept);
    }
}

TEST_F(OutlineRepair, AnOpenOutlineHandsBackOneCodeFewerThanItsVertices) {
    // Three vertices make two edges. The call takes one code per vertex, but the last vertex
    // starts no edge, so its 13 is dropped.
    const CodedOutline open{{{0, 0, 0, 11}, {10, 0, 0, 12}, {10, 10, 0, 13}}, false};
    const std::unique_ptr<AcDbPolyline> polyline = open.ToPolyline();
    CString codes = L"11|12|13";
    CVQ_SpecPolyline* out = nullptr;
    ASSERT_EQ(CSpecPolyline_FixError().Get_FixJMPolyLine(polyline.get(), codes, out), 1);
    const std::unique_ptr<CVQ_SpecPolyline> list(out);
    EXPECT_EQ(list->GetBianCount(), 2);
    EXPECT_EQ(list->GetClose(), 0);
    EXPECT_EQ(codes.ToUtf8(), "11|12");
}

TEST_F(OutlineRepair, FailuresLeaveTheCodesAndTheResultAlone) {
    const CodedOutline square{{{0, 0, 0, 1}, {10, 0, 0, 2}, {10, 10, 0, 3}, {0, 10, 0, 4}}, true};
    const std::unique_ptr<AcDbPolyline> polyline = square.ToPolyline();
    // Its address is put in `out` before each call, so a failing call that changed the pointer
    // would show.
    CVQ_SpecPolyline untouched;
    // The square has four vertices and needs exactly four codes. The bar at the end of the last
    // string opens a fifth, empty field, so that one fails too.
    for (const wchar_t* given : {L"1|2|3", L"1|2|3|4|5", L"", L"1|2|3|4|"}) {
        CString codes = given;
        CVQ_SpecPolyline* out = &untouched;
        EXPECT_EQ(CSpecPolyline_FixError().Get_FixJMPolyLine(polyline.get(), codes, out), 0);
        EXPECT_EQ(out, &untouched);
        EXPECT_EQ(codes, CString(given));
    }
    // A matching set of codes leaves the null polyline as the only reason to fail.
    CString codes = L"1|2|3|4";
    CVQ_SpecPolyline* out = &untouched;
    EXPECT_EQ(CSpecPolyline_FixError().Get_FixJMPolyLine(nullptr, codes, out), 0);
    EXPECT_EQ(out, &untouched);
    EXPECT_EQ(codes, CString(L"1|2|3|4"));
}

TEST_F(OutlineRepair, AnEmptyPolylineGivesAnEmptyList) {
    AcDbPolyline empty;
    CString codes;
    CVQ_SpecPolyline* out = nullptr;
    ASSERT_EQ(CSpecPolyline_FixError().Get_FixJMPolyLine(&empty, codes, out), 1);
    const std::unique_ptr<CVQ_SpecPolyline> list(out);
    EXPECT_EQ(list->GetBianCount(), 0);
    EXPECT_TRUE(codes.IsEmpty());
}

// A spike, then a zero-length edge: each pass cuts only its own fault.
TEST_F(OutlineRepair, TheFlagsChooseThePasses) {
    // Edges 2 and 3 run up to (10, 6) and back, and edge 5 is 0.00005 long. The code 7 belongs to
    // the end point, which starts no edge.
    const CodedOutline input{{{0, 0, 0, 1},
                              {10, 0, 0, 2},
                              {10, 6, 0, 3},
                              {10, 0, 0, 4},
                              {20, 0, 0, 5},
                              {20, 0.00005, 0, 6},
                              {20, 5, 0, 7}},
                             false};
    struct Case {
        int flags;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6}},
        {CSpecPolyline_FixError::kZeroLengthEdges, {1, 2, 3, 4, 6}},
        {CSpecPolyline_FixError::kOverlaps, {1, 4, 5, 6}},
        {CSpecPolyline_FixError::kZeroLengthEdges | CSpecPolyline_FixError::kOverlaps, {1, 4, 6}},
    };
    for (const Case& c : cases) {
        // The passes change the list in place, so each set of flags needs a new one.
        const auto list = vqtest::EdgeListOf(input);
        EXPECT_EQ(
            vqtest::RepairPasses().RemoveVertexNotNeed(list.get(), AcGeTol(0.001, 1e-10), c.flags),
            1);
        std::vector<int> codes;
        for (const auto& v : vqtest::OutlineOf(*list).vertices) codes.push_back(v.code);
        codes.pop_back();  // the end of the open outline
        EXPECT_EQ(codes, c.codes) << c.flags;
    }
    // Lists of two edges or fewer, and no list, are left alone.
    const CodedOutline spike{{{0, 0, 0, 1}, {10, 0, 0, 2}, {0, 0, 0, 3}}, false};
    const auto two = vqtest::EdgeListOf(spike);
    EXPECT_EQ(vqtest::RepairPasses().RemoveVertexNotNeed(two.get(), AcGeTol(), 3), 1);
    EXPECT_EQ(two->GetBianCount(), 2);
    EXPECT_EQ(vqtest::RepairPasses().RemoveVertexNotNeed(nullptr, AcGeTol(), 3), 1);
}

}  // namespace
