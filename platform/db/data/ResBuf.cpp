/*
 * Creates, fills and releases chains of result buffers, and copies the strings that travel with
 * them. The kind found for a node's restype decides which member of the union is filled, and the
 * same lookup decides on release what the node owns. A node's restype must therefore keep its kind
 * from filling to release. Texts and binary chunks are copied in, so a chain built here does not
 * depend on the caller's buffers.
 */
#include "platform/db/data/ResBuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "platform/db/data/GroupCodes.h"

using platform::db::KindOfCode;
using platform::db::ValueKind;

namespace {

// Null is copied as an empty string, so the result is always an array to be released with
// delete[].
ACHAR* CopyText(const ACHAR* text) {
    const size_t length = text != nullptr ? std::wcslen(text) : 0;
    ACHAR* copy = new ACHAR[length + 1];
    if (length != 0) std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return copy;
}

// Fills `node` from the next variadic value of its type; false for an unknown type.
bool TakeValue(resbuf* node, va_list& args) {
    switch (KindOfCode(node->restype)) {
        case ValueKind::kNone:
            return true;
        case ValueKind::kText:
            node->resval.rstring = CopyText(va_arg(args, const ACHAR*));
            return true;
        case ValueKind::kReal:
            node->resval.rreal = va_arg(args, double);
            return true;
        case ValueKind::kPoint: {
            const ads_real* point = va_arg(args, const ads_real*);
            for (int i = 0; i < 3; ++i) node->resval.rpoint[i] = point != nullptr ? point[i] : 0.0;
            return true;
        }
        case ValueKind::kInt16:
            // A short passed through an ellipsis arrives promoted to int, so it must be read as
            // int and then narrowed.
            node->resval.rint = static_cast<short>(va_arg(args, int));
            return true;
        case ValueKind::kInt32:
            node->resval.rlong = static_cast<Adesk::Int32>(va_arg(args, int));
            return true;
        case ValueKind::kInt64:
            node->resval.mnInt64 = va_arg(args, long long);
            return true;
        case ValueKind::kObjectId: {
            const Adesk::Int64* name = va_arg(args, const Adesk::Int64*);
            node->resval.rlname[0] = name != nullptr ? name[0] : 0;
            node->resval.rlname[1] = name != nullptr ? name[1] : 0;
            return true;
        }
        case ValueKind::kBinary: {
            const ads_binary* chunk = va_arg(args, const ads_binary*);
            const short size = chunk != nullptr && chunk->clen > 0 ? chunk->clen : 0;
            node->resval.rbinary.clen = size;
            // An empty or null chunk still gets a one-byte buffer, with clen 0; the bytes have no
            // terminator.
            node->resval.rbinary.buf = new char[size > 0 ? size : 1];
            if (size > 0) std::memcpy(node->resval.rbinary.buf, chunk->buf, size);
            return true;
        }
        case ValueKind::kUnknown:
            break;
    }
    return false;
}

}  // namespace

resbuf* acutNewRb(int type) {
    resbuf* node = new resbuf;
    std::memset(node, 0, sizeof *node);
    // Zeroing leaves the owned pointers and rbnext null, so a node that was never filled can be
    // released or end a chain.
    node->restype = static_cast<short>(type);
    return node;
}

int acutRelRb(resbuf* chain) {
    while (chain != nullptr) {
        // The link must be read before the node that holds it is deleted.
        resbuf* next = chain->rbnext;
        const ValueKind kind = KindOfCode(chain->restype);
        if (kind == ValueKind::kText) delete[] chain->resval.rstring;
        if (kind == ValueKind::kBinary) delete[] chain->resval.rbinary.buf;
        delete chain;
        chain = next;
    }
    return RTNORM;
}

resbuf* acutBuildList(int type, ...) {
    va_list args;
    va_start(args, type);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    // Since 0 ends the list, an entity type has to be passed as RTDXF0. An empty list returns
    // null, just as an unknown type does.
    while (type != 0 && type != RTNONE) {
        resbuf* node = acutNewRb(type);
        if (!TakeValue(node, args)) {
            // The failed node is not linked yet, so it is released apart from the chain. Reading
            // cannot go on, as the type of the value to skip is unknown.
            acutRelRb(node);
            acutRelRb(head);
            va_end(args);
            return nullptr;
        }
        (tail != nullptr ? tail->rbnext : head) = node;
        tail = node;
        type = va_arg(args, int);
    }
    va_end(args);
    return head;
}

// Overwrites destination without releasing what it held; acutUpdString releases the old text
// first.
Acad::ErrorStatus acutNewString(const ACHAR* source, ACHAR*& destination) {
    if (source == nullptr) {
        destination = nullptr;
        return Acad::eInvalidInput;
    }
    destination = CopyText(source);
    return Acad::eOk;
}

void acutDelString(ACHAR*& text) {
    delete[] text;
    text = nullptr;
}

void acutDelBuffer(ACHAR*& buffer) { acutDelString(buffer); }

// A null source still releases the old text, leaving it null with eInvalidInput returned.
Acad::ErrorStatus acutUpdString(const ACHAR* source, ACHAR*& text) {
    acutDelString(text);
    return acutNewString(source, text);
}
