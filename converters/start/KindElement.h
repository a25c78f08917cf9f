#pragma once
// The element pattern: an element holds one key per row of its kind's table after the two
// base keys; `Init` names them, the section writes them in the kind's order. Each kind adds
// only its named accessors (KeyAccessors.h). A key is made when first reached, so most
// elements make only the keys they are given; keys lie in blocks that never move.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "converters/start/BaseData.h"
#include "converters/start/KeyStore.h"
#include "converters/start/KindTable.h"
#include "converters/start/RealText.h"

namespace start {

class CKindElement : public CBaseData {
public:
    CKindElement(const CKindElement& other);
    // Where a section's copy lies: the section's store, and the element appended before it.
    struct InStore {
        KeyStore& store;
        const CKindElement* previous;
    };
    // A copy of `other` whose keys lie in the store, with those `previous` has made and `other`
    // has not, left undefined: an element appended after another of its run will most likely
    // set the same keys, whose making then costs nothing more than the copy. Each kind takes it
    // over; for kinds with no members of their own.
    CKindElement(const CKindElement& other, InStore where);
    // Where an element over shared keys lies: the section's store, the keys, which the store
    // keeps (KeyStore::Keep), and the element appended before it.
    struct OverShared {
        KeyStore& store;
        const CKindElement& shared;
        const CKindElement* previous;
    };
    // An element that writes the keys of `shared` it has not reached, and reaches each as a
    // copy of the shared one: an element of a run then makes only the keys it sets. Those
    // `previous`, over shared keys too, has made are made at once. Each kind takes it over; for
    // kinds with no members of their own.
    explicit CKindElement(OverShared where);
    CKindElement& operator=(const CKindElement& other);
    CKindElement(CKindElement&& other) noexcept;
    CKindElement& operator=(CKindElement&& other) noexcept;
    ~CKindElement() override;

    // Makes the keys in `store`, which the section's list keeps for as long as the element lies
    // in it. An element that has made keys already keeps them, and the rest, on the heap, and
    // one holding a store keeps its keys there: a block is given back where it came from.
    void KeepKeysIn(KeyStore& store) {
        if (m_keys == nullptr && m_moreKeys == nullptr && !HoldsStore()) m_store = Unheld(store);
    }
    // Whether destroying the element would only give its blocks back to `store`: its keys lie
    // there, none holds memory of its own, and it holds neither a store nor keys of its own
    // class. Its section then lets it go with the store instead of key by key.
    bool FreedWithStore(const KeyStore& store) const {
        return m_store.get() == &store && !m_keysMayOwn && !m_holdsKeys && !HoldsStore() &&
               !BaseKeysOwnMemory();
    }

    // Registers every own key's names in table order; true (the kinds' version texts are fixed).
    bool Init();
    // Appends the keys in the kind's listing order.
    void GetItems(std::vector<const CStartTag*>& items) const override;
    // Appends the keys in the kind's writing order.
    void AppendWriteOrder(std::vector<const CStartTag*>& keys) const;
    // Asks for the keys' memory ahead of a walk over them: a save reads each key's first 32
    // bytes, which may straddle two cache lines.
    void PrefetchKeys() const {
        const auto prefetch = [](const CStartTag* keys, std::size_t count) {
            for (const CStartTag* key = keys; key != keys + count; ++key) {
                const char* bytes = reinterpret_cast<const char*>(key);
                __builtin_prefetch(bytes);
                __builtin_prefetch(bytes + 31);
            }
        };
        prefetch(m_keys, FirstCount());
        prefetch(m_moreKeys, MoreCount());
    }
    // Hands the keys made so far to `visit` in the kind's writing order until it says false;
    // whether none did. A key never reached is undefined and writes nothing.
    template <class Visit>
    bool VisitWritten(Visit visit) const {
        m_keysMayOwn = true;
        if (m_shared != nullptr) {
            return VisitWrittenBy(
                [this](std::size_t row) {
                    const CStartTag* own = MadeKey(row);
                    return own != nullptr ? own : m_shared->MadeKey(row);
                },
                visit);
        }
        if (m_holdsKeys || m_made > m_firstRoom)
            return VisitWrittenBy([this](std::size_t row) { return MadeKey(row); }, visit);
        // Most elements hold all their keys in the first block: a save finds each by its slot
        // alone.
        const CStartTag* const keys = m_keys;
        const std::uint8_t* const slots = m_slots.data();
        return VisitWrittenBy(
            [keys, slots](std::size_t row) -> const CStartTag* {
                const std::uint8_t slot = slots[row];
                return slot == 0 ? nullptr : keys + (slot - 1u);
            },
            visit);
    }

protected:
    explicit CKindElement(const KindTable& kind);
    // For a kind that holds some of its keys itself (HeldKey); the others are asked for so
    // often that they skip the question.
    struct HoldsKeys {};
    CKindElement(const KindTable& kind, HoldsKeys);

    // A key handed out may come to hold memory of its own, as a number's text once read.
    const CStartTag& Key(std::size_t row) const {
        m_keysMayOwn = true;
        return FoundKey(row);
    }
    CStartTag& Key(std::size_t row) {
        m_keysMayOwn = true;
        return FoundKey(row);
    }
    // A kind whose key of row `row` needs a class of its own holds that key itself.
    virtual const CStartTag* HeldKey(std::size_t row) const;

    const std::wstring& Text(std::size_t row) const { return Key(row).GetStr(); }
    int Int(std::size_t row) const { return FoundKey(row).GetInt(); }
    double Real(std::size_t row) const { return FoundKey(row).GetDbl(); }
    template <class T>
    bool Store(std::size_t row, T&& value) {
        CStartTag& key = FoundKey(row);
        key.Set(std::forward<T>(value));
        // A number never makes its key hold memory, nor a real's text worked out before; a text
        // may.
        using Value = std::remove_cvref_t<T>;
        if constexpr (!std::is_arithmetic_v<Value> && !std::is_same_v<Value, RealText>)
            m_keysMayOwn = m_keysMayOwn || key.OwnsMemory();
        return true;
    }
    // A quantity stored as its real number in `Unit`.
    template <class Unit, class Quantity>
    bool StoreIn(std::size_t row, const Quantity& quantity) {
        const Unit unit(quantity);
        return Store(row, unit.AsReal());
    }
    // A quantity stored as its whole number in `Unit`, truncated toward zero.
    template <class Unit, class Quantity>
    bool StoreWholeIn(std::size_t row, const Quantity& quantity) {
        const Unit unit(quantity);
        return Store(row, unit.AsInt());
    }

private:
    const CStartTag& FoundKey(std::size_t row) const {
        if (const CStartTag* made = MadeKey(row)) return *made;
        return MakeKey(row);
    }
    CStartTag& FoundKey(std::size_t row) {
        return const_cast<CStartTag&>(std::as_const(*this).FoundKey(row));
    }
    template <class Find, class Visit>
    bool VisitWrittenBy(Find find, Visit visit) const {
        for (const int position : m_kind->WriteOrder()) {
            const CStartTag* key = position >= 0 ? find(static_cast<std::size_t>(position))
                                   : position == kShortNameKey ? &ShortNameKey()
                                                               : &ShortNameUseKey();
            if (key != nullptr && !visit(*key)) return false;
        }
        return true;
    }
    void AppendInOrder(const KeyOrder& order, std::vector<const CStartTag*>& keys) const;
    // The keys in the first block and in the second.
    std::size_t FirstCount() const { return m_made < m_firstRoom ? m_made : m_firstRoom; }
    std::size_t MoreCount() const { return m_made - FirstCount(); }
    std::size_t MoreRoom() const { return m_kind->RowCount() - m_firstRoom; }
    // The key of the row, held or made; null when not made yet.
    const CStartTag* MadeKey(std::size_t row) const {
        if (m_holdsKeys)
            if (const CStartTag* held = HeldKey(row)) return held;
        const std::uint8_t slot = m_slots[row];
        if (slot == 0) return nullptr;
        const std::size_t place = slot - 1u;
        return place < m_firstRoom ? &m_keys[place] : &m_moreKeys[place - m_firstRoom];
    }
    CStartTag* MadeKey(std::size_t row) {
        return const_cast<CStartTag*>(std::as_const(*this).MadeKey(row));
    }
    // The row's key: a copy of the shared one, else of its identity in the kind's table, named
    // once Init has run.
    const CStartTag& MakeKey(std::size_t row) const;
    // Constructs at `key` a copy of `shared`, else a key of the row's identity; whether the key
    // holds memory of its own.
    static bool ConstructKey(CStartTag* key, const CStartTag* shared, const KindTable& kind,
                             bool named, std::size_t row) {
        if (shared != nullptr) {
            new (key) CStartTag(*shared);
            return key->OwnsMemory();
        }
        new (key) CStartTag(named ? kind.Named(row) : kind.Unnamed(row));
        return false;
    }
    // Reaches every shared key, and then shares none.
    void OwnSharedKeys() const;
    // Also makes the keys of `moreRows` that `other` has not made, undefined.
    void CopyKeysOf(const CKindElement& other, std::uint64_t moreRows = 0);
    void TakeKeysOf(CKindElement& other) noexcept;
    // Destroys the keys and gives their blocks back, leaving none.
    void ReleaseKeys() noexcept;
    // The same, leaving the element's counts and blocks as they were, for its destructor.
    void DestroyKeys() noexcept;
    // Room for `room` keys, in the store or else on the heap. Inline: every element copied or
    // made asks for one.
    CStartTag* NewBlock(std::size_t room) const {
        if (m_store) return static_cast<CStartTag*>(m_store->Allocate(room * sizeof(CStartTag)));
        return std::allocator<CStartTag>().allocate(room);
    }
    void FreeBlock(CStartTag* block, std::size_t room) const noexcept;
    // The store of a section's list, known without a hold on it: the list keeps it.
    static std::shared_ptr<KeyStore> Unheld(KeyStore& store) noexcept {
        return {std::shared_ptr<KeyStore>(), &store};
    }
    bool HoldsStore() const noexcept { return m_store.use_count() != 0; }

    const KindTable* m_kind;
    bool m_holdsKeys = false;
    bool m_named = false;
    // Set once a key may hold memory of its own (see FreedWithStore).
    mutable bool m_keysMayOwn = false;
    // The keys made, and the first block's room (0 until it is made).
    mutable std::uint8_t m_made = 0;
    mutable std::uint8_t m_firstRoom = 0;
    // The keys in the order first reached. The first block has the room the kind's elements
    // have needed so far; once it is full, the second has room for the rest of the rows.
    // Neither ever grows past its room, so no key moves.
    mutable CStartTag* m_keys = nullptr;
    mutable CStartTag* m_moreKeys = nullptr;
    // Where the blocks lie; null for the heap, block by block. Unheld while the element lies in
    // its section's list; held once the blocks have moved to an element that may outlive the
    // list (none is held in the build: no count to keep).
    std::shared_ptr<KeyStore> m_store;
    // The keys written for the rows not reached; null for none. They lie apart from the store's
    // blocks and never change.
    mutable const CKindElement* m_shared = nullptr;
    // Per row, one more than its key's place in the two blocks together; 0 for a key not made.
    mutable std::array<std::uint8_t, kMaxKindRows> m_slots{};
    // The rows whose keys are made, a bit each.
    mutable std::uint64_t m_rowsMade = 0;
    static_assert(kMaxKindRows <= 64);
};

// Inline: a build makes thousands of elements over shared keys, and most make only a few keys.
inline CKindElement::CKindElement(OverShared where)
    : CBaseData(where.shared),
      m_kind(where.shared.m_kind),
      m_holdsKeys(where.shared.m_holdsKeys),
      m_named(where.shared.m_named),
      m_store(Unheld(where.store)),
      m_shared(&where.shared) {
    const CKindElement* previous = where.previous;
    if (previous == nullptr || previous->m_kind != m_kind || previous->m_shared == nullptr) return;
    // A kind of keys alone makes a key for each row it reaches, and holds none.
    const std::uint64_t rows = previous->m_rowsMade;
    const std::size_t count = previous->m_made;
    if (count == 0) return;
    // A block of just that room: the elements of a run set the same few keys.
    CStartTag* const keys = NewBlock(count);
    m_keys = keys;
    m_firstRoom = static_cast<std::uint8_t>(count);
    // The counts are kept apart until all are made: a key's bytes, for all the compiler knows,
    // might be the element's counts. The slots are stored where they stay: a row of bytes read
    // back as words would wait for each.
    // So are the identities and the rows the shared keys hold: most rows a run sets are not
    // the prototype's, and their keys are made from the identity alone.
    const CKindElement& shared = where.shared;
    const KeyIdentity* const identities = (m_named ? m_kind->Named() : m_kind->Unnamed()).data();
    const std::uint64_t sharedRows = shared.m_rowsMade;
    std::uint8_t made = 0;
    bool mayOwn = false;
    try {
        for (std::uint64_t left = rows; left != 0; left &= left - 1) {
            const auto row = static_cast<std::size_t>(std::countr_zero(left));
            CStartTag* const key = keys + made;
            if ((sharedRows >> row & 1) != 0) {
                new (key) CStartTag(*shared.MadeKey(row));
                mayOwn = mayOwn || key->OwnsMemory();
            } else {
                new (key) CStartTag(identities[row]);
            }
            m_slots[row] = ++made;
        }
    } catch (...) {
        m_made = made;
        DestroyKeys();
        throw;
    }
    m_made = made;
    m_rowsMade = rows;
    m_keysMayOwn = mayOwn;
}

}  // namespace start
