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
      m_holdsKeys(other.m_holdsKeys),
      m_named(other.m_named),
      m_kind(other.m_kind) {
    CopyKeysOf(other);
}

CKindElement::CKindElement(const CKindElement& other, InStore where)
    : CBaseData(other),
      m_store(Unheld(where.store)),
      m_holdsKeys(other.m_holdsKeys),
      m_named(other.m_named),
      m_kind(other.m_kind) {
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
      m_holdsKeys(other.m_holdsKeys),
      m_named(other.m_named),
      m_kind(other.m_kind) {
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

// The copy holds its source's values in one block, in the same places, then the values of
// `moreRows` it lacks, with the room of a fresh element's first block when that is more, and
// copies of the keys its source handed out. Made apart first: a copy that fails to allocate
// leaves the element's keys as they were. The block comes from the element's own store, never
// from the source's, which may go first.
void CKindElement::CopyKeysOf(const CKindElement& other, std::uint64_t moreRows) {
    // A source over shared keys makes them its own first: a copy lies apart from its store.
    if (other.m_shared != nullptr) other.OwnSharedKeys();
    std::unique_ptr<HandedKeys> handed;
    if (other.m_handed != nullptr) handed = std::make_unique<HandedKeys>(*other.m_handed);
    const std::uint64_t added = moreRows & ~other.m_rowsMade;
    const std::size_t made = other.m_made + CountOf(added);
    KeyValue* values = nullptr;
    std::uint8_t room = 0;
    Slots slots = *other.m_slots;
    if (made != 0) {
        room = static_cast<std::uint8_t>(std::max(made, other.m_kind->KeyRoom()));
        values = NewBlock(room);
        const std::size_t first = other.FirstCount();
        std::uninitialized_copy_n(other.m_values, first, values);
        std::uninitialized_copy_n(other.m_moreValues, other.MoreCount(), values + first);
        std::size_t copied = other.m_made;
        for (std::uint64_t rows = added; rows != 0; rows &= rows - 1) {
            new (values + copied) KeyValue();
            slots[static_cast<std::size_t>(std::countr_zero(rows))] =
                static_cast<std::uint8_t>(++copied);
        }
    }
    const Slots* const ownSlots = made != 0 ? NewSlots(slots) : &kNoSlots;
    if (m_made != 0 || m_values != nullptr || m_moreValues != nullptr || m_handed) ReleaseKeys();
    m_values = values;
    m_made = static_cast<std::uint8_t>(made);
    m_firstRoom = room;
    m_slots = ownSlots;
    m_slotsOwn = made != 0;
    m_rowsMade = other.m_rowsMade | added;
    m_handed = std::move(handed);
    m_shared = nullptr;
    if (added != 0) other.m_kind->NoteKeysMade(made);
}

// The source is left with no keys, as a fresh element of its kind; its blocks go with their
// store, which the element then holds.
void CKindElement::TakeKeysOf(CKindElement& other) noexcept {
    ReleaseKeys();
    m_values = std::exchange(other.m_values, nullptr);
    m_moreValues = std::exchange(other.m_moreValues, nullptr);
    m_store = std::move(other.m_store);
    if (m_store && !HoldsStore()) m_store = m_store->shared_from_this();
    m_shared = std::exchange(other.m_shared, nullptr);
    m_handed = std::move(other.m_handed);
    m_made = std::exchange(other.m_made, 0);
    m_firstRoom = std::exchange(other.m_firstRoom, 0);
    m_rowsMade = std::exchange(other.m_rowsMade, 0);
    m_slots = std::exchange(other.m_slots, &kNoSlots);
    m_slotsOwn = std::exchange(other.m_slotsOwn, false);
}

// Values have nothing to destroy: only their blocks go back, and the slots of the element's own.
void CKindElement::DestroyKeys() noexcept {
    if (m_values != nullptr) FreeBlock(m_values, m_firstRoom);
    if (m_moreValues != nullptr) FreeBlock(m_moreValues, MoreRoom());
    if (m_slotsOwn && !m_store) std::allocator<Slots>().deallocate(const_cast<Slots*>(m_slots), 1);
}

void CKindElement::ReleaseKeys() noexcept {
    DestroyKeys();
    m_values = nullptr;
    m_moreValues = nullptr;
    m_made = 0;
    m_firstRoom = 0;
    m_rowsMade = 0;
    m_slots = &kNoSlots;
    m_slotsOwn = false;
    m_shared = nullptr;
    m_handed.reset();
}

void CKindElement::FreeBlock(KeyValue* block, std::size_t room) const noexcept {
    if (!m_store) std::allocator<KeyValue>().deallocate(block, room);
}

bool CKindElement::Init() {
    // Names are registered on the element's own keys.
    if (m_shared != nullptr) OwnSharedKeys();
    // The values made, and the whole keys made from here on, are named by their rows; the whole
    // keys made before take the names.
    if (m_handed != nullptr || m_holdsKeys) {
        for (std::size_t row = 0; row < m_kind->RowCount(); ++row) {
            if (const CStartTag* whole = WholeKey(row))
                const_cast<CStartTag*>(whole)->AddVersionNames(m_kind->Named(row));
        }
    }
    m_named = true;
    return true;
}

KeyValue& CKindElement::MakeValue(std::size_t row) const {
    // A block is given its room once and filled no further, so the values stay where they are.
    if (m_made == m_firstRoom) {
        if (m_firstRoom == 0) {
            const std::size_t room = m_kind->KeyRoom();
            m_values = NewBlock(room);
            m_firstRoom = static_cast<std::uint8_t>(room);
        } else if (m_moreValues == nullptr) {
            m_moreValues = NewBlock(MoreRoom());
        }
    }
    KeyValue* const value =
        m_made < m_firstRoom ? m_values + m_made : m_moreValues + (m_made - m_firstRoom);
    const KeyValue* shared = m_shared != nullptr ? m_shared->MadeValue(row) : nullptr;
    new (value) KeyValue(shared != nullptr ? *shared : KeyValue{});
    OwnSlots()[row] = ++m_made;
    m_rowsMade |= std::uint64_t{1} << row;
    m_kind->NoteKeysMade(m_made);
    return *value;
}

CStartTag& CKindElement::HandOut(std::size_t row) const {
    if (m_handed == nullptr) m_handed = std::make_unique<HandedKeys>();
    const KeyValue* value = MadeValue(row);
    const CStartTag* sharedWhole = nullptr;
    if (value == nullptr && m_shared != nullptr) {
        sharedWhole = m_shared->WholeKey(row);
        if (sharedWhole == nullptr) value = m_shared->MadeValue(row);
    }
    CStartTag& key = sharedWhole != nullptr ? m_handed->keys.emplace_back(*sharedWhole)
                     : value != nullptr     ? m_handed->keys.emplace_back(Identity(row), *value)
                                            : m_handed->keys.emplace_back(Identity(row));
    m_handed->places[row] = static_cast<std::uint8_t>(m_handed->keys.size());
    m_handed->rows |= std::uint64_t{1} << row;
    m_rowsMade |= std::uint64_t{1} << row;
    return key;
}

CStartTag* CKindElement::SharedWholeFor(std::size_t row) {
    if (m_shared->WholeKey(row) == nullptr) return nullptr;
    return &HandOut(row);
}

bool CKindElement::SetValue(KeyValue& to, const std::wstring& value) { return to.SetText(value); }

void CKindElement::MakeRowsOf(const CKindElement& previous) {
    const CKindElement& shared = *m_shared;
    const std::uint64_t rows =
        previous.m_rowsMade & ~(shared.m_handed != nullptr ? shared.m_handed->rows : 0);
    const std::uint8_t count = CountOf(rows);
    if (count == 0) return;
    // A block of just that room: the elements of a run set the same few keys.
    KeyValue* const values = NewBlock(count);
    m_values = values;
    m_firstRoom = count;
    m_made = count;
    m_rowsMade = rows;
    Slots& slots = OwnSlots();
    std::uint8_t made = 0;
    for (std::uint64_t left = rows; left != 0; left &= left - 1) {
        const auto row = static_cast<std::size_t>(std::countr_zero(left));
        const KeyValue* const from = shared.MadeValue(row);
        new (values + made) KeyValue(from != nullptr ? *from : KeyValue{});
        slots[row] = ++made;
    }
}

void CKindElement::OwnSharedKeys() const {
    const CKindElement& shared = *m_shared;
    for (std::uint64_t rows = shared.m_rowsMade & ~m_rowsMade; rows != 0; rows &= rows - 1) {
        const auto row = static_cast<std::size_t>(std::countr_zero(rows));
        if (shared.WholeKey(row) != nullptr)
            HandOut(row);
        else
            MakeValue(row);
    }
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
    for (const int position : order) keys.push_back(&Key(RowOf(position)));
}

}  // namespace start
