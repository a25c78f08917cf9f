/*
 * Copies result-buffer nodes by first sorting the group code into a value kind, then copying the
 * union member which that kind uses. The chain copy runs the node copy over the source and links
 * the results into a new chain, with text and binary data duplicated rather than shared. A node
 * that yields no copy drops out and its neighbours are joined.
 */
#include "plinth/xdata/RbCopy.h"

#include <cstring>

namespace {

// Each kind stands for one way of copying resval. Bare is a group copied without a value; None is
// a code outside the table and gets no node.
enum class Kind { None, Text, Point, Real, Short, Long, Name, Binary, Bare };

bool in(int code, int low, int high) { return code >= low && code <= high; }

// Ranges include both ends, so neighbours can differ: 1003 and 1005 are Text while 1004 between
// them is Binary, and 1070 is Short while 1071 is Long.
Kind kindOf(int code) {
    if (in(code, 0, 9) || in(code, 100, 102) || code == 105 || in(code, 110, 112) ||
        in(code, 300, 309) || in(code, 410, 419) || in(code, 999, 1003) || in(code, 1005, 1009) ||
        code == -4 || code == RTSTR)
        return Kind::Text;
    if (in(code, 10, 17) || in(code, 210, 219) || in(code, 1010, 1013) || code == RTPOINT ||
        code == RT3DPOINT)
        return Kind::Point;
    if (in(code, 38, 59) || in(code, 140, 149) || in(code, 1038, 1059) || code == RTREAL)
        return Kind::Real;
    if (in(code, 60, 79) || in(code, 170, 179) || in(code, 270, 299) || in(code, 370, 389) ||
        in(code, 400, 409) || in(code, 1060, 1070) || code == RTSHORT)
        return Kind::Short;
    if (in(code, 90, 99) || code == 1071 || code == RTLONG) return Kind::Long;
    if (in(code, 310, 369) || in(code, 390, 399) || code == -1 || code == -2 || code == RTENAME ||
        code == RTPICKS)
        return Kind::Name;
    if (code == 1004) return Kind::Binary;
    if (code == -3) return Kind::Bare;
    return Kind::None;
}

}  // namespace

resbuf* copyResbufNode(const resbuf* node) {
    const Kind kind = kindOf(node->restype);
    if (kind == Kind::None) return nullptr;
    resbuf* copy = acutNewRb(node->restype);
    if (copy == nullptr) return nullptr;
    switch (kind) {
        case Kind::Text:
            if (node->resval.rstring != nullptr)
                acutNewString(node->resval.rstring, copy->resval.rstring);
            break;
        case Kind::Point:
            std::memcpy(copy->resval.rpoint, node->resval.rpoint, sizeof(ads_point));
            break;
        case Kind::Real:
            copy->resval.rreal = node->resval.rreal;
            break;
        case Kind::Short:
            copy->resval.rint = node->resval.rint;
            break;
        case Kind::Long:
            copy->resval.rlong = node->resval.rlong;
            break;
        case Kind::Name:
            copy->resval.rlname[0] = node->resval.rlname[0];
            copy->resval.rlname[1] = node->resval.rlname[1];
            break;
        case Kind::Binary: {
            // The length is copied even when it is zero or less, but a buffer is allocated only
            // for a positive length.
            const short size = node->resval.rbinary.clen;
            copy->resval.rbinary.clen = size;
            if (size > 0) {
                copy->resval.rbinary.buf = new char[size];
                std::memcpy(copy->resval.rbinary.buf, node->resval.rbinary.buf, size);
            }
            break;
        }
        case Kind::Bare:
        case Kind::None:
            break;
    }
    return copy;
}

resbuf* copyResbufChain(const resbuf* chain) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const resbuf* node = chain; node != nullptr; node = node->rbnext) {
        resbuf* copy = copyResbufNode(node);
        // The tail stays on the last copied node, so groups 1000, 200, 1070 become 1000, 1070. An
        // empty chain, or one with nothing to copy, gives null.
        if (copy == nullptr) continue;
        (head == nullptr ? head : tail->rbnext) = copy;
        tail = copy;
    }
    return head;
}
