#pragma once
// The element pattern: an element holds one key per row of its kind's table after the two
// base keys; `Init` names them, the section writes them in the kind's order. Each kind adds
// only its named accessors (KeyAccessors.h).

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converters/start/BaseData.h"
#include "converters/start/KindTable.h"

namespace start {

// Storage for objects of exactly `T`, never of a class derived from it, which are therefore
// destroyed without the virtual call: an element frees one key for each row of its kind.
template <class T>
struct ExactTypeAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = ExactTypeAllocator<U>;
    };
    ExactTypeAllocator() = default;
    template <class U>
    ExactTypeAllocator(const ExactTypeAllocator<U>&) noexcept {}
    void destroy(T* object) noexcept { object->T::~T(); }
};

class CKindElement : public CBaseData {
public:
    CKindElement(const CKindElement&) = default;
    CKindElement& operator=(const CKindElement&) = default;
    CKindElement(CKindElement&&) noexcept = default;
    CKindElement& operator=(CKindElement&&) noexcept = default;
    ~CKindElement() override;

    // Registers every own key's names in table order; true (the kinds' version texts are fixed).
    bool Init();
    // Appends the keys in the kind's listing order.
    void GetItems(std::vector<const CStartTag*>& items) const override;
    // Appends the keys in the kind's writing order.
    void AppendWriteOrder(std::vector<const CStartTag*>& keys) const;

protected:
    explicit CKindElement(const KindTable& kind);
    // For a kind that holds some of its keys itself (HeldKey); the others are asked for so
    // often that they skip the question.
    struct HoldsKeys {};
    CKindElement(const KindTable& kind, HoldsKeys);

    const CStartTag& Key(std::size_t row) const {
        if (m_holdsKeys)
            if (const CStartTag* held = HeldKey(row)) return *held;
        if (!Made()) Make(m_kind->Unnamed());
        return m_keys[row];
    }
    CStartTag& Key(std::size_t row) {
        return const_cast<CStartTag&>(std::as_const(*this).Key(row));
    }
    // A kind whose key of row `row` needs a class of its own holds that key itself.
    virtual const CStartTag* HeldKey(std::size_t row) const;

    const std::wstring& Text(std::size_t row) const { return Key(row).GetStr(); }
    int Int(std::size_t row) const { return Key(row).GetInt(); }
    double Real(std::size_t row) const { return Key(row).GetDbl(); }
    template <class T>
    bool Store(std::size_t row, T&& value) {
        Key(row).Set(std::forward<T>(value));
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
    void AppendInOrder(const KeyOrder& order, std::vector<const CStartTag*>& keys) const;
    bool Made() const { return m_keys.size() == m_kind->RowCount(); }
    // The keys, each of its row's identity in the kind's table.
    void Make(const std::vector<KeyIdentity>& identities) const;

    const KindTable* m_kind;
    bool m_holdsKeys = false;
    // Made when first reached: an element Init names makes them named at once.
    mutable std::vector<CStartTag, ExactTypeAllocator<CStartTag>> m_keys;
};

}  // namespace start
