#include "support/baseclass/Parms.h"

CParm::CParm(const CString& name, const CString& value, const CString& text, int type)
    : m_name(name), m_value(value), m_text(text), m_type(type) {}

void CParm::SetParm(const CString& name, const CString& value, const CString& text, int type) {
    *this = CParm(name, value, text, type);
}

int CParms::Add(const CString& name, const CString& value, const CString& text, int type) {
    return m_parms.Add(CParm(name, value, text, type));
}

int CParms::Add(const CParm& parm) { return m_parms.Add(parm); }

bool CParms::GetParm(const CString& name, CParm& parm) const {
    for (const CParm& candidate : m_parms) {
        if (candidate.GetParmName() == name) {
            parm = candidate;
            return true;
        }
    }
    return false;
}
