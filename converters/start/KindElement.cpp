#include "converters/start/KindElement.h"

#include <algorithm>

namespace start {

CKindElement::CKindElement(const KindTable& kind) : m_kind(&kind) {}

CKindElement::CKindElement(const KindTable& kind, HoldsKeys) : CKindElement(kind) {
    m_holdsKeys = true;
}

CKindElement::CKindElement(const CKindElement& other)
    : CBaseData(other),
      m_kind(other.m_kind),
      m_holdsKeys(other.m_holdsKeys),
      m_named(other.m_named) {
    CopyKeysOf(other);
}

CKindElement& CKindElement::operator=(const CKindElement& other) {
    if (this == &other) return *this;
    CBaseData::operator=(other);
    m_kind = other.m_kind;
    m_holdsKeys = other.m_holdsKeys;
    m_named = other.m_named;
    CopyKeysOf(other);
    return *this;
}

CKindElement::CKindElement(CKindElement&& other) noexcept
    : CBaseData(std::move(other)),
      m_kind(other.m_kind),
      m_holdsKeys(other.m_holdsKeys),
      m_named(other.m_named) {
    TakeKeysOf(other);
}

CKindElement& CKindElement::operator=(CKindElement&& other) noexcept {
    if (this == &other) return *this;
    CBaseData::operator=(std::move(other));
    m_kind = other.m_kind;
    m_holdsKeys = other.m_holdsKeys;
    m_named = other.m_named;
    TakeKeysOf(other);
    return *this;
}

CKindElement::~CKindElement() = default;

// The copy holds its source's keys in one block, in the same places, with the room of a
// fresh element's first block when that is more. Made apart first: a copy that fails to
// allocate leaves the element's keys as they were.
void CKindElement::CopyKeysOf(const CKindElement& other) {
    KeyBlock keys;
    std::uint8_t room = 0;
    if (other.m_made != 0) {
        room = static_cast<std::uint8_t>(std::max<std::size_t>(other.m_made, m_kind->KeyRoom()));
        keys.reserve(room);
        keys.insert(keys.end(), other.m_keys.begin(), other.m_keys.end());
        keys.insert(keys.end(), other.m_moreKeys.begin(), other.m_moreKeys.end());
    }
    m_keys = std::move(keys);
    m_moreKeys = KeyBlock();
    m_made = other.m_made;
    m_firstRoom = room;
    m_slots = other.m_slots;
}

// The source is left with no keys, as a fresh element of its kind.
void CKindElement::TakeKeysOf(CKindElement& other) noexcept {
    m_keys = std::exchange(other.m_keys, KeyBlock());
    m_moreKeys = std::exchange(other.m_moreKeys, KeyBlock());
    m_made = std::exchange(other.m_made, 0);
    m_firstRoom = std::exchange(other.m_firstRoom, 0);
    m_slots = other.m_slots;
    other.m_slots.fill(0);
}

bool CKindElement::Init() {
    // Keys made from here on are made named; those made before take the names.
    if (m_made == 0 && !m_holdsKeys) {
        m_named = true;
        return true;
    }
    for (std::size_t row = 0; row < m_kind->RowCount(); ++row) {
        if (CStartTag* made = MadeKey(row)) made->AddVersionNames(m_kind->Named(row));
    }
    m_named = true;
    return true;
}

const CStartTag& CKindElement::MakeKey(std::size_t row) const {
    // A block is given its room once and filled no further, so the keys handed out stay where
    // they are.
    if (m_made == m_firstRoom) {
        if (m_firstRoom == 0) {
            m_firstRoom = static_cast<std::uint8_t>(m_kind->KeyRoom());
            m_keys.reserve(m_firstRoom);
        } else if (m_moreKeys.capacity() == 0) {
            m_moreKeys.reserve(m_kind->RowCount() - m_firstRoom);
        }
    }
    KeyBlock& block = m_made < m_firstRoom ? m_keys : m_moreKeys;
    block.emplace_back(m_named ? m_kind->Named(row) : m_kind->Unnamed(row));
    m_slots[row] = ++m_made;
    m_kind->NoteKeysMade(m_made);
    return block.back();
}

void CKindElement::GetItems(std::vector<const CStartTag*>& items) const {
    AppendInOrder(m_kind->ListOrder(), items);
}

void CKindElement::AppendWriteOrder(std::vector<const CStartTag*>& keys) const {
    AppendInOrder(m_kind->WriteOrder(), keys);
}

const CStartTag* CKindElement::HeldKey(std::size_t) const { return nullptr; }

void CKindElement::AppendInOrder(const KeyOrder& order, std::vector<const CStartTag*>& keys) const {
    keys.reserve(keys.size() + order.size());
    for (const int position : order) {
        keys.push_back(position >= 0               ? &Key(static_cast<std::size_t>(position))
                       : position == kShortNameKey ? &ShortNameKey()
                                                   : &ShortNameUseKey());
    }
}

}  // namespace start
