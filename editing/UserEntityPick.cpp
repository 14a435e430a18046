/*
 * Both kinds of prompt share one loop that asks for an entity, converts its ads name to an object
 * id and runs a test on the opened entity. The layer prompts test the entity's layer against a
 * list and the class prompt tests its class; they also differ in which misses clear the prompt
 * text. The id and pick point are written only when a pick passes.
 */
#include "editing/UserEntityPick.h"

#include <functional>

#include "editing/UserPromptGuard.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ed/EditorInput.h"
#include "host/ed/EntityNames.h"
#include "host/mfc/CStringArray.h"
#include "support/arxbase/RightBtForComplete.h"
#include "support/baseclass/TextChecks.h"
#include "support/baseclass/TextSplit.h"

namespace VqFun {
namespace user {
namespace {

using EntityTest = std::function<bool(const AcDbEntity&)>;

// When the prompt is cleared for the attempts after a miss.
enum class ClearPrompt { kAfterAnyMiss, kAfterWrongEntity };

// An entity that cannot be opened counts as a miss. It is closed again before the result is
// returned, so nothing stays open while the next prompt waits.
bool Passes(AcDbObjectId id, const EntityTest& accepts) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool passes = accepts(*entity);
    entity->close();
    return passes;
}

// Asks for entities until one passes the test, Esc or a right click; the last result.
int PickUntil(AcDbObjectId& id, AcGePoint3d& pickPoint, const CString& prompt,
              const EntityTest& accepts, ClearPrompt clear) {
    return GuardPrompt([&] {
        const VqCls::cad::CRightBtForComplete rightButton;
        CString shown = prompt;
        while (true) {
            ads_name name;
            ads_point point;
            const int result = acedEntSel(shown, name, point);
            // Checked before the pick result, so a right click ends the prompt whatever acedEntSel
            // returned.
            if (rightButton.HasClickRightBt() != 0) return RTNONE;
            AcDbObjectId picked;
            if (result == RTNORM && acdbGetObjectId(picked, name) == RTNORM) {
                if (Passes(picked, accepts)) {
                    id = picked;
                    pickPoint = AcGePoint3d(point[0], point[1], point[2]);
                    return RTNORM;
                }
                // An entity that fails the test clears the prompt in both modes; the branch below,
                // for picks that gave no entity, does so only for kAfterAnyMiss.
                shown.Empty();
            } else if (clear == ClearPrompt::kAfterAnyMiss) {
                shown.Empty();
            }
            // Any other result, such as a pick on empty space, goes round the loop again.
            if (result == RTCAN) return RTCAN;
        }
    });
}

}  // namespace

int AskGetObjsOnLayer(AcDbObjectId& id, CString layers, CString prompt) {
    AcGePoint3d pickPoint;
    return AskGetObjsOnLayer(id, pickPoint, layers, prompt);
}

int AskGetObjsOnLayer(AcDbObjectId& id, AcGePoint3d& pickPoint, CString layers, CString prompt) {
    CStringArray names;
    vqcommon::Split(layers, L"|", names);
    // Holds `names` by reference, which works because PickUntil finishes before this function
    // returns.
    const EntityTest onLayer = [&names](const AcDbEntity& entity) {
        return vqcommon::LookUpStringArray(names, entity.layer()) >= 0;
    };
    return PickUntil(id, pickPoint, prompt, onLayer, ClearPrompt::kAfterAnyMiss);
}

int AskGetObjsSame(AcDbObjectId& id, const AcRxClass* cls, CString prompt) {
    AcGePoint3d pickPoint;
    const EntityTest ofClass = [cls](const AcDbEntity& entity) { return entity.isKindOf(cls); };
    return PickUntil(id, pickPoint, prompt, ofClass, ClearPrompt::kAfterWrongEntity);
}

}  // namespace user
}  // namespace VqFun
