#include "converters/start/KindElement.h"

#include <algorithm>
#include <bit>
#include <new>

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

CKindElement::CKindElement(const CKindElement& other, InStore where)
    : CBaseData(other),
      m_kind(other.m_kind),
      m_holdsKeys(other.m_holdsKeys),
      m_named(other.m_named),
      m_store(Unheld(where.store)) {
    const bool alongside = where.previous != nullptr && where.previous->m_kind == other.m_kind;
    CopyKeysOf(other, alongside ? where.previous->m_rowsMade : 0);
}

CKindElement& CKindElement::operator=(const CKindElement& other) {
    if (this == &other) return *this;
    CBaseData::operator=(other);
    // The keys first: the blocks given back are measured by the element's own kind.
    CopyKeysOf(other);
    m_kind = other.m_kind;
    m_holdsKeys = other.m_holdsKeys;
    m_named = other.m_named;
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
    TakeKeysOf(other);
    m_kind = other.m_kind;
    m_holdsKeys = other.m_holdsKeys;
    m_named = other.m_named;
    return *this;
}

CKindElement::~CKindElement() { DestroyKeys(); }

// The copy holds its source's keys in one block, in the same places, then the keys of
// `moreRows` it lacks, with the room of a fresh element's first block when that is more. Made
// apart first: a copy that fails to allocate leaves the element's keys as they were. The block
// comes from the element's own store, never from the source's, which may go first.
void CKindElement::CopyKeysOf(const CKindElement& other, std::uint64_t moreRows) {
    // A source over shared keys makes them its own first: a copy lies apart from its store.
    if (other.m_shared != nullptr) other.OwnSharedKeys();
    const std::uint64_t added = moreRows & ~other.m_rowsMade;
    // Counted bit by bit: a build for any x86-64 has no instruction for it.
    std::size_t made = other.m_made;
    for (std::uint64_t rows = added; rows != 0; rows &= rows - 1) ++made;
    CStartTag* keys = nullptr;
    std::uint8_t room = 0;
    std::array<std::uint8_t, kMaxKindRows> slots = other.m_slots;
    if (made != 0) {
        room = static_cast<std::uint8_t>(std::max(made, other.m_kind->KeyRoom()));
        keys = NewBlock(room);
        // The counts and blocks are read once: a key's constructor might, for all the compiler
        // knows, change them.
        const std::size_t first = other.FirstCount();
        const std::size_t more = other.MoreCount();
        const CStartTag* const firstKeys = other.m_keys;
        const CStartTag* const moreKeys = other.m_moreKeys;
        std::size_t copied = 0;
        if (!other.m_keysMayOwn) {
            // No key owns anything: each copy is its fields alone and cannot throw.
            for (; copied < first; ++copied)
                new (keys + copied) CStartTag(firstKeys[copied], CStartTag::kOwnsNothing);
            for (std::size_t at = 0; at < more; ++at, ++copied)
                new (keys + copied) CStartTag(moreKeys[at], CStartTag::kOwnsNothing);
        } else {
            try {
                for (; copied < first; ++copied) new (keys + copied) CStartTag(firstKeys[copied]);
                for (std::size_t at = 0; at < more; ++at, ++copied)
                    new (keys + copied) CStartTag(moreKeys[at]);
            } catch (...) {
                for (std::size_t at = 0; at < copied; ++at) keys[at].CStartTag::~CStartTag();
                FreeBlock(keys, room);
                throw;
            }
        }
        for (std::uint64_t rows = added; rows != 0; rows &= rows - 1) {
            const auto row = static_cast<std::size_t>(std::countr_zero(rows));
            new (keys + copied)
                CStartTag(other.m_named ? other.m_kind->Named(row) : other.m_kind->Unnamed(row));
            slots[row] = static_cast<std::uint8_t>(++copied);
        }
    }
    if (m_made != 0 || m_keys != nullptr || m_moreKeys != nullptr) ReleaseKeys();
    m_keys = keys;
    m_made = static_cast<std::uint8_t>(made);
    m_firstRoom = room;
    m_slots = slots;
    m_rowsMade = other.m_rowsMade | added;
    m_keysMayOwn = other.m_keysMayOwn;
    m_shared = nullptr;
    if (added != 0) other.m_kind->NoteKeysMade(made);
}

// The source is left with no keys, as a fresh element of its kind; its blocks go with their
// store, which the element then holds.
void CKindElement::TakeKeysOf(CKindElement& other) noexcept {
    ReleaseKeys();
    m_keys = std::exchange(other.m_keys, nullptr);
    m_moreKeys = std::exchange(other.m_moreKeys, nullptr);
    m_store = std::move(other.m_store);
    if (m_store && !HoldsStore()) m_store = m_store->shared_from_this();
    m_shared = std::exchange(other.m_shared, nullptr);
    m_made = std::exchange(other.m_made, 0);
    m_firstRoom = std::exchange(other.m_firstRoom, 0);
    m_keysMayOwn = std::exchange(other.m_keysMayOwn, false);
    m_rowsMade = std::exchange(other.m_rowsMade, 0);
    m_slots = other.m_slots;
    other.m_slots.fill(0);
}

// Each key is destroyed as exactly a key: a block holds no other class. The counts are read
// once, as in the copy.
void CKindElement::DestroyKeys() noexcept {
    const std::size_t first = FirstCount();
    const std::size_t more = MoreCount();
    for (std::size_t at = 0; at < first; ++at) m_keys[at].CStartTag::~CStartTag();
    for (std::size_t at = 0; at < more; ++at) m_moreKeys[at].CStartTag::~CStartTag();
    if (m_keys != nullptr) FreeBlock(m_keys, m_firstRoom);
    if (m_moreKeys != nullptr) FreeBlock(m_moreKeys, MoreRoom());
}

void CKindElement::ReleaseKeys() noexcept {
    DestroyKeys();
    m_keys = nullptr;
    m_moreKeys = nullptr;
    m_made = 0;
    m_firstRoom = 0;
    m_keysMayOwn = false;
    m_rowsMade = 0;
    m_slots.fill(0);
    m_shared = nullptr;
}

void CKindElement::FreeBlock(CStartTag* block, std::size_t room) const noexcept {
    if (!m_store) std::allocator<CStartTag>().deallocate(block, room);
}

bool CKindElement::Init() {
    // Names are registered on the element's own keys.
    if (m_shared != nullptr) OwnSharedKeys();
    // Keys made from here on are made named; those made before take the names.
    if (m_made == 0 && !m_holdsKeys) {
        m_named = true;
        return true;
    }
    // Names registered may make a key an identity of its own.
    m_keysMayOwn = true;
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
            const std::size_t room = m_kind->KeyRoom();
            m_keys = NewBlock(room);
            m_firstRoom = static_cast<std::uint8_t>(room);
        } else if (m_moreKeys == nullptr) {
            m_moreKeys = NewBlock(MoreRoom());
        }
    }
    CStartTag* const key =
        m_made < m_firstRoom ? m_keys + m_made : m_moreKeys + (m_made - m_firstRoom);
    if (ConstructKey(key, m_shared != nullptr ? m_shared->MadeKey(row) : nullptr, *m_kind, m_named,
                     row))
        m_keysMayOwn = true;
    m_slots[row] = ++m_made;
    m_rowsMade |= std::uint64_t{1} << row;
    m_kind->NoteKeysMade(m_made);
    return *key;
}

void CKindElement::OwnSharedKeys() const {
    for (std::uint64_t rows = m_shared->m_rowsMade & ~m_rowsMade; rows != 0; rows &= rows - 1)
        MakeKey(static_cast<std::size_t>(std::countr_zero(rows)));
    m_shared = nullptr;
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
