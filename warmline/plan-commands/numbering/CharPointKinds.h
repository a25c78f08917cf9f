#pragma once
// The kinds of trace vertex a characteristic point marks, told by the vertex's neighbours,
// each with its options of "char-point-opt" and its own counter of numbers.

#include <array>
#include <cstddef>

#include "platform/base/strings/CString.h"

namespace wl::plan {

// The values are the points' insertion types.
enum CharPointKind : int { kEndPoint = 0, kTurnPoint = 1, kNodePoint = 2 };

// An end for at most one neighbour, a turn for two, a node for more.
CharPointKind KindByNeighbours(std::size_t neighbours);

// The kind's options, read when asked.
CString& KindPrefix(CharPointKind kind);
CString& KindOrdinate(CharPointKind kind);
const CString& KindBlock(CharPointKind kind);

// The next number of each kind, from 1 unless the numbering dialog set another.
struct CharPointCounters {
    std::array<int, 3> next{1, 1, 1};

    // The kind's number, its counter then counting on.
    int Take(CharPointKind kind) { return next[kind]++; }
};

// "%s%d".
CString FormatNumberedName(const CString& prefix, int number);

}  // namespace wl::plan
