#pragma once
// The base operations library's timing probe: a scope object that measures how long it
// lives. The time is added to the totals of its label when its flag is set, and to those
// of its second label (a category) when the second flag is set; the three-argument form
// always counts under its category.

#include "host/mfc/CString.h"

class CTiming {
  public:
    CTiming(const CString& label, bool flag, const CString& category);
    CTiming(const CString& label, bool flag, const CString& label2, bool flag2);
    ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

    struct Totals {
        int count = 0;       // probes that ended
        double seconds = 0;  // their time together
    };
    // The totals of a label or category since the last reset.
    static Totals GetTotals(const CString& label);
    static void ResetTotals();

  private:
    CString m_label;
    CString m_label2;
    bool m_flag;
    bool m_flag2;
    double m_start;
};
