/*
 * Runs a drag as a prompt whose cursor answers are fed to the caller's callback. Each step turns
 * the returned matrix into a preview drawn from transformed copies, and the steps gather in one
 * record. When the prompt ends, the record receives the result code and joins the log that Drags
 * returns.
 */
#include "host/ed/Drag.h"

#include <memory>

#include "host/db/entities/AcDbEntity.h"
#include "host/ed/PromptLoop.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/SystemVariables.h"

namespace vqed {
namespace {

std::vector<DragRecord>& Records() {
    static std::vector<DragRecord> records;
    return records;
}

AcGeMatrix3d ToMatrix(const ads_matrix matrix) {
    AcGeMatrix3d result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) result.entry[row][column] = matrix[row][column];
    }
    return result;
}

// The entities of the set as they would be shown through `matrix`. An entity that cannot
// be read or copied is left out of the preview, as the host leaves it off the screen.
std::vector<vqgi::Primitive> Preview(const AcDbObjectIdArray& entities,
                                     const AcGeMatrix3d& matrix) {
    vqgi::GiRecorder recorder;
    for (int i = 0; i < entities.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, entities[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbEntity* copy = nullptr;
        // The matrix is applied to a copy, which leaves the drawing's entity as it was. The entity
        // is closed before the status is tested, so a failed copy does not leave it open.
        const Acad::ErrorStatus status = entity->getTransformedCopy(matrix, copy);
        entity->close();
        if (status != Acad::eOk) continue;
        // The copy is not in the database, so it must be freed here once it is drawn.
        std::unique_ptr<AcDbEntity> owned(copy);
        recorder.drawEntity(owned.get());
    }
    return recorder.primitives();
}

}  // namespace

const std::vector<DragRecord>& Drags() { return Records(); }
void ClearDrags() { Records().clear(); }

}  // namespace vqed

int acedDragGen(const ads_name set, const wchar_t* prompt, int /*cursor*/,
                AcedDragCallback callback, ads_point result) {
    AcDbObjectIdArray entities;
    // This test comes before the input rules are taken, so a refused call leaves those of
    // acedInitGet waiting for the next prompt.
    if (callback == nullptr || !vqed::SelectionSetEntities(set, entities)) return RTERROR;
    vqed::DragRecord record;
    record.prompt = prompt != nullptr ? prompt : L"";
    // Declared outside the lambda so that it outlives a step: when a callback fails, the preview
    // uses the last accepted matrix.
    AcGeMatrix3d shown;  // the matrix the preview is drawn through
    const int code = vqed::RunPrompt(
        prompt, L"Invalid point.", vqed::TakeInputRules(),
        [&](const vqed::Answer& answer, int& answerCode) {
            if (answer.kind == vqed::AnswerKind::kCursor) {
                vqed::DragStep step;
                step.cursor = answer.point;
                // The callback gets its own copy of the point, so writing to it cannot change the
                // recorded answer.
                ads_point cursor = {answer.point.x, answer.point.y, answer.point.z};
                // Starting from the identity lets a callback set only the entries it needs, such
                // as a translation.
                ads_matrix matrix = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
                step.callbackResult = callback(cursor, matrix);
                step.matrix = vqed::ToMatrix(matrix);
                // The step records the callback's matrix even when it is not accepted, so matrix
                // and preview can differ.
                if (step.callbackResult == RTNORM) shown = step.matrix;
                step.preview = vqed::Preview(entities, shown);
                record.steps.push_back(std::move(step));
                return false;
            }
            if (answer.kind != vqed::AnswerKind::kPoint) return false;
            // The result pointer may be null; the point is still recorded and remembered as the
            // last point.
            if (result != nullptr) {
                result[0] = answer.point.x;
                result[1] = answer.point.y;
                result[2] = answer.point.z;
            }
            record.point = answer.point;
            vqed::SetLastPoint(answer.point);
            answerCode = RTNORM;
            return true;
        });
    // Reached for each way the prompt can end, so cancelled drags are logged too, with their final
    // point left at its default.
    record.result = code;
    vqed::Records().push_back(std::move(record));
    return code;
}
