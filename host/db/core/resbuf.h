#pragma once
// Result buffers: linked lists of items, each a group code or type code with a value. They
// carry extended data, extension-record data, selection filters and editor results.

#include <cstdint>

typedef double ads_real;
typedef ads_real ads_point[3];
typedef std::int64_t ads_name[2];
typedef ads_real ads_matrix[4][4];

// Type codes of result-buffer items that are not group codes. The end of an
// acutBuildList argument list is 0 (RTNONE is accepted as well); group code 0 itself is
// passed as RTDXF0.
enum {
    RTREAL = 5001,
    RTPOINT = 5002,  // 2D point
    RTSHORT = 5003,
    RTANG = 5004,
    RTSTR = 5005,
    RTENAME = 5006,
    RTPICKS = 5007,  // selection set
    RTORINT = 5008,
    RT3DPOINT = 5009,
    RTLONG = 5010,
    RTVOID = 5014,
    RTLB = 5016,
    RTLE = 5017,
    RTDOTE = 5018,
    RTNIL = 5019,
    RTDXF0 = 5020,
    RTT = 5021,
    RTRESBUF = 5023,
};

// A binary chunk. Its length is 32-bit so that chunks of any size survive.
struct ads_binary {
    std::int32_t clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    wchar_t* rstring;
    std::int32_t rlong;
    std::int64_t mnInt64;
    ads_name rlname;
    ads_binary rbinary;
    unsigned char ihandle[8];
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

namespace vqdb {

// What an item of a given code holds.
enum class ValueKind { kNone, kString, kReal, kPoint, kInt16, kInt32, kInt64, kBinary, kName };

// The value kind of a result-buffer code: a DXF group code (0 to 1071) or a type code above.
// Unknown codes give kNone.
ValueKind ValueKindOfCode(int code);

// A deep copy of a whole list (null for null).
resbuf* CopyResBufList(const resbuf* list);
// A deep copy of one item, without its successors.
resbuf* CopyResBuf(const resbuf* item);
// True when both lists hold the same codes and values.
bool EqualResBufLists(const resbuf* a, const resbuf* b);

}  // namespace vqdb

// A new item of the given code with a zero value.
resbuf* acutNewRb(int restype);
// Frees a whole list, its strings and binary chunks. Returns RTNORM (RTERROR for null).
int acutRelRb(resbuf* list);
// Builds a list from (code, value) pairs ended by 0: strings are const wchar_t*, reals
// double, points const ads_real*, 16-bit codes int, 32-bit codes int (long for RTLONG),
// binary chunks a const ads_binary*. Null on an unknown code.
resbuf* acutBuildList(int restype, ...);
// Frees a string that the host allocated (readString, name getters that copy).
void acutDelString(wchar_t*& text);
// A new[] copy of a wide string (null for null).
wchar_t* acutNewString(const wchar_t* text);
