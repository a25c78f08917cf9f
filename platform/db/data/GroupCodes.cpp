/*
 * Classifies group codes and result-buffer types by the value they carry. A list of ranges is the
 * source for the kinds, and a table derived from it at compile time answers for codes 0 to 1071.
 * Negative codes and the types from 5000 up fall outside that table and are searched in the ranges
 * at each call.
 */
#include "platform/db/data/GroupCodes.h"

#include <array>

#include "platform/db/data/ResBuf.h"

namespace platform::db {

namespace {

// Both ends are inclusive. The ranges do not overlap, so their order does not affect the answer;
// an overlapping one would lose to the earlier entry.
struct CodeRange {
    int first;
    int last;
    ValueKind kind;
};

// Group codes of the drawing format by value kind.
constexpr CodeRange kRanges[] = {
    {-5, -4, ValueKind::kText},
    {-3, -3, ValueKind::kNone},
    {-2, -1, ValueKind::kObjectId},
    {0, 9, ValueKind::kText},
    {10, 18, ValueKind::kPoint},
    {38, 59, ValueKind::kReal},
    {60, 79, ValueKind::kInt16},
    {90, 99, ValueKind::kInt32},
    {100, 102, ValueKind::kText},
    {105, 105, ValueKind::kText},
    {110, 112, ValueKind::kPoint},
    {140, 149, ValueKind::kReal},
    {160, 169, ValueKind::kInt64},
    {170, 179, ValueKind::kInt16},
    {210, 219, ValueKind::kPoint},
    {270, 299, ValueKind::kInt16},
    {300, 309, ValueKind::kText},
    {310, 319, ValueKind::kBinary},
    {320, 329, ValueKind::kText},
    {330, 369, ValueKind::kObjectId},
    {370, 389, ValueKind::kInt16},
    {390, 399, ValueKind::kObjectId},
    {400, 409, ValueKind::kInt16},
    {410, 419, ValueKind::kText},
    {420, 429, ValueKind::kInt32},
    {430, 439, ValueKind::kText},
    {440, 459, ValueKind::kInt32},
    {460, 469, ValueKind::kReal},
    {470, 479, ValueKind::kText},
    {480, 481, ValueKind::kObjectId},
    {999, 1003, ValueKind::kText},
    {1004, 1004, ValueKind::kBinary},
    {1005, 1009, ValueKind::kText},
    {1010, 1013, ValueKind::kPoint},
    {1038, 1059, ValueKind::kReal},
    {1060, 1070, ValueKind::kInt16},
    {1071, 1071, ValueKind::kInt32},
    {RTNONE, RTNONE, ValueKind::kNone},
    {RTREAL, RTREAL, ValueKind::kReal},
    {RTPOINT, RTPOINT, ValueKind::kPoint},
    {RTSHORT, RTSHORT, ValueKind::kInt16},
    {RTANG, RTANG, ValueKind::kReal},
    {RTSTR, RTSTR, ValueKind::kText},
    {RTENAME, RTPICKS, ValueKind::kObjectId},
    {RTORINT, RTORINT, ValueKind::kReal},
    {RT3DPOINT, RT3DPOINT, ValueKind::kPoint},
    {RTLONG, RTLONG, ValueKind::kInt32},
    {RTVOID, RTVOID, ValueKind::kNone},
    {RTLB, RTNIL, ValueKind::kNone},
    // The entity type of a selection filter, given apart from group 0 that ends a list.
    {RTDXF0, RTDXF0, ValueKind::kText},
    {RTT, RTT, ValueKind::kNone},
    {RTINT64, RTINT64, ValueKind::kInt64},
};

// Codes in the gaps, such as 19 to 37 or 80 to 89, come out as kUnknown.
constexpr ValueKind KindInRanges(int code) {
    for (const CodeRange& range : kRanges)
        if (code >= range.first && code <= range.last) return range.kind;
    return ValueKind::kUnknown;
}

// Holds for the code of x alone. These ranges repeat the kPoint group codes of kRanges, so a
// change to one must be made in the other.
constexpr bool IsPointCode(int code) {
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) ||
           (code >= 210 && code <= 219) || (code >= 1010 && code <= 1013);
}

// The y and z codes are traced back to their x: 1020 has no range of its own, but 1020 - 10 = 1010
// is a point code, so it counts as real.
constexpr bool IsRealInRanges(int code) {
    const ValueKind kind = KindInRanges(code);
    return kind == ValueKind::kReal || kind == ValueKind::kPoint || IsPointCode(code - 10) ||
           IsPointCode(code - 20);
}

// The codes of a file, asked of for every pair read and written, are looked up directly.
constexpr int kFileCodes = 1072;

struct FileCode {
    ValueKind kind = ValueKind::kUnknown;
    bool real = false;
};

constexpr std::array<FileCode, kFileCodes> kFileCodeTable = [] {
    std::array<FileCode, kFileCodes> table{};
    for (int code = 0; code < kFileCodes; ++code)
        table[code] = {KindInRanges(code), IsRealInRanges(code)};
    return table;
}();

}  // namespace

// The bounds test must come before the indexing, since negative codes are valid input: -3 goes to
// the ranges and gives kNone.
ValueKind KindOfCode(int code) {
    return code >= 0 && code < kFileCodes ? kFileCodeTable[code].kind : KindInRanges(code);
}

bool IsDxfPointCode(int code) { return IsPointCode(code); }

bool IsDxfRealCode(int code) {
    return code >= 0 && code < kFileCodes ? kFileCodeTable[code].real : IsRealInRanges(code);
}

// Narrower than the kinds: 1006 is classed as text and 1043 as real, yet neither is accepted here.
bool IsXDataCode(int code) {
    return (code >= 1000 && code <= 1005) || (code >= 1010 && code <= 1013) ||
           (code >= 1040 && code <= 1042) || code == 1070 || code == 1071;
}

}  // namespace platform::db
