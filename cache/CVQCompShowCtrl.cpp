/*
 * Answers display questions by reading a component type's show type from the project's layer table
 * and testing its bits. Each such query passes a mask to HasShowFlag, which calls SearchShowType,
 * so it costs one table lookup. The three lists set through SetShowCtlInfo are merely stored and
 * copied out; no query consults them.
 */
#include "cache/CVQCompShowCtrl.h"

#include "frame/Singleton.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"

VQ_DEFINE_SINGLETON(CVQCompShowCtrl)

namespace {

// Bits that combine in one show type: 5 shows the centre line and the text, but neither edge nor
// fill.
constexpr int kShowCenter = 1;
constexpr int kShowEdge = 2;
constexpr int kShowText = 4;
constexpr int kFillColor = 8;
constexpr int kShowEverything = kShowCenter | kShowEdge | kShowText | kFillColor;
constexpr int kNoShowInformation = -1;

}  // namespace

CVQCompShowCtrl::CVQCompShowCtrl() = default;
CVQCompShowCtrl::~CVQCompShowCtrl() = default;

void CVQCompShowCtrl::SetShowCtlInfo(CUIntArray& comTypes, CUIntArray& showTypes,
                                     CStringArray& layers) {
    m_comTypes.Copy(comTypes);
    m_comShowTypes.Copy(showTypes);
    m_comLayers.Copy(layers);
}

void CVQCompShowCtrl::GetComTypes(CUIntArray& out) const { out.Copy(m_comTypes); }

void CVQCompShowCtrl::GetComShowTypes(CUIntArray& out) const { out.Copy(m_comShowTypes); }

void CVQCompShowCtrl::GetComLayers(CStringArray& out) const { out.Copy(m_comLayers); }

int CVQCompShowCtrl::IsShowCenter(int comType) { return HasShowFlag(comType, kShowCenter); }

int CVQCompShowCtrl::IsShowEdge(int comType) { return HasShowFlag(comType, kShowEdge); }

int CVQCompShowCtrl::IsShowText(int comType) { return HasShowFlag(comType, kShowText); }

int CVQCompShowCtrl::IsFillColor(int comType) { return HasShowFlag(comType, kFillColor); }

int CVQCompShowCtrl::IsShowObject(int comType) {
    // The mask is 7, so a show type of 8 gives 0 and one of 9 gives 1.
    return HasShowFlag(comType, kShowText | kShowEdge | kShowCenter);
}

int CVQCompShowCtrl::HasShowFlag(int comType, int flags) {
    const int showType = SearchShowType(comType);
    // -1 needs its own test: it has every bit set, so the mask alone would show everything.
    return showType != kNoShowInformation && (showType & flags) != 0 ? 1 : 0;
}

int CVQCompShowCtrl::SearchShowType(int comType) {
    CAccessProject_LayerInfoTable table;
    CString layerName;
    CString text;
    int color = 0;
    int showType = 0;
    int value = 0;
    if (table.GetLayerInfo(comType, layerName, color, showType, text, value,
                           CProject_LayerInfoTable::kAllFloors) == 0) {
        // Differs from a 0 found in the table, which shows nothing.
        return kShowEverything;
    }
    return showType;
}
