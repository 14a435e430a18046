/*
 * Turns a result-buffer list into tests once, then checks entities against them without needing
 * the list again, since pattern strings are copied. read() must succeed before accepts() is used.
 * With no tests, every entity is accepted.
 */
#include "host/ed/SelectionFilter.h"

#include "host/db/entities/AcDbEntity.h"
#include "host/ed/WildcardMatch.h"
#include "host/rx/AcRxClass.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

constexpr int kTypeCode = 0;
constexpr int kLayerCode = 8;
constexpr int kColourCode = 62;

}  // namespace

// Replaces earlier tests. On failure the items read before the bad one remain, so the filter must
// not be used after false.
bool SelectionFilter::read(const resbuf* list) {
    m_tests.clear();
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        Test test;
        // Group 0 is passed as RTDXF0, since 0 ends an argument list.
        test.code = item->restype == RTDXF0 ? kTypeCode : item->restype;
        if (test.code == kTypeCode || test.code == kLayerCode) {
            if (item->resval.rstring == nullptr) return false;
            test.patterns = item->resval.rstring;
        } else if (test.code == kColourCode) {
            test.colour = item->resval.rint;
        } else {
            return false;
        }
        m_tests.push_back(test);
    }
    return true;
}

bool SelectionFilter::accepts(const AcDbEntity& entity) const {
    // Items combine as "and", even with the same code: layers "A*" and "*B" together accept "AB"
    // but not "AC".
    for (const Test& test : m_tests) {
        bool passed = false;
        if (test.code == kTypeCode) {
            passed = acutWcMatch(entity.isA()->dxfName(), test.patterns.c_str()) == RTNORM;
        } else if (test.code == kLayerCode) {
            passed = acutWcMatch(entity.layer().GetString(), test.patterns.c_str()) == RTNORM;
        } else {
            // read() lets in only three codes, so what is left here is the colour, compared
            // exactly.
            passed = entity.colorIndex() == test.colour;
        }
        if (!passed) return false;
    }
    return true;
}

}  // namespace vqed
