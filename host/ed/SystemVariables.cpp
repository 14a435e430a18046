/*
 * Holds the variables in one map, filled from the defaults on first use and shared by all callers.
 * Reads and writes look the name up with Find, and writes then go through Assign, which insists on
 * a matching kind; SetLastPoint writes its fields directly. acedSetVar respects the read-only
 * mark, while SetSystemVariable passes over it. No call adds a variable, so the set of names is
 * fixed by the defaults.
 */
#include "host/ed/SystemVariables.h"

#include <map>
#include <string>

#include "host/ed/TextCase.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

// The type decides which field counts: `integer` for a short, values[0] for a real, and the array
// for points.
struct Variable {
    short type = RTSHORT;
    bool readOnly = false;
    double values[3] = {0.0, 0.0, 0.0};
    short integer = 0;
};

Variable Short(short value) {
    Variable v;
    v.type = RTSHORT;
    v.integer = value;
    return v;
}

Variable Real(double value, bool readOnly) {
    Variable v;
    v.type = RTREAL;
    v.readOnly = readOnly;
    v.values[0] = value;
    return v;
}

Variable Point(short type, double x, double y, bool readOnly) {
    Variable v;
    v.type = type;
    v.readOnly = readOnly;
    v.values[0] = x;
    v.values[1] = y;
    return v;
}

// Builds a fresh map each time, for both the first fill and a reset. Keys must be in upper case,
// because Find converts the name before searching and would miss any other spelling.
std::map<std::wstring, Variable> Defaults() {
    return {
        {L"CVPORT", Short(2)},
        {L"VIEWCTR", Point(RT3DPOINT, 0.0, 0.0, true)},
        {L"VIEWSIZE", Real(100.0, true)},
        {L"SCREENSIZE", Point(RTPOINT, 800.0, 600.0, true)},
        {L"PICKBOX", Short(3)},
        {L"LASTPOINT", Point(RT3DPOINT, 0.0, 0.0, false)},
        {L"CMDECHO", Short(1)},
    };
}

std::map<std::wstring, Variable>& Store() {
    static std::map<std::wstring, Variable> store = Defaults();
    return store;
}

// Null for a null or unknown name. The pointer leads into the shared map and must not be kept
// across ResetSystemVariables, which replaces the contents.
Variable* Find(const wchar_t* name) {
    if (name == nullptr) return nullptr;
    auto found = Store().find(UpperCase(name));
    return found != Store().end() ? &found->second : nullptr;
}

bool IsPoint(short type) { return type == RTPOINT || type == RT3DPOINT; }

// Kinds are not converted: a short is refused for a real variable, and a 3D point for a 2D one. A
// refused value changes nothing.
bool Assign(Variable& variable, const resbuf& value) {
    if (variable.type == RTSHORT && value.restype == RTSHORT) {
        variable.integer = value.resval.rint;
    } else if (variable.type == RTREAL && value.restype == RTREAL) {
        variable.values[0] = value.resval.rreal;
    } else if (variable.type == RT3DPOINT && IsPoint(value.restype)) {
        variable.values[0] = value.resval.rpoint[0];
        variable.values[1] = value.resval.rpoint[1];
        // A 2D value clears the old z instead of keeping it: (5, 7) given to a variable holding
        // (1, 2, 3) leaves (5, 7, 0).
        variable.values[2] = value.restype == RT3DPOINT ? value.resval.rpoint[2] : 0.0;
    } else if (variable.type == RTPOINT && value.restype == RTPOINT) {
        variable.values[0] = value.resval.rpoint[0];
        variable.values[1] = value.resval.rpoint[1];
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ResetSystemVariables() { Store() = Defaults(); }

bool SetSystemVariable(const wchar_t* name, const resbuf& value) {
    Variable* variable = Find(name);
    return variable != nullptr && Assign(*variable, value);
}

void SetLastPoint(const AcGePoint3d& point) {
    // Dereferenced without a check, so LASTPOINT must stay among the defaults.
    Variable& lastPoint = *Find(L"LASTPOINT");
    lastPoint.values[0] = point.x;
    lastPoint.values[1] = point.y;
    lastPoint.values[2] = point.z;
}

}  // namespace vqed

int acedGetVar(const wchar_t* name, resbuf* result) {
    const vqed::Variable* variable = vqed::Find(name);
    if (variable == nullptr || result == nullptr) return RTERROR;
    result->restype = variable->type;
    if (variable->type == RTSHORT) {
        result->resval.rint = variable->integer;
    } else if (variable->type == RTREAL) {
        result->resval.rreal = variable->values[0];
    } else {
        // A 2D variable also hands out a third value, which is 0 because neither Point nor Assign
        // sets it for that kind.
        for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = variable->values[i];
    }
    return RTNORM;
}

int acedSetVar(const wchar_t* name, const resbuf* value) {
    vqed::Variable* variable = vqed::Find(name);
    // The read-only test belongs here and not in Assign, which the host's own updates also use.
    if (variable == nullptr || value == nullptr || variable->readOnly) return RTERROR;
    return vqed::Assign(*variable, *value) ? RTNORM : RTERROR;
}
