#pragma once
// The element pattern: an element holds one key per row of its kind's table and the two base
// keys; `Init` names them, the section writes them in the kind's order. Each kind adds
// only its named accessors (KeyAccessors.h). A key is made when first reached, so most
// elements make only the keys they are given. An element keeps a key's value alone (KeyValue.h)
// in blocks that never move, its identity being its row's in the kind's table; a whole key
// (CStartTag) is made only for a caller that holds on to one, or for a value its bytes do not
// spell, and stays where it is from then on.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "converters/start/BaseData.h"
#include "converters/start/KeyStore.h"
#include "converters/start/KeyValue.h"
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
    // A copy of `other` whose values lie in the store, with those `previous` has made and
    // `other` has not, left undefined: an element appended after another of its run will most
    // likely set the same keys, whose making then costs nothing more than the copy. Each kind
    // takes it over; for kinds with no members of their own.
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

    // Makes the values in `store`, which the section's list keeps for as long as the element
    // lies in it. An element that has made values already keeps them, and the rest, on the
    // heap, and one holding a store keeps its values there: a block is given back where it came
    // from.
    void KeepKeysIn(KeyStore& store) {
        if (m_values == nullptr && m_moreValues == nullptr && !HoldsStore())
            m_store = Unheld(store);
    }
    // Whether destroying the element would only give its blocks back to `store`: its values lie
    // there, it has handed out no whole key and holds none of its class's own, and it holds no
    // store. Its section then lets it go with the store instead of destroying it.
    bool FreedWithStore(const KeyStore& store) const {
        return m_store.get() == &store && m_handed == nullptr && !m_holdsKeys && !HoldsStore();
    }

    // The base keys are two more rows, after the kind's.
    const std::wstring& GetShortName() const override { return Text(kShortNameRow); }
    bool SetShortName(const std::wstring& name) override { return Store(kShortNameRow, name); }
    int GetShortNameUse() const override { return Int(kShortNameUseRow); }
    bool SetShortNameUse(int use) override { return Store(kShortNameUseRow, use); }

    // Registers every own key's names in table order; true (the kinds' version texts are fixed).
    bool Init();
    // Appends the keys in the kind's listing order, each made whole.
    void GetItems(std::vector<const CStartTag*>& items) const override;
    // Appends the keys in the kind's writing order, each made whole.
    void AppendWriteOrder(std::vector<const CStartTag*>& keys) const;
    // Asks for the values' memory ahead of a walk over them.
    void PrefetchKeys() const {
        const auto prefetch = [](const KeyValue* values, std::size_t count) {
            const char* const first = reinterpret_cast<const char*>(values);
            const char* const past = reinterpret_cast<const char*>(values + count);
            for (const char* line = first; line < past; line += 64) __builtin_prefetch(line);
        };
        prefetch(m_values, FirstCount());
        prefetch(m_moreValues, MoreCount());
    }
    // Hands the keys made so far to `visit` in the kind's writing order until it says false;
    // whether none did. A key never reached is undefined and writes nothing; a key the element
    // keeps as its value alone is handed as a whole key made for the visit.
    template <class Visit>
    bool VisitWritten(Visit visit) const {
        return VisitWrittenRows([&visit](const CStartTag& key) { return visit(key); },
                                [&visit](const KeyIdentity& identity, const KeyValue& value) {
                                    const CStartTag key(identity, value);
                                    return visit(key);
                                });
    }
    // Writes the keys made so far as VisitWritten hands them to CStartTag::Write, the values kept
    // alone straight from their bytes.
    void WriteKeys(CIniWriter& writer, KeyNameLines& names, const CStartVersion& target,
                   std::wstring& scratch) const {
        VisitWrittenRows(
            [&](const CStartTag& key) {
                key.Write(writer, names, target, scratch);
                return true;
            },
            [&](const KeyIdentity& identity, const KeyValue& value) {
                WriteValue(identity, value, writer, names, scratch);
                return true;
            });
    }

protected:
    explicit CKindElement(const KindTable& kind);
    // For a kind that holds some of its keys itself (HeldKey); the others are asked for so
    // often that they skip the question.
    struct HoldsKeys {};
    CKindElement(const KindTable& kind, HoldsKeys);

    // The row's whole key, made when first asked for: a caller may hold on to it.
    const CStartTag& Key(std::size_t row) const {
        if (const CStartTag* whole = WholeKey(row)) return *whole;
        return HandOut(row);
    }
    CStartTag& Key(std::size_t row) {
        return const_cast<CStartTag&>(std::as_const(*this).Key(row));
    }
    // A kind whose key of row `row` needs a class of its own holds that key itself.
    virtual const CStartTag* HeldKey(std::size_t row) const;

    const std::wstring& Text(std::size_t row) const { return Key(row).GetStr(); }
    int Int(std::size_t row) const { return ValueOf(row).Int(); }
    double Real(std::size_t row) const { return ValueOf(row).real; }
    // A value its bytes spell is kept alone; any other, and any set on a whole key, goes to the
    // whole key. Most sets reach a value made already, on an element of no whole keys.
    template <class T>
    bool Store(std::size_t row, T&& value) {
        if (KeyValue* made = MadeValue(row);
            made != nullptr && m_handed == nullptr && !m_holdsKeys && SetValue(*made, value))
            return true;
        StoreAside(row, std::forward<T>(value));
        return true;
    }
    // A value for its row, for StoreEach.
    template <class T>
    struct RowValue {
        std::size_t row;
        const T& value;
    };
    template <class T>
    static RowValue<T> At(std::size_t row, const T& value) {
        return {row, value};
    }
    // Stores each value as Store does, for a kind whose elements a build gives several values
    // at once: a value's bytes may be any object's, for all the compiler knows, so each Store
    // would read the element's slots and blocks again.
    template <class... T>
    void StoreEach(const RowValue<T>&... values) {
        bool inPlace = m_handed == nullptr && !m_holdsKeys;
        const Slots* const slots = m_slots;
        KeyValue* const first = m_values;
        KeyValue* const more = m_moreValues;
        const std::size_t room = m_firstRoom;
        const auto store = [&](const auto& given) {
            if (inPlace) {
                if (const std::uint8_t slot = (*slots)[given.row]; slot != 0) {
                    const std::size_t place = slot - 1u;
                    if (SetValue(place < room ? first[place] : more[place - room], given.value))
                        return;
                }
                // From here on the element's slots and blocks may change.
                inPlace = false;
            }
            Store(given.row, given.value);
        };
        (store(values), ...);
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
    // The rows of the base keys, after the most a kind has, and all rows with them.
    static constexpr std::size_t kShortNameRow = kMaxKindRows;
    static constexpr std::size_t kShortNameUseRow = kMaxKindRows + 1;
    static constexpr std::size_t kBaseRows = 2;
    static constexpr std::size_t kAllRows = kMaxKindRows + kBaseRows;
    static_assert(kAllRows <= 64);
    // The row of a position in a key order.
    static std::size_t RowOf(int position) {
        return position >= 0 ? static_cast<std::size_t>(position)
                             : static_cast<std::size_t>(kShortNameRow - 1 - position);
    }

    using Slots = std::array<std::uint8_t, kAllRows>;
    static constexpr Slots kNoSlots{};

    // The keys handed out whole, by row; a deque, so that none moves as more are made.
    struct HandedKeys {
        std::uint64_t rows = 0;
        // Per row, one more than its key's place; 0 for none.
        std::array<std::uint8_t, kAllRows> places{};
        std::deque<CStartTag> keys;
    };

    // Hands each row's key to `whole` when it is a whole key, else its identity and value to
    // `value`, in the kind's writing order until one says false; whether none did.
    template <class Whole, class Value>
    bool VisitWrittenRows(Whole&& whole, Value&& value) const {
        for (const int position : m_kind->WriteOrder()) {
            const std::size_t row = RowOf(position);
            const CKindElement* owner = this;
            if (!Reached(row)) {
                if (m_shared == nullptr || !m_shared->Reached(row)) continue;
                owner = m_shared;
            }
            if (const CStartTag* key = owner->WholeKey(row)) {
                if (!whole(*key)) return false;
            } else if (!value(owner->Identity(row), *owner->MadeValue(row))) {
                return false;
            }
        }
        return true;
    }
    static void WriteValue(const KeyIdentity& identity, const KeyValue& value, CIniWriter& writer,
                           KeyNameLines& names, std::wstring& scratch) {
        if (!value.IsDefined()) return;
        const CLineStart* name = names.For(identity.names);
        if (name == nullptr) return;
        if (value.fileText.Held()) {
            writer.AddAfter(*name, value.fileText);
        } else {
            scratch = value.Text();
            writer.AddAfter(*name, scratch);
        }
    }

    // Whether the row has a value or a whole key of its own.
    bool Reached(std::size_t row) const {
        return (m_rowsMade >> row & 1) != 0 || (m_holdsKeys && HeldKey(row) != nullptr);
    }
    const KeyIdentity& Identity(std::size_t row) const {
        if (row >= kMaxKindRows)
            return row == kShortNameRow ? ShortNameIdentity() : ShortNameUseIdentity();
        return m_named ? m_kind->Named(row) : m_kind->Unnamed(row);
    }
    // Store's other ways, apart, so that its first stays small enough to be inlined where a build
    // sets its values.
    template <class T>
    [[gnu::noinline]] void StoreAside(std::size_t row, T&& value) {
        if (CStartTag* whole = WholeKeyFor(row)) {
            whole->Set(std::forward<T>(value));
        } else if (KeyValue alone; SetValue(alone, value)) {
            FoundValue(row) = alone;
        } else {
            HandOut(row).Set(std::forward<T>(value));
        }
    }
    // The row's whole key, held or handed out; null when it has none.
    const CStartTag* WholeKey(std::size_t row) const {
        if (m_holdsKeys)
            if (const CStartTag* held = HeldKey(row)) return held;
        if (m_handed == nullptr) return nullptr;
        const std::uint8_t place = m_handed->places[row];
        return place == 0 ? nullptr : &m_handed->keys[place - 1u];
    }
    // The same, or the whole key the row takes from the shared keys when it reaches one there.
    // Inline: a build sets thousands of values, which have none.
    CStartTag* WholeKeyFor(std::size_t row) {
        if (m_handed != nullptr || m_holdsKeys)
            if (const CStartTag* whole = WholeKey(row)) return const_cast<CStartTag*>(whole);
        if (m_shared != nullptr && (*m_slots)[row] == 0 &&
            (m_shared->m_handed != nullptr || m_shared->m_holdsKeys))
            return SharedWholeFor(row);
        return nullptr;
    }
    CStartTag* SharedWholeFor(std::size_t row);
    // The row's key made whole from its value, else from the shared key, else from its identity.
    CStartTag& HandOut(std::size_t row) const;
    // The row's value, read from its whole key when it has one; undefined when not reached.
    const KeyValue& ValueOf(std::size_t row) const {
        if (const CStartTag* whole = WholeKey(row)) return whole->Value();
        if (const KeyValue* own = MadeValue(row)) return *own;
        if (m_shared != nullptr) return m_shared->ValueOf(row);
        static const KeyValue kNone;
        return kNone;
    }

    // Sets `to` from the value; false, leaving it as it was, for a text its bytes do not spell.
    static bool SetValue(KeyValue& to, int value) {
        to.Set(value);
        return true;
    }
    static bool SetValue(KeyValue& to, double value) {
        to.Set(RealText(value));
        return true;
    }
    static bool SetValue(KeyValue& to, const RealText& value) {
        to.Set(value);
        return true;
    }
    static bool SetValue(KeyValue& to, const KeyText& value) {
        if (!value.Bytes().Spelled()) return false;
        to.Set(value);
        return true;
    }
    static bool SetValue(KeyValue& to, const std::wstring& value);

    // The row's value, made when not reached yet.
    KeyValue& FoundValue(std::size_t row) const {
        if (KeyValue* made = MadeValue(row)) return *made;
        return MakeValue(row);
    }
    // The values in the first block and in the second.
    std::size_t FirstCount() const { return m_made < m_firstRoom ? m_made : m_firstRoom; }
    std::size_t MoreCount() const { return m_made - FirstCount(); }
    std::size_t MoreRoom() const { return m_kind->RowCount() + kBaseRows - m_firstRoom; }
    // The value of the row; null when not made yet.
    KeyValue* MadeValue(std::size_t row) const {
        const std::uint8_t slot = (*m_slots)[row];
        if (slot == 0) return nullptr;
        const std::size_t place = slot - 1u;
        return place < m_firstRoom ? &m_values[place] : &m_moreValues[place - m_firstRoom];
    }
    // The row's value: a copy of the shared one, else undefined.
    KeyValue& MakeValue(std::size_t row) const;
    // Makes the rows `previous`, over the same shared keys, has reached, as copies of the shared
    // values or undefined; those whose shared key is whole are reached as they are set.
    void MakeRowsOf(const CKindElement& previous);
    // Reaches every shared key, and then shares none.
    void OwnSharedKeys() const;
    void AppendInOrder(const KeyOrder& order, std::vector<const CStartTag*>& keys) const;
    // Also makes the values of `moreRows` that `other` has not made, undefined.
    void CopyKeysOf(const CKindElement& other, std::uint64_t moreRows = 0);
    void TakeKeysOf(CKindElement& other) noexcept;
    // Gives the values' blocks back and lets the whole keys go, leaving none.
    void ReleaseKeys() noexcept;
    // Gives the blocks back, leaving the element's counts and blocks as they were, for its
    // destructor.
    void DestroyKeys() noexcept;
    // Room for `room` values, in the store or else on the heap. Inline: every element copied or
    // made asks for one.
    KeyValue* NewBlock(std::size_t room) const {
        if (m_store) return static_cast<KeyValue*>(m_store->Allocate(room * sizeof(KeyValue)));
        return std::allocator<KeyValue>().allocate(room);
    }
    void FreeBlock(KeyValue* block, std::size_t room) const noexcept;
    // Slots of the element's own, in the store or else on the heap, holding `slots`.
    Slots* NewSlots(const Slots& slots) const {
        Slots* const made = m_store ? static_cast<Slots*>(m_store->Allocate(sizeof(Slots)))
                                    : std::allocator<Slots>().allocate(1);
        return new (made) Slots(slots);
    }
    // The slots to write, made the element's own first when it shares them.
    Slots& OwnSlots() const {
        if (!m_slotsOwn) {
            m_slots = NewSlots(*m_slots);
            m_slotsOwn = true;
        }
        return const_cast<Slots&>(*m_slots);
    }
    // The store of a section's list, known without a hold on it: the list keeps it.
    static std::shared_ptr<KeyStore> Unheld(KeyStore& store) noexcept {
        return {std::shared_ptr<KeyStore>(), &store};
    }
    bool HoldsStore() const noexcept { return m_store.use_count() != 0; }
    // Counted bit by bit: a build for any x86-64 has no instruction for it, and rows are few.
    static std::uint8_t CountOf(std::uint64_t rows) {
        std::uint8_t count = 0;
        for (; rows != 0; rows &= rows - 1) ++count;
        return count;
    }

    // What FreedWithStore reads comes first, beside the list's link to the next element: a
    // section's freeing reads nothing else of its elements.

    // Where the blocks lie; null for the heap, block by block. Unheld while the element lies in
    // its section's list; held once the blocks have moved to an element that may outlive the
    // list (none is held in the build: no count to keep).
    std::shared_ptr<KeyStore> m_store;
    // Null until a key is handed out whole.
    mutable std::unique_ptr<HandedKeys> m_handed;
    bool m_holdsKeys = false;
    bool m_named = false;
    // The values made, and the first block's room (0 until it is made).
    mutable std::uint8_t m_made = 0;
    mutable std::uint8_t m_firstRoom = 0;
    // Whether the element alone reads its slots, and may write them.
    mutable bool m_slotsOwn = false;
    const KindTable* m_kind;
    // The values in the order first reached. The first block has the room the kind's elements
    // have needed so far; once it is full, the second has room for the rest of the rows.
    // Neither ever grows past its room, so no value moves.
    mutable KeyValue* m_values = nullptr;
    mutable KeyValue* m_moreValues = nullptr;
    // The keys written for the rows not reached; null for none. They lie apart from the store's
    // blocks and never change.
    mutable const CKindElement* m_shared = nullptr;
    // Per row, one more than its value's place in the two blocks together; 0 for none. The
    // elements of a run share those of the one that made them, until one makes a value more.
    mutable const Slots* m_slots = &kNoSlots;
    // The rows with a value or a whole key of their own, a bit each.
    mutable std::uint64_t m_rowsMade = 0;
};

// Inline: a build makes thousands of elements over shared keys, and most make only a few keys.
inline CKindElement::CKindElement(OverShared where)
    : CBaseData(where.shared),
      m_store(Unheld(where.store)),
      m_holdsKeys(where.shared.m_holdsKeys),
      m_named(where.shared.m_named),
      m_kind(where.shared.m_kind),
      m_shared(&where.shared) {
    const CKindElement* previous = where.previous;
    if (previous == nullptr || previous->m_kind != m_kind || previous->m_shared == nullptr ||
        previous->m_rowsMade == 0)
        return;
    if (previous->m_handed != nullptr || (previous->m_rowsMade & where.shared.m_rowsMade) != 0 ||
        previous->m_store.get() != &where.store) {
        MakeRowsOf(*previous);
        return;
    }
    // A run's usual element: the rows it sets are none of the prototype's, so its values start
    // undefined, in the places the element before gave them. Those slots lie in the section's
    // store, and no element writes them once shared.
    const std::uint8_t count = previous->m_made;
    KeyValue* const values = NewBlock(count);
    // Copies of one value made once: a value made in place is stored field by field.
    static constexpr KeyValue kUndefined{};
    for (std::uint8_t at = 0; at < count; ++at) new (values + at) KeyValue(kUndefined);
    m_values = values;
    m_firstRoom = count;
    m_made = count;
    m_rowsMade = previous->m_rowsMade;
    m_slots = previous->m_slots;
    previous->m_slotsOwn = false;
}

}  // namespace start
