#include "host/ed/EditorReset.h"

#include "host/ed/Commands.h"
#include "host/ed/Drag.h"
#include "host/ed/EditorInput.h"
#include "host/ed/GrDraw.h"
#include "host/ed/InputScript.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Transcript.h"
#include "host/ed/Views.h"

namespace vqed {

void ResetEditor() {
    ClearTranscript();
    ClearInput();
    ResetPromptState();
    ResetSystemVariables();
    ResetScreen();
    ClearGrDraw();
    ClearSentCommands();
    ResetCommandHandlers();
    ClearDrags();
    FreeAllSelectionSets();
}

}  // namespace vqed
