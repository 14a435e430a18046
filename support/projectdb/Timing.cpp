/*
 * Measures scope lifetimes on a steady clock and sums them per label in one static map, which
 * lives until the program ends.
 */
#include "support/projectdb/Timing.h"

#include <chrono>
#include <map>

namespace {

std::map<CString, CTiming::Totals>& AllTotals() {
    static std::map<CString, CTiming::Totals> totals;
    return totals;
}

double Now() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void Add(const CString& label, double seconds) {
    // The first use of a label creates its entry with zero totals.
    CTiming::Totals& totals = AllTotals()[label];
    ++totals.count;
    totals.seconds += seconds;
}

}  // namespace

CTiming::CTiming(const CString& label, bool flag, const CString& category)
    : CTiming(label, flag, category, true) {}

CTiming::CTiming(const CString& label, bool flag, const CString& label2, bool flag2)
    : m_label(label), m_label2(label2), m_flag(flag), m_flag2(flag2), m_start(Now()) {}

CTiming::~CTiming() {
    const double seconds = Now() - m_start;
    if (m_flag) Add(m_label, seconds);
    // With both flags set and equal labels, one probe is counted twice.
    if (m_flag2) Add(m_label2, seconds);
}

CTiming::Totals CTiming::GetTotals(const CString& label) {
    // Uses find because operator[] would add an entry for each unknown label asked about.
    const auto found = AllTotals().find(label);
    return found == AllTotals().end() ? Totals() : found->second;
}

void CTiming::ResetTotals() { AllTotals().clear(); }
