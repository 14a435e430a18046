// acedSSGet: selection by window, by filter, of the last entity, and at the prompt.
//
// At the prompt the input script answers with entity picks, points (a pick under the pick
// box, or on empty space the first corner of a window whose second corner is the next
// point), windows (dragged left to right a window, right to left a crossing window) and the
// keywords "R" (remove what is picked next, under the remove prompt) and "A" (add again).
// Enter or a right click finishes, Esc cancels. With ":S" the first pick or window that
// selects something finishes.

#include <string>

#include "host/db/entities/AcDbEntity.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/EntityNames.h"
#include "host/ed/InputScript.h"
#include "host/ed/ScreenSelection.h"
#include "host/ed/SelectionFilter.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/TextCase.h"
#include "host/ed/Transcript.h"
#include "host/ed/Ucs.h"
#include "host/gi/ShownEntities.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

constexpr const wchar_t* kSelectPrompt = L"\nSelect objects: ";
constexpr const wchar_t* kRemovePrompt = L"\nRemove objects: ";

// Typed overload for prompt answers; the one below serves the untyped points of the acedSSGet
// arguments. Both take UCS points.
AcGePoint3d ToWorld(const AcGePoint3d& ucs) { return UcsPointToWorld(ucs); }

// Reads three reals, so the caller's buffer must hold a z value even when only the plane position
// matters.
AcGePoint3d ToWorld(const void* ucs) {
    const ads_real* p = static_cast<const ads_real*>(ucs);
    return UcsPointToWorld(AcGePoint3d(p[0], p[1], p[2]));
}

// Keeps the order of the input. An entity that cannot be opened for reading is dropped without an
// error, and each one is closed before the next is opened.
AcDbObjectIdArray Passing(const AcDbObjectIdArray& entities, const SelectionFilter& filter) {
    AcDbObjectIdArray passing;
    for (int i = 0; i < entities.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, entities[i], AcDb::kForRead) != Acad::eOk) continue;
        if (filter.accepts(*entity)) passing.append(entities[i]);
        entity->close();
    }
    return passing;
}

AcDbObjectIdArray One(AcDbObjectId id) {
    AcDbObjectIdArray one;
    one.append(id);
    return one;
}

// One selection dialogue: run() reads answers, take() turns each into entities, and apply()
// changes m_selected by them. The filter and any custom prompt strings are held by reference or
// pointer, so they must outlive the object.
class PromptSelection {
  public:
    PromptSelection(const SelectionFilter& filter, bool singleOnly, const wchar_t* selectPrompt,
                    const wchar_t* removePrompt)
        : m_filter(filter),
          m_singleOnly(singleOnly),
          m_selectPrompt(selectPrompt != nullptr ? selectPrompt : kSelectPrompt),
          m_removePrompt(removePrompt != nullptr ? removePrompt : kRemovePrompt) {}

    // RTNORM when the person finished with something selected.
    int run() {
        // Three results leave this loop: RTCAN for Esc or a script that has run out, which drops
        // whatever was picked; RTNORM when finished with entities held; RTERROR when finished with
        // none.
        for (;;) {
            ShowPrompt(m_removing ? m_removePrompt : m_selectPrompt);
            Answer answer;
            if (!TakeAnswer(answer) || answer.kind == AnswerKind::kCancel) return RTCAN;
            if (answer.kind == AnswerKind::kEnter || answer.kind == AnswerKind::kRightClick) break;
            if (answer.kind == AnswerKind::kCursor) continue;
            const int found = take(answer);
            // The count is of entities that passed the filter, not of changes to the selection. A
            // miss, a keyword or a pick the filter rejects gives 0, so even a single-pick dialogue
            // then asks again.
            if (m_singleOnly && found > 0) break;
        }
        return m_selected.isEmpty() ? RTERROR : RTNORM;
    }
    const AcDbObjectIdArray& selected() const { return m_selected; }

  private:
    // Takes one answer; returns the number of entities it picked.
    int take(const Answer& answer) {
        switch (answer.kind) {
            case AnswerKind::kEntity:
                return apply(One(answer.entity));
            case AnswerKind::kWindow:
                return applyBox(answer.point, answer.corner);
            case AnswerKind::kPoint: {
                // A hit under the pick box takes precedence over starting a window, so a window
                // can only begin where EntityAt finds nothing.
                const AcDbObjectId hit = EntityAt(ToWorld(answer.point));
                if (!hit.isNull()) return apply(One(hit));
                // The next answer is only peeked at first. If it is not a point, it stays in the
                // script for run() to handle as an answer of its own, and this lone corner selects
                // nothing.
                const Answer* next = PeekAnswer();
                if (next == nullptr || next->kind != AnswerKind::kPoint) return 0;
                Answer corner;
                TakeAnswer(corner);
                return applyBox(answer.point, corner.point);
            }
            case AnswerKind::kText: {
                const std::wstring keyword = UpperCase(answer.text);
                if (keyword == L"R" || keyword == L"REMOVE") {
                    // The mode holds for later picks until the opposite keyword comes; entities
                    // already selected are not touched by the switch.
                    m_removing = true;
                } else if (keyword == L"A" || keyword == L"ADD") {
                    m_removing = false;
                } else {
                    RecordShown({ShownKind::kPrint, L"\n*Invalid selection*\n", L"", 0});
                }
                return 0;
            }
            default:
                RecordShown({ShownKind::kPrint, L"\n*Invalid selection*\n", L"", 0});
                return 0;
        }
    }

    int applyBox(const AcGePoint3d& from, const AcGePoint3d& to) {
        // The direction must be read here, in UCS coordinates as the points were given, because
        // EntitiesInBox sorts its corners and loses it. From x = 10 to x = 4 is a crossing window;
        // from 4 to 10, or with equal x, it is a plain window.
        const bool crossing = to.x < from.x;
        return apply(EntitiesInBox(ToWorld(from), ToWorld(to), crossing));
    }

    // Filters first, then adds or removes according to the mode. With A and B held, picking B and
    // C gives A, B, C when adding and leaves only A when removing; both return 2, since B and C
    // passed the filter.
    int apply(const AcDbObjectIdArray& picked) {
        const AcDbObjectIdArray passing = Passing(picked, m_filter);
        for (int i = 0; i < passing.length(); ++i) {
            int at = -1;
            // Looked up afresh on each pass, because removeAt shifts the positions of the entities
            // behind the removed one.
            const bool held = m_selected.find(passing[i], at);
            if (m_removing && held) m_selected.removeAt(at);
            if (!m_removing && !held) m_selected.append(passing[i]);
        }
        return passing.length();
    }

    const SelectionFilter& m_filter;
    bool m_singleOnly;
    const wchar_t* m_selectPrompt;
    const wchar_t* m_removePrompt;
    bool m_removing = false;
    // In the order of picking and without repeats, which apply() ensures by appending only
    // entities not yet held.
    AcDbObjectIdArray m_selected;
};

// An empty result makes no set and leaves the caller's name unwritten, so there is nothing to free
// after RTERROR.
int Finish(const AcDbObjectIdArray& selected, ads_name set) {
    if (selected.isEmpty()) return RTERROR;
    MakeSelectionSet(selected, set);
    return RTNORM;
}

// Expects the mode already upper-cased and without its underscore. The options are searched for
// anywhere in the text, so ":S:$" turns on both the single pick and the custom prompts.
int SelectAtPrompt(const std::wstring& mode, const void* p1, const SelectionFilter& filter,
                   ads_name set) {
    const wchar_t* const* prompts = nullptr;
    // Only with ":$" is p1 read as an array of two string pointers; otherwise it is ignored. A
    // null array or a null entry falls back to the standard prompt.
    if (mode.find(L":$") != std::wstring::npos) prompts = static_cast<const wchar_t* const*>(p1);
    const bool singleOnly = mode.find(L":S") != std::wstring::npos;
    PromptSelection selection(filter, singleOnly, prompts != nullptr ? prompts[0] : nullptr,
                              prompts != nullptr ? prompts[1] : nullptr);
    const int code = selection.run();
    return code == RTNORM ? Finish(selection.selected(), set) : code;
}

}  // namespace
}  // namespace vqed

int acedSSGet(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter,
              ads_name set) {
    using namespace vqed;
    SelectionFilter test;
    // A null filter reads as a list without tests, which accepts every entity.
    if (set == nullptr || !test.read(filter)) return RTERROR;
    std::wstring key = UpperCase(mode != nullptr ? mode : L"");
    // Stripped before the mode is compared, so "_X" becomes "X" and "_:S" becomes ":S". A null
    // mode is an empty key and goes to the prompt.
    if (!key.empty() && key[0] == L'_') key.erase(0, 1);
    if (key.empty() || key[0] == L':') return SelectAtPrompt(key, p1, test, set);
    // Both corners are required. With either one null, the call matches no later mode and ends in
    // RTERROR.
    if ((key == L"C" || key == L"W") && p1 != nullptr && p2 != nullptr) {
        return Finish(Passing(EntitiesInBox(ToWorld(p1), ToWorld(p2), key == L"C"), test), set);
    }
    if (key == L"X") {
        return Finish(
            Passing(vqgi::ShownModelSpaceEntities(acdbHostApplicationServices()->workingDatabase()),
                    test),
            set);
    }
    if (key == L"L") {
        ads_name last;
        AcDbObjectId id;
        if (acdbEntLast(last) != RTNORM || acdbGetObjectId(id, last) != RTNORM) return RTERROR;
        // The filter is applied to this one entity only: if it fails, the result is RTERROR and no
        // earlier entity is tried.
        return Finish(Passing(One(id), test), set);
    }
    return RTERROR;
}
