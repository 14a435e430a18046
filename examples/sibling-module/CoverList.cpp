/*
 * Turns a comma-separated text into numbers, all or nothing: one bad piece empties the whole
 * result.
 */
#include "CoverList.h"

#include <cmath>
#include <cwchar>

#include "host/mfc/CStringArray.h"
#include "support/baseclass/TextChecks.h"
#include "support/baseclass/TextSplit.h"

namespace sibling {

std::vector<double> ReadCovers(const CString& text) {
    CStringArray pieces;
    vqcommon::Split(text, L",", pieces);
    std::vector<double> covers;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CString piece = pieces.GetAt(i);
        piece.Trim();
        if (!vqcommon::IsNumeric(piece)) return {};
        const double cover = std::wcstod(piece.GetString(), nullptr);
        // A numeric text can still be zero or overflow to infinity, so the value is checked as
        // well; "25,0" gives an empty list.
        if (!std::isfinite(cover) || cover <= 0.0) return {};
        covers.push_back(cover);
    }
    return covers;
}

}  // namespace sibling
