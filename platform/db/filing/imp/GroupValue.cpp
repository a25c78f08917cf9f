/*
 * Converts groups, each a code with a variant value, to and from resbuf nodes and the binary form.
 * FromResBuf picks the alternative by the kind of the code, while ToResBuf goes by the alternative
 * held, so code and value must agree for a group to survive the round trip through a node. The
 * binary form stores the alternative's index beside the code, and ReadGroups rebuilds the value
 * from that index alone. The order of the alternatives in Value is therefore part of the stored
 * format.
 */
#include "platform/db/filing/imp/GroupValue.h"

#include <cstring>
#include <iterator>

#include "platform/db/objects/Stub.h"

namespace platform::db {

bool GroupValue::operator==(const GroupValue& other) const {
    // The alternatives must match before the points are compared, since std::get throws when the
    // other value holds a different one.
    if (code != other.code || value.index() != other.value.index()) return false;
    // Points are compared exactly, because their own == accepts differences within a tolerance. An
    // x of 1.0 and one of 1.000000000001 make two groups unequal here.
    if (const auto* p = std::get_if<AcGePoint3d>(&value)) {
        const AcGePoint3d& q = std::get<AcGePoint3d>(other.value);
        return p->x == q.x && p->y == q.y && p->z == q.z;
    }
    return value == other.value;
}

// An application name is refused although its code belongs to extended data, because it starts an
// application's section and is not an item within it.
bool IsXDataItem(const GroupValue& group) {
    // The kinds in the order of the value's alternatives.
    static constexpr ValueKind kKinds[] = {
        ValueKind::kNone,  ValueKind::kText,     ValueKind::kReal,
        ValueKind::kPoint, ValueKind::kInt16,    ValueKind::kInt32,
        ValueKind::kInt64, ValueKind::kObjectId, ValueKind::kBinary};
    // This catches an alternative added or removed, but not two that change places; the table has
    // to follow the order by hand.
    static_assert(std::size(kKinds) == std::variant_size_v<Value>);
    // The value must also be of the kind its code calls for. If the code's kind is kInt16 and the
    // value is an Int32, index 5 gives kInt32 and the group is refused. kUnknown is not in the
    // table, so a code of unknown kind never passes.
    return group.code != AcDb::kDxfRegAppName && IsXDataCode(group.code) &&
           KindOfCode(group.code) == kKinds[group.value.index()];
}

// The name carries the stub's address, which means something only in the running process. The
// binary form writes ids as soft pointers instead.
void IdToName(const AcDbObjectId& id, Adesk::Int64 (&name)[2]) {
    name[0] = reinterpret_cast<Adesk::Int64>(id.stub());
    name[1] = 0;
}

AcDbObjectId NameToId(const Adesk::Int64 (&name)[2]) {
    return AcDbObjectId(reinterpret_cast<AcDbStub*>(name[0]));
}

// False comes back only for a code of unknown kind; the group then already has the new code but
// still its former value, so callers must check the result before using it.
bool FromResBuf(const resbuf& node, GroupValue& group) {
    group.code = node.restype;
    const ads_u_val& v = node.resval;
    switch (KindOfCode(node.restype)) {
        case ValueKind::kNone:
            group.value = std::monostate{};
            return true;
        case ValueKind::kText:
            // A null string becomes an empty one, as std::wstring cannot be built from a null
            // pointer.
            group.value = std::wstring(v.rstring != nullptr ? v.rstring : L"");
            return true;
        case ValueKind::kReal:
            group.value = v.rreal;
            return true;
        case ValueKind::kPoint:
            group.value = AcGePoint3d(v.rpoint[0], v.rpoint[1], v.rpoint[2]);
            return true;
        case ValueKind::kInt16:
            group.value = static_cast<Adesk::Int16>(v.rint);
            return true;
        case ValueKind::kInt32:
            group.value = static_cast<Adesk::Int32>(v.rlong);
            return true;
        case ValueKind::kInt64:
            group.value = static_cast<Adesk::Int64>(v.mnInt64);
            return true;
        case ValueKind::kObjectId:
            group.value = NameToId(v.rlname);
            return true;
        case ValueKind::kBinary: {
            const auto* first = reinterpret_cast<const unsigned char*>(v.rbinary.buf);
            // A null buffer or a length of zero or less gives an empty value, so the range below
            // never starts from a null pointer with a length.
            const int size = v.rbinary.clen > 0 && first != nullptr ? v.rbinary.clen : 0;
            group.value = Bytes(first, first + size);
            return true;
        }
        case ValueKind::kUnknown:
            break;
    }
    return false;
}

ResBufChain ToResBuf(const GroupValue& group) {
    // The chain owns the node while it is being filled, so it is released if a step below throws.
    ResBufChain owned(acutNewRb(group.code));
    resbuf* node = owned.get();
    ads_u_val& v = node->resval;
    // An empty alternative matches no branch, and the node then carries only its code.
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::wstring>) {
                // The node gets its own copy of the string, so it does not depend on the group
                // staying alive.
                acutNewString(value.c_str(), v.rstring);
            } else if constexpr (std::is_same_v<T, double>) {
                v.rreal = value;
            } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
                v.rpoint[0] = value.x;
                v.rpoint[1] = value.y;
                v.rpoint[2] = value.z;
            } else if constexpr (std::is_same_v<T, Adesk::Int16>) {
                v.rint = value;
            } else if constexpr (std::is_same_v<T, Adesk::Int32>) {
                v.rlong = value;
            } else if constexpr (std::is_same_v<T, Adesk::Int64>) {
                v.mnInt64 = value;
            } else if constexpr (std::is_same_v<T, AcDbObjectId>) {
                IdToName(value, v.rlname);
            } else if constexpr (std::is_same_v<T, Bytes>) {
                v.rbinary.clen = static_cast<short>(value.size());
                // Empty data still gets a one-byte buffer, so the pointer is not null; the length
                // of 0 makes FromResBuf read it back as empty.
                v.rbinary.buf = new char[value.empty() ? 1 : value.size()];
                if (!value.empty()) std::memcpy(v.rbinary.buf, value.data(), value.size());
            }
        },
        group.value);
    return owned;
}

ResBufChain ToResBufChain(const std::vector<GroupValue>& groups) {
    ResBufChain head;
    resbuf* tail = nullptr;
    for (const GroupValue& group : groups) {
        // Ownership passes from the single-node chain to the list: the head owns the first node,
        // and the others are reached through rbnext. Keeping the tail preserves the order without
        // walking the list for each group. No groups give an empty chain.
        resbuf* node = ToResBuf(group).release();
        if (tail != nullptr)
            tail->rbnext = node;
        else
            head.reset(node);
        tail = node;
    }
    return head;
}

Acad::ErrorStatus WriteDxfGroups(AcDbDxfFiler* filer, const std::vector<GroupValue>& groups) {
    // The nodes are temporary and are released on return, after the filer has been given each of
    // them in order.
    const ResBufChain chain = ToResBufChain(groups);
    for (const resbuf* node = chain.get(); node != nullptr; node = node->rbnext)
        filer->writeItem(*node);
    return filer->filerStatus();
}

Acad::ErrorStatus WriteGroups(AcDbDwgFiler* filer, const std::vector<GroupValue>& groups) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(groups.size()));
    for (const GroupValue& group : groups) {
        filer->writeInt32(group.code);
        // The index tells the reader which type follows, so each branch below needs its
        // counterpart in ReadAlternative. An empty alternative writes nothing after its index.
        filer->writeUInt8(static_cast<Adesk::UInt8>(group.value.index()));
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::wstring>) {
                    filer->writeString(value.c_str());
                } else if constexpr (std::is_same_v<T, AcDbObjectId>) {
                    filer->writeSoftPointerId(value);
                } else if constexpr (std::is_same_v<T, Bytes>) {
                    filer->writeUInt32(static_cast<Adesk::UInt32>(value.size()));
                    filer->writeBytes(value.data(), value.size());
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    filer->writeItem(value);
                }
            },
            group.value);
    }
    return filer->filerStatus();
}

namespace {

// Reads the alternative of index `index` into `value`.
template <size_t I = 0>
void ReadAlternative(AcDbDwgFiler* filer, size_t index, Value& value) {
    // Turns the index known at run time into a type by trying the alternatives in turn: for index
    // 2, the instances for 0 and 1 pass the call on and the one for 2 reads. Past the last
    // alternative the recursion ends and the value stays as it was.
    if constexpr (I < std::variant_size_v<Value>) {
        if (index != I) return ReadAlternative<I + 1>(filer, index, value);
        using T = std::variant_alternative_t<I, Value>;
        if constexpr (std::is_same_v<T, std::wstring>) {
            AcString text;
            filer->readString(text);
            value = text.str();
        } else if constexpr (std::is_same_v<T, AcDbObjectId>) {
            AcDbSoftPointerId id;
            filer->readSoftPointerId(&id);
            // The variant holds a plain id, so the soft pointer type serves only to match the way
            // the id was written.
            value = AcDbObjectId(id);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            Adesk::UInt32 size = 0;
            filer->readUInt32(&size);
            Bytes bytes(size);
            if (size != 0) filer->readBytes(bytes.data(), size);
            value = std::move(bytes);
        } else if constexpr (std::is_same_v<T, std::monostate>) {
            value = std::monostate{};
        } else {
            T item{};
            filer->readItem(&item);
            value = item;
        }
    }
}

}  // namespace

Acad::ErrorStatus ReadGroups(AcDbDwgFiler* filer, std::vector<GroupValue>& groups) {
    Adesk::UInt32 count = 0;
    // If even the count cannot be read, the caller's groups are left untouched; after this point
    // they are replaced.
    if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
    groups.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        GroupValue group;
        Adesk::Int32 code = 0;
        Adesk::UInt8 index = 0;
        filer->readInt32(&code);
        filer->readUInt8(&index);
        group.code = code;
        ReadAlternative(filer, index, group.value);
        // A group cut short by a failure is not added. The complete ones before it stay, so the
        // returned status is what tells a partial list from a whole one.
        if (filer->filerStatus() == Acad::eOk) groups.push_back(std::move(group));
    }
    return filer->filerStatus();
}

}  // namespace platform::db
