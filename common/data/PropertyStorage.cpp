/*
 * Keeps named properties in one sequence per type and reads them back through a single cursor,
 * made of the active sequence and a position in each. Reading goes through all strings first and
 * nested storages last, so the order of writing survives only within a type. Writing and merging
 * do not move the cursor; call Reset before reading what was added. A reader peeks at the name,
 * then reads, skips or hands on the property, until EndOfStorage. Nested storages are copied on
 * the way in, so no two storages share one.
 */
#include "common/data/PropertyStorage.h"

#include "common/data/MemoryStorage.h"
#include "common/data/SerializeErrors.h"

namespace Serialization {

CBasePropStorage::CBasePropStorage() = default;

CBasePropStorage::CBasePropStorage(const CBasePropStorage& other) { MergeWith(other); }

CBasePropStorage& CBasePropStorage::operator=(const CBasePropStorage& other) {
    if (this != &other) {
        Clear();
        MergeWith(other);
    }
    return *this;
}

CBasePropStorage::~CBasePropStorage() = default;

// Names are not checked for duplicates: writing one twice keeps both properties, in that order.
// The other Write methods do the same.
void CBasePropStorage::WriteString(const CString& name, const CString& value) {
    m_strings.emplace_back(name, value);
}

void CBasePropStorage::WriteDouble(const CString& name, const double& value) {
    m_doubles.emplace_back(name, value);
}

void CBasePropStorage::WriteHardPointerId(const CString& name, const std::int64_t& value) {
    m_hardPointerIds.emplace_back(name, value);
}

void CBasePropStorage::WriteStorage(const CString& name, const CBasePropStorage& storage) {
    // A full copy, so later changes to the argument do not show here. It is finished before it is
    // added, which lets a storage be written into itself without forming a cycle.
    auto copy = std::make_shared<CMemoryStorage>();
    copy->MergeWith(storage);
    m_nestedStorages.emplace_back(name, std::move(copy));
}

void CBasePropStorage::Reset() {
    for (std::size_t& position : m_readPos) position = 0;
    // Starts at the first sequence that holds something; an empty storage is at its end at once.
    m_active = NextContainer(eNone);
}

bool CBasePropStorage::EndOfStorage() const { return m_active == eEndOfStorage; }

bool CBasePropStorage::PeekProp(CString* name) const { return PeekWithWriteUnknown(name, nullptr); }

void CBasePropStorage::SkipProp() { MoveNext(); }

void CBasePropStorage::ReadString(CString* value) {
    // At the end of the storage the read does nothing and `*value` keeps its content; at a
    // property of another type AtPropertyOf throws. The other typed reads follow the same rule.
    if (!AtPropertyOf(eStrings)) return;
    *value = m_strings[m_readPos[eStrings]].second;
    MoveNext();
}

void CBasePropStorage::ReadDouble(double* value) {
    if (!AtPropertyOf(eDoubles)) return;
    *value = m_doubles[m_readPos[eDoubles]].second;
    MoveNext();
}

void CBasePropStorage::ReadHardPointerId(std::int64_t* value) {
    if (!AtPropertyOf(eHardPointerIds)) return;
    *value = m_hardPointerIds[m_readPos[eHardPointerIds]].second;
    MoveNext();
}

void CBasePropStorage::ReadStorage(CBasePropStorage* target) {
    if (!AtPropertyOf(eNestedStorages)) return;
    // Held here: clearing the target may release it when the target is this storage.
    const std::shared_ptr<CBasePropStorage> source =
        m_nestedStorages[m_readPos[eNestedStorages]].second;
    // The cursor moves on before the target is touched, because the target may be this storage.
    MoveNext();
    // Clearing would destroy the very data to be copied, so the content stays and only the cursor
    // goes to the end, where Clear and MergeWith leave any other target.
    if (target == source.get()) {
        target->StopMove();
        return;
    }
    target->Clear();
    target->MergeWith(*source);
}

// Hands the current property to the sink, whatever its type, and moves past it; with a null sink
// the property is just passed over.
void CBasePropStorage::ReadUnknown(CBasePropStorage* sink) {
    if (PeekWithWriteUnknown(nullptr, sink)) {
        MoveNext();
    } else {
        StopMove();
    }
}

void CBasePropStorage::Clear() {
    m_strings.clear();
    m_doubles.clear();
    m_hardPointerIds.clear();
    m_nestedStorages.clear();
    // The old positions would point past the emptied sequences.
    Reset();
}

void CBasePropStorage::MergeWith(const CBasePropStorage& other) {
    // A vector cannot insert its own range into itself, so a self-merge goes through a temporary
    // copy. The inner call sees a different object and does not come back here; two strings become
    // four.
    if (&other == this) {
        CMemoryStorage copy;
        copy.MergeWith(other);
        MergeWith(copy);
        return;
    }
    m_strings.reserve(m_strings.size() + other.m_strings.size());
    m_doubles.reserve(m_doubles.size() + other.m_doubles.size());
    m_hardPointerIds.reserve(m_hardPointerIds.size() + other.m_hardPointerIds.size());
    m_nestedStorages.reserve(m_nestedStorages.size() + other.m_nestedStorages.size());
    m_strings.insert(m_strings.end(), other.m_strings.begin(), other.m_strings.end());
    m_doubles.insert(m_doubles.end(), other.m_doubles.begin(), other.m_doubles.end());
    m_hardPointerIds.insert(m_hardPointerIds.end(), other.m_hardPointerIds.begin(),
                            other.m_hardPointerIds.end());
    for (const auto& [name, nested] : other.m_nestedStorages) {
        // Copying the pointer would make both storages share the nested one, including its cursor.
        // The recursion copies every level below as well.
        auto copy = std::make_shared<CMemoryStorage>();
        copy->MergeWith(*nested);
        m_nestedStorages.emplace_back(name, std::move(copy));
    }
}

void CBasePropStorage::MoveNext() {
    // Outside the four sequences there is no position to advance, and m_active must not be used as
    // an index.
    if (m_active < eStrings || m_active > eNestedStorages) {
        m_active = eEndOfStorage;
        return;
    }
    // With two strings the position goes from 0 to 1 and stays in the sequence; the next move
    // makes it 2, which equals the size, so the cursor goes on to the next sequence that is not
    // empty.
    if (++m_readPos[m_active] >= SizeOf(m_active)) m_active = NextContainer(m_active);
}

void CBasePropStorage::StopMove() { m_active = eEndOfStorage; }

// Skipping empty sequences keeps the rule that the active one has a property at its position, on
// which the reads rely when they index without a check. After the nested storages the loop does
// not run and the end is returned.
CBasePropStorage::EActiveContainer CBasePropStorage::NextContainer(EActiveContainer after) const {
    for (int kind = after + 1; kind <= eNestedStorages; ++kind) {
        if (SizeOf(static_cast<EActiveContainer>(kind)) != 0)
            return static_cast<EActiveContainer>(kind);
    }
    return eEndOfStorage;
}

// Both pointers may be null: PeekProp wants only the name, ReadUnknown only the copy. The cursor
// stays where it is.
bool CBasePropStorage::PeekWithWriteUnknown(CString* name, CBasePropStorage* sink) const {
    if (EndOfStorage()) return false;
    // Copies first: the sink may be this storage, whose sequences grow.
    CString found;
    switch (m_active) {
        case eStrings: {
            const auto [propName, value] = m_strings[m_readPos[eStrings]];
            found = propName;
            if (sink != nullptr) sink->WriteString(propName, value);
            break;
        }
        case eDoubles: {
            const auto [propName, value] = m_doubles[m_readPos[eDoubles]];
            found = propName;
            if (sink != nullptr) sink->WriteDouble(propName, value);
            break;
        }
        case eHardPointerIds: {
            const auto [propName, value] = m_hardPointerIds[m_readPos[eHardPointerIds]];
            found = propName;
            if (sink != nullptr) sink->WriteHardPointerId(propName, value);
            break;
        }
        case eNestedStorages: {
            const auto [propName, nested] = m_nestedStorages[m_readPos[eNestedStorages]];
            found = propName;
            if (sink != nullptr) sink->WriteStorage(propName, *nested);
            break;
        }
        default:
            break;
    }
    if (name != nullptr) *name = found;
    return true;
}

bool CBasePropStorage::AtPropertyOf(EActiveContainer kind) {
    if (EndOfStorage()) return false;
    if (m_active == kind) return true;
    // Ending the walk before the throw means that a caller who catches the error finds the storage
    // at its end, and further reads do nothing until Reset.
    StopMove();
    throw CSerializeFormatError(L"");
}

std::size_t CBasePropStorage::SizeOf(EActiveContainer kind) const {
    switch (kind) {
        case eStrings:
            return m_strings.size();
        case eDoubles:
            return m_doubles.size();
        case eHardPointerIds:
            return m_hardPointerIds.size();
        case eNestedStorages:
            return m_nestedStorages.size();
        default:
            return 0;
    }
}

}  // namespace Serialization
