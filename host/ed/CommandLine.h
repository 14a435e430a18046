#pragma once
// Output to the person at the screen: command-line text, the modal alert and the message
// box that the maker's libraries show. All of it goes to the transcript (Transcript.h).

// printf-style wide output on the command line ("%s" takes a wide string). Returns the
// number of characters printed.
int acutPrintf(const wchar_t* format, ...);
// The modal alert box. Returns RTNORM.
int acedAlert(const wchar_t* text);

namespace vqed {

// A message box with a caption and a style (0 = OK button). There is nobody to press a
// button, so the answer is always 1, the OK button's.
int ShowMessageBox(const wchar_t* text, const wchar_t* caption, unsigned style);

}  // namespace vqed
