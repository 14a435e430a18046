/*
 * The selections end in host result codes, by two routes. SelectEnt runs an interactive selection
 * with a filter; the SelectObjsIn overloads build on it with a line and arc filter, one of them
 * translating the selected ids into positions in the caller's list. AskGetObjsCorner instead takes
 * two points and selects through a crossing window.
 */
#include "editing/UserSelection.h"

#include "editing/UserPromptGuard.h"
#include "host/ed/EditorInput.h"
#include "host/ed/SelectionSets.h"
#include "support/arxbase/ArxDbgSelSet.h"
#include "support/arxbase/CadSelection.h"
#include "support/arxbase/HideVQOsnap.h"

namespace VqFun {
namespace user {
namespace {

int ResultOf(cad::ArxDbgSelSet::SelSetStatus status) {
    switch (status) {
        case cad::ArxDbgSelSet::kSelected:
            return RTNORM;
        case cad::ArxDbgSelSet::kNone:
            return RTNONE;
        case cad::ArxDbgSelSet::kCanceled:
            return RTCAN;
        // Leaves the switch for the RTERROR below, which also covers a value outside the
        // enumeration.
        case cad::ArxDbgSelSet::kRejected:
            break;
    }
    return RTERROR;
}

// Owns a selection filter built with acutBuildList.
class FilterList {
  public:
    explicit FilterList(resbuf* list) : m_list(list) {}
    ~FilterList() {
        if (m_list != nullptr) acutRelRb(m_list);
    }
    // Not copyable, because two owners would release the same list twice.
    FilterList(const FilterList&) = delete;
    FilterList& operator=(const FilterList&) = delete;
    resbuf* get() const { return m_list; }

  private:
    resbuf* m_list;
};

}  // namespace

int SelectEnt(struct resbuf* filter, AcDbObjectIdArray& ids, const CString& prompt,
              bool singleOnly) {
    // Returns before `ids` is emptied, so a null filter leaves the caller's list alone.
    if (filter == nullptr) return 0;
    return GuardPrompt([&] {
        CHideVQOsnap snapOff;
        ids.removeAll();
        cad::ArxDbgSelSet selection;
        selection.setAllowSingleOnly(singleOnly, true);
        const wchar_t* shown = prompt.IsEmpty() ? L"请选择对象：" : prompt.GetString();
        const cad::ArxDbgSelSet::SelSetStatus status =
            selection.userSelect(shown, L"删除对象..", filter);
        if (status == cad::ArxDbgSelSet::kSelected) selection.asArray(ids);
        return ResultOf(status);
    });
}

int SelectObjsIn(const AcDbObjectIdArray& /*candidates*/, AcDbObjectIdArray& selected,
                 bool singleOnly, CString prompt) {
    selected.removeAll();
    // RTDXF0 introduces the entity type, the comma means "or", and the final 0 ends the argument
    // list.
    const FilterList linesAndArcs(acutBuildList(RTDXF0, L"line,arc", 0));
    if (linesAndArcs.get() == nullptr) return RTERROR;
    return SelectEnt(linesAndArcs.get(), selected, prompt, singleOnly);
}

int SelectObjsIn(const AcDbObjectIdArray& candidates, AcArray<int>& indices, bool singleOnly,
                 CString prompt) {
    AcDbObjectIdArray selected;
    const int result = SelectObjsIn(candidates, selected, singleOnly, prompt);
    // With candidates A, B, C and a selection of C, X, A, this appends 2 and 0. After a cancel
    // `selected` is empty and nothing is appended.
    for (int i = 0; i < selected.length(); ++i) {
        int position = -1;
        if (candidates.find(selected[i], position)) indices.append(position);
    }
    return result;
}

int AskGetObjsCorner(const struct resbuf& filter, CString prompt, AcDbObjectIdArray& ids) {
    return GuardPrompt([&] {
        ads_point first;
        int result = acedGetPoint(nullptr, prompt, first);
        if (result != RTNORM) return result;
        ads_point opposite;
        // Passing the first point as the base lets the host stretch a rectangle from it to the
        // cursor.
        result = acedGetCorner(first, L"", opposite);
        if (result != RTNORM) return result;
        ads_name set;
        result = acedSSGet(L"_C", first, opposite, &filter, set);
        if (result != RTNORM) return result;
        result = cad::ChangeSS2ID(set, ids);
        // Freed whether or not the conversion worked, since the host allows only a limited number
        // of open selection sets.
        acedSSFree(set);
        return result;
    });
}

}  // namespace user
}  // namespace VqFun
