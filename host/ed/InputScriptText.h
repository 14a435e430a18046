#pragma once
// The input script written as text, as vqcad takes it from its arguments: answers
// separated by ";" or line breaks, each a word and its values:
//   point X,Y[,Z]      a point picked or typed (also picks the entity under it)
//   cursor X,Y[,Z]     the cursor moves there during a drag
//   window X,Y X,Y     a window dragged between two corners (right to left: crossing)
//   real V             a number typed
//   text WORDS         text typed (the rest of the answer, up to ";" or a line break)
//   esc | enter | right
// Words are read without regard to case; blank answers are skipped.

#include <string>
#include <vector>

#include "host/ed/InputScript.h"

namespace vqed {

// False on the first answer that cannot be read, with a message naming it and why.
bool ParseScriptText(const std::wstring& text, std::vector<Answer>& answers, std::wstring& error);
// Queues every answer of the text, or none when one cannot be read.
bool QueueScriptText(const std::wstring& text, std::wstring& error);

}  // namespace vqed
