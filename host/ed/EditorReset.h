#pragma once
// Puts the editor back as it is when the host starts: empty transcript and input script,
// starting system variables and screen, no rubber bands, no recorded commands or drags, no
// live selection sets, only the built-in command handlers, echo unchanged.

namespace vqed {

void ResetEditor();

}  // namespace vqed
