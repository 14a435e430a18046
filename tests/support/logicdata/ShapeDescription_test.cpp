#include <gtest/gtest.h>

#include <string>

#include "support/logicdata/VQVectorEntityInfo.h"

namespace {

const char* const kEveryKind = R"json({"entries": [
  {"kind": "JM", "dtbl": "2", "gd": 300, "edges": [
    {"kind": "Line", "start": ["0", "-b/2", 0]},
    {"kind": "Clrcle", "center": [0, 0, 0], "normal": [0, 0, 1], "radius": "d/2"},
    {"kind": "ArcDD", "start": [1, 0, 0], "high": [0, 1, 0], "end": [-1, 0, 0]},
    {"kind": "XHNBian", "points": [["N*10", ">N", "<N"], [1.5, 2, 3]], "bulges": [0, -0.5]}]},
  {"kind": "ZUI", "edges": [{"kind": "Line", "start": [0, 0, 0]}]},
  {"kind": "ZHU", "edges": []},
  {"kind": "TAI", "startEdges": [{"kind": "Line", "start": [5, 5, 0]}]},
  {"kind": "SpecTAI", "startEdges": []},
  {"kind": "YZ", "center": [0, 0, 0], "normal": [0, 0, 1], "radius": "r"},
  {"kind": "QIU", "gd": "500", "center": [1, 2, 3]},
  {"kind": "CFT", "dtbl": "3", "pt1": [0, 0, 0], "pt2": [100, 0, 0], "pt3": [100, 100, 0]}
]})json";

std::unique_ptr<CVQVectorEntityInfo> Load(const std::string& json, CString& error) {
    return CVQVectorEntityInfo::LoadJson(json, error);
}

TEST(ShapeDescription, EveryKindLoads) {
    CString error;
    const auto info = Load(kEveryKind, error);
    ASSERT_NE(info, nullptr) << error.ToUtf8();
    EXPECT_TRUE(error.IsEmpty());
    const auto* entries = info->GetVectorDrawInfo();
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->GetSize(), 8);

    CRuntimeClass* const kinds[] = {
        RUNTIME_CLASS(CVQVectorEntityInfo_JM),      RUNTIME_CLASS(CVQVectorEntityInfo_ZUI),
        RUNTIME_CLASS(CVQVectorEntityInfo_ZHU),     RUNTIME_CLASS(CVQVectorEntityInfo_TAI),
        RUNTIME_CLASS(CVQVectorEntityInfo_SpecTAI), RUNTIME_CLASS(CVQVectorEntityInfo_YZ),
        RUNTIME_CLASS(CVQVectorEntityInfo_QIU),     RUNTIME_CLASS(CVQVectorEntityInfo_CFT)};
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ((*entries)[i]->IsKindOf(kinds[k]), i == k) << "entry " << i << " kind " << k;
        }
    }

    const auto* jm = static_cast<CVQVectorEntityInfo_JM*>((*entries)[0]);
    EXPECT_EQ(jm->GetDTBL(), L"2");
    EXPECT_EQ(jm->GetGD(), L"300");
    const CVQBianArray& edges = *jm->GetBianArr();
    ASSERT_EQ(edges.GetSize(), 4);
    ASSERT_TRUE(edges[0]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Line)));
    const auto* line = static_cast<CVQVectorEntityInfo_Line*>(edges[0]);
    EXPECT_EQ(line->GetPtStart()->GetPtY(), L"-b/2");
    EXPECT_EQ(line->GetPtStart()->GetPtZ(), L"0");
    ASSERT_TRUE(edges[1]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Clrcle)));
    const auto* circle = static_cast<CVQVectorEntityInfo_Clrcle*>(edges[1]);
    EXPECT_EQ(circle->GetRadio(), L"d/2");
    EXPECT_EQ(circle->GetPtVer()->GetPtZ(), L"1");
    ASSERT_TRUE(edges[2]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_ArcDD)));
    const auto* arc = static_cast<CVQVectorEntityInfo_ArcDD*>(edges[2]);
    EXPECT_EQ(arc->GetPtHigh()->GetPtY(), L"1");
    EXPECT_EQ(arc->GetPtEnd()->GetPtX(), L"-1");
    ASSERT_TRUE(edges[3]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_XHNBian)));
    EXPECT_FALSE(edges[3]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Line)));
    const auto* repeated = static_cast<CVQVectorEntityInfo_XHNBian*>(edges[3]);
    ASSERT_EQ(repeated->GetBianPtArr()->GetSize(), 2);
    ASSERT_EQ(repeated->GetBianBugleArr()->GetSize(), 2);
    EXPECT_EQ((*repeated->GetBianPtArr())[0]->GetPtX(), L"N*10");
    EXPECT_EQ((*repeated->GetBianPtArr())[0]->GetPtY(), L">N");
    EXPECT_EQ((*repeated->GetBianPtArr())[0]->GetPtZ(), L"<N");
    EXPECT_EQ((*repeated->GetBianPtArr())[1]->GetPtX(), L"1.5");
    EXPECT_DOUBLE_EQ((*repeated->GetBianBugleArr())[1], -0.5);

    EXPECT_EQ(static_cast<CVQVectorEntityInfo_ZHU*>((*entries)[2])->GetBianArr()->GetSize(), 0);
    const auto* tai = static_cast<CVQVectorEntityInfo_TAI*>((*entries)[3]);
    ASSERT_EQ(tai->GetStartBianArr()->GetSize(), 1);
    EXPECT_EQ(tai->GetDTBL(), L"") << "dtbl left out";
    const auto* yz = static_cast<CVQVectorEntityInfo_YZ*>((*entries)[5]);
    EXPECT_EQ(yz->GetRadio(), L"r");
    EXPECT_EQ(yz->GetPtVer()->GetPtZ(), L"1");
    const auto* ball = static_cast<CVQVectorEntityInfo_QIU*>((*entries)[6]);
    EXPECT_EQ(ball->GetGD(), L"500");
    EXPECT_EQ(ball->GetPtCenter()->GetPtZ(), L"3");
    const auto* box = static_cast<CVQVectorEntityInfo_CFT*>((*entries)[7]);
    EXPECT_EQ(box->GetPt3()->GetPtY(), L"100");
    EXPECT_EQ(box->GetDTBL(), L"3");
}

TEST(ShapeDescription, NoEntriesGivesNoEntryList) {
    CString error;
    const auto info = Load(R"({"entries": []})", error);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetVectorDrawInfo(), nullptr);
}

TEST(ShapeDescription, MalformedDescriptionsAreRefusedWithTheirFault) {
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    struct Case {
        std::string json;
        const char* message;
    };
    const Case cases[] = {
        {"{\"entries\": [", "not JSON"},
        {"", "not JSON"},
        {"{\"entries\": [], \"x\": \"\xff\"}", "not JSON"},
        {"[]", "description: expected an object"},
        {"{}", "missing \"entries\""},
        {R"({"entries": 3})", "entries: expected an array"},
        {R"({"entries": [7]})", "entries[0]: expected an object"},
        {R"({"entries": [{"dtbl": "1"}]})", "entries[0]: missing \"kind\""},
        {R"({"entries": [{"kind": 4}]})", "entries[0].kind: expected a text"},
        {R"({"entries": [{"kind": "BOX"}]})", "entries[0].kind: unknown entry kind \"BOX\""},
        {R"({"entries": [{"kind": "JM", "edgs": []}]})", "entries[0]: unknown key \"edgs\""},
        {R"({"entries": [{"kind": "JM"}]})", "entries[0]: missing \"edges\""},
        {R"({"entries": [{"kind": "JM", "edges": [{"kind": "Arc"}]}]})",
         "entries[0].edges[0].kind: unknown edge kind \"Arc\""},
        {R"({"entries": [{"kind": "JM", "edges": [{"kind": "Line", "start": [0, 0]}]}]})",
         "entries[0].edges[0].start: expected a point [x, y, z]"},
        {R"({"entries": [{"kind": "TAI", "startEdges": [{"kind": "Line", "start": [0, 0, true]}]}]})",
         "entries[0].startEdges[0].start[2]: expected an expression text or a number"},
        {R"({"entries": [{"kind": "JM", "edges": [{"kind": "XHNBian", "points": [[0,0,0]], "bulges": []}]}]})",
         "entries[0].edges[0].bulges: expected one bulge per point"},
        {R"({"entries": [{"kind": "JM", "edges": [{"kind": "XHNBian", "points": [[0,0,0]], "bulges": ["1"]}]}]})",
         "entries[0].edges[0].bulges[0]: expected a number"},
        {R"({"entries": [{"kind": "YZ", "center": [0,0,0], "normal": [0,0,1]}]})",
         "entries[0]: missing \"radius\""},
        {R"({"entries": [{"kind": "QIU", "center": [0,0,0], "gd": null}]})",
         "entries[0].gd: expected an expression text or a number"},
        {R"({"entries": [{"kind": "CFT", "pt1": [0,0,0], "pt2": [0,0,0], "pt3": {}}]})",
         "entries[0].pt3: expected a point [x, y, z]"},
        {"{\"entries\": " + deep + "}", "nested deeper"},
    };
    for (const Case& c : cases) {
        CString error;
        EXPECT_EQ(Load(c.json, error), nullptr) << c.json;
        EXPECT_NE(error.ToUtf8().find(c.message), std::string::npos)
            << c.json << "\n  gave: " << error.ToUtf8();
    }
}

}  // namespace
