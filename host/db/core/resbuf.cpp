/*
 * Builds, copies, compares and frees result-buffer lists. ValueKindOfCode is the one place that
 * maps a code to the member of the value union in use, and the other functions switch on its
 * answer, so a code moved to another kind changes how its items are allocated, compared and freed.
 * Each item owns its string or binary buffer, allocated with new[]; the other kinds are held in
 * the item itself.
 */
#include "host/db/core/resbuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "host/rx/adscodes.h"

namespace {

bool InRange(int code, int low, int high) { return code >= low && code <= high; }

// The code decides what is freed, so the restype of a filled item must not change to another kind:
// a string item recoded as a real would leak its text.
void FreeValue(resbuf* item) {
    switch (vqdb::ValueKindOfCode(item->restype)) {
        case vqdb::ValueKind::kString:
            delete[] item->resval.rstring;
            break;
        case vqdb::ValueKind::kBinary:
            delete[] item->resval.rbinary.buf;
            break;
        default:
            break;
    }
}

}  // namespace

// Type codes are matched one by one, then group codes by range. For example 62 falls in 60-79 and
// is a 16-bit integer, while 330 falls in 320-369 and is a name. A code in no range, such as 103
// or RTRESBUF, gives kNone, the same answer as for the valueless codes like RTNIL.
vqdb::ValueKind vqdb::ValueKindOfCode(int code) {
    switch (code) {
        case RTREAL:
        case RTANG:
        case RTORINT:
            return ValueKind::kReal;
        case RTPOINT:
        case RT3DPOINT:
            return ValueKind::kPoint;
        case RTSHORT:
            return ValueKind::kInt16;
        case RTLONG:
            return ValueKind::kInt32;
        case RTSTR:
        case RTDXF0:
            return ValueKind::kString;
        case RTENAME:
        case RTPICKS:
            return ValueKind::kName;
        case RTLB:
        case RTLE:
        case RTDOTE:
        case RTNIL:
        case RTT:
        case RTVOID:
        case RTNONE:
            return ValueKind::kNone;
        default:
            break;
    }
    if (code == -1 || code == -2 || code == -5) return ValueKind::kName;
    // Selection filters put their operators, such as "<OR", under -4 as text.
    if (code == -4) return ValueKind::kString;
    // The run from 1000 to 1009 is split around 1004, which is a binary chunk, and 1005 is a
    // string because handles in extended data are kept as text.
    if (InRange(code, 0, 9) || InRange(code, 100, 102) || code == 105 ||
        InRange(code, 300, 309) || InRange(code, 410, 419) || InRange(code, 430, 439) ||
        InRange(code, 470, 479) || code == 999 || InRange(code, 1000, 1003) ||
        InRange(code, 1005, 1009))
        return ValueKind::kString;
    if (InRange(code, 10, 39) || InRange(code, 110, 139) || InRange(code, 210, 239) ||
        InRange(code, 1010, 1039))
        return ValueKind::kPoint;
    if (InRange(code, 40, 59) || InRange(code, 140, 149) || InRange(code, 460, 469) ||
        InRange(code, 1040, 1059))
        return ValueKind::kReal;
    if (InRange(code, 60, 79) || InRange(code, 170, 179) || InRange(code, 270, 299) ||
        InRange(code, 370, 389) || InRange(code, 400, 409) || InRange(code, 1060, 1070))
        return ValueKind::kInt16;
    if (InRange(code, 90, 99) || InRange(code, 420, 429) || InRange(code, 440, 459) ||
        code == 1071)
        return ValueKind::kInt32;
    if (InRange(code, 160, 169)) return ValueKind::kInt64;
    if (InRange(code, 310, 319) || code == 1004) return ValueKind::kBinary;
    if (InRange(code, 320, 369) || InRange(code, 390, 399) || InRange(code, 480, 481))
        return ValueKind::kName;
    return ValueKind::kNone;
}

wchar_t* acutNewString(const wchar_t* text) {
    if (text == nullptr) return nullptr;
    const size_t n = std::wcslen(text);
    wchar_t* copy = new wchar_t[n + 1];
    std::wmemcpy(copy, text, n + 1);
    return copy;
}

void acutDelString(wchar_t*& text) {
    delete[] text;
    text = nullptr;
}

resbuf* acutNewRb(int restype) {
    resbuf* item = new resbuf;
    item->rbnext = nullptr;
    item->restype = static_cast<short>(restype);
    // Zeroing the whole union makes string and chunk pointers null, so an item can be released
    // before a value was ever stored in it.
    std::memset(&item->resval, 0, sizeof item->resval);
    return item;
}

int acutRelRb(resbuf* list) {
    if (list == nullptr) return RTERROR;
    while (list != nullptr) {
        // Taken before the delete, since the link lies in the item being freed.
        resbuf* next = list->rbnext;
        FreeValue(list);
        delete list;
        list = next;
    }
    return RTNORM;
}

resbuf* vqdb::CopyResBuf(const resbuf* item) {
    if (item == nullptr) return nullptr;
    resbuf* copy = acutNewRb(item->restype);
    // Copies the whole union, which is enough for plain values; for strings and chunks the pointer
    // is still the source's until the switch replaces it.
    copy->resval = item->resval;
    switch (ValueKindOfCode(item->restype)) {
        case ValueKind::kString:
            copy->resval.rstring = acutNewString(item->resval.rstring);
            break;
        case ValueKind::kBinary: {
            // A chunk with no buffer or a negative length is copied as an empty one, so the copy's
            // length always matches what it owns.
            const std::int32_t n = item->resval.rbinary.buf ? item->resval.rbinary.clen : 0;
            copy->resval.rbinary.clen = n > 0 ? n : 0;
            copy->resval.rbinary.buf = nullptr;
            if (n > 0) {
                copy->resval.rbinary.buf = new char[static_cast<size_t>(n)];
                std::memcpy(copy->resval.rbinary.buf, item->resval.rbinary.buf,
                            static_cast<size_t>(n));
            }
            break;
        }
        default:
            break;
    }
    return copy;
}

resbuf* vqdb::CopyResBufList(const resbuf* list) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
        *tail = CopyResBuf(item);
        // The new item's own link is null, so the list is properly ended after every step.
        tail = &(*tail)->rbnext;
    }
    return head;
}

// Walks both lists in step, so order matters. The kind is taken from one item only, as the codes
// are known to be equal by then.
bool vqdb::EqualResBufLists(const resbuf* a, const resbuf* b) {
    for (; a != nullptr && b != nullptr; a = a->rbnext, b = b->rbnext) {
        if (a->restype != b->restype) return false;
        const ads_u_val& x = a->resval;
        const ads_u_val& y = b->resval;
        switch (ValueKindOfCode(a->restype)) {
            case ValueKind::kString:
                // A null string and an empty one count as different; past this test both pointers
                // are null or neither is.
                if ((x.rstring == nullptr) != (y.rstring == nullptr)) return false;
                if (x.rstring != nullptr && std::wcscmp(x.rstring, y.rstring) != 0) return false;
                break;
            case ValueKind::kReal:
                if (x.rreal != y.rreal) return false;
                break;
            case ValueKind::kPoint:
                if (std::memcmp(x.rpoint, y.rpoint, sizeof x.rpoint) != 0) return false;
                break;
            case ValueKind::kInt16:
                if (x.rint != y.rint) return false;
                break;
            case ValueKind::kInt32:
                if (x.rlong != y.rlong) return false;
                break;
            case ValueKind::kInt64:
                if (x.mnInt64 != y.mnInt64) return false;
                break;
            case ValueKind::kName:
                if (x.rlname[0] != y.rlname[0] || x.rlname[1] != y.rlname[1]) return false;
                break;
            case ValueKind::kBinary:
                if (x.rbinary.clen != y.rbinary.clen) return false;
                // Empty chunks are equal without looking at their buffers, which may be null.
                if (x.rbinary.clen > 0 &&
                    std::memcmp(x.rbinary.buf, y.rbinary.buf,
                                static_cast<size_t>(x.rbinary.clen)) != 0)
                    return false;
                break;
            case ValueKind::kNone:
                break;
        }
    }
    // One list still having items means that the lengths differ.
    return a == nullptr && b == nullptr;
}

// Each code tells which argument type to fetch next, so a value of the wrong type also misreads
// what follows it. For example (RTDXF0, L"LINE", 62, 1, 0) gives two items: code 5020 with a copy
// of the text, and code 62 with rint 1. The final 0 ends the loop and is not stored.
resbuf* acutBuildList(int restype, ...) {
    va_list args;
    va_start(args, restype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (int code = restype; code != 0 && code != RTNONE; code = va_arg(args, int)) {
        const vqdb::ValueKind kind = vqdb::ValueKindOfCode(code);
        // An unknown code gives no clue to the type of its argument, so the rest cannot be read
        // and the partial list is dropped. The codes named here take no argument.
        if (kind == vqdb::ValueKind::kNone && !(code == RTLB || code == RTLE || code == RTDOTE ||
                                                 code == RTNIL || code == RTT || code == RTVOID)) {
            acutRelRb(head);
            va_end(args);
            return nullptr;
        }
        resbuf* item = acutNewRb(code);
        switch (kind) {
            case vqdb::ValueKind::kString:
                item->resval.rstring = acutNewString(va_arg(args, const wchar_t*));
                break;
            case vqdb::ValueKind::kReal:
                item->resval.rreal = va_arg(args, double);
                break;
            case vqdb::ValueKind::kPoint: {
                const ads_real* p = va_arg(args, const ads_real*);
                if (p != nullptr) {
                    item->resval.rpoint[0] = p[0];
                    item->resval.rpoint[1] = p[1];
                    // A 2D point may come from an array of two reals, so p[2] is read only for the
                    // other codes, whose arrays must hold three.
                    item->resval.rpoint[2] = code == RTPOINT ? 0.0 : p[2];
                }
                break;
            }
            case vqdb::ValueKind::kInt16:
                // Variable arguments promote short to int, so it must be fetched as int and
                // narrowed.
                item->resval.rint = static_cast<short>(va_arg(args, int));
                break;
            case vqdb::ValueKind::kInt32:
                item->resval.rlong = static_cast<std::int32_t>(va_arg(args, long));
                break;
            case vqdb::ValueKind::kInt64:
                item->resval.mnInt64 = va_arg(args, long long);
                break;
            case vqdb::ValueKind::kName: {
                const std::int64_t* name = va_arg(args, const std::int64_t*);
                if (name != nullptr) {
                    item->resval.rlname[0] = name[0];
                    item->resval.rlname[1] = name[1];
                }
                break;
            }
            case vqdb::ValueKind::kBinary: {
                const ads_binary* chunk = va_arg(args, const ads_binary*);
                if (chunk != nullptr) {
                    // The item borrows the caller's buffer just long enough for CopyResBuf to
                    // duplicate it, then is replaced by the copy. This works because the item is
                    // linked into the list only after the switch.
                    item->resval.rbinary = *chunk;
                    resbuf* copy = vqdb::CopyResBuf(item);
                    item->resval.rbinary.buf = nullptr;
                    delete item;
                    item = copy;
                }
                break;
            }
            case vqdb::ValueKind::kNone:
                break;
        }
        *tail = item;
        tail = &item->rbnext;
    }
    va_end(args);
    return head;
}
