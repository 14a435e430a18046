/*
 * Decides whether a text fits a comma-separated pattern list. acutWcMatch cuts the list at commas
 * that are not escaped and hands each piece to Matches, which backtracks over "*" and must use up
 * the whole text; the first piece that succeeds ends the search.
 */
#include "host/ed/WildcardMatch.h"

#include <cwctype>
#include <string>

#include "host/rx/adscodes.h"

namespace {

bool SameLetter(wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); }

bool MatchesOne(wchar_t c, wchar_t wildcard) {
    switch (wildcard) {
        case L'?':
            return true;
        case L'#':
            return std::iswdigit(c) != 0;
        case L'@':
            return std::iswalpha(c) != 0;
        case L'.':
            return std::iswalnum(c) == 0;
        default:
            return SameLetter(c, wildcard);
    }
}

// Matches a whole text against one pattern, trying each split of a "*" in turn.
bool Matches(const wchar_t* text, const wchar_t* pattern, const wchar_t* patternEnd) {
    while (pattern != patternEnd) {
        if (*pattern == L'*') {
            // The star first takes nothing, then one character more each round, up to and
            // including the terminator. Text "abc" against "*c" succeeds once `rest` reaches "c".
            for (const wchar_t* rest = text;; ++rest) {
                if (Matches(rest, pattern + 1, patternEnd)) return true;
                if (*rest == L'\0') return false;
            }
        }
        if (*text == L'\0') return false;
        // A backtick that ends the pattern has nothing to escape and is compared as itself.
        if (*pattern == L'`' && pattern + 1 != patternEnd) {
            if (!SameLetter(*text, pattern[1])) return false;
            pattern += 2;
        } else {
            if (!MatchesOne(*text, *pattern)) return false;
            ++pattern;
        }
        ++text;
    }
    return *text == L'\0';
}

}  // namespace

int acutWcMatch(const wchar_t* text, const wchar_t* patterns) {
    if (text == nullptr || patterns == nullptr) return RTERROR;
    const std::wstring list(patterns);
    std::size_t start = 0;
    for (;;) {
        // A comma after the escape character belongs to the pattern.
        std::size_t end = start;
        while (end < list.size() && list[end] != L',') end += list[end] == L'`' ? 2 : 1;
        // A backtick as the last character steps one past the end, so the position is brought
        // back.
        end = end < list.size() ? end : list.size();
        const wchar_t* first = list.c_str() + start;
        const wchar_t* last = list.c_str() + end;
        const bool negated = first != last && *first == L'~';
        // For "~a*" the text "abc" fits "a*", which equals `negated`, so this piece fails.
        if (Matches(text, first + (negated ? 1 : 0), last) != negated) return RTNORM;
        if (end >= list.size()) return RTERROR;
        start = end + 1;
    }
}
