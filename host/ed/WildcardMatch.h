#pragma once
// The host's wildcard patterns: a comma-separated list of patterns, any of which may match.
// In a pattern "*" stands for any run of characters, "?" for one character, "#" for a
// digit, "@" for a letter, "." for a character that is neither; "~" first negates the
// pattern and "`" takes the next character literally. Letter case is ignored.

// RTNORM when the text matches the pattern list, RTERROR otherwise (and for null).
int acutWcMatch(const wchar_t* text, const wchar_t* patterns);
