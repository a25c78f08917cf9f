#include "converters/start/KindElement.h"

namespace start {

CKindElement::CKindElement(const KindTable& kind) : m_kind(&kind) {}

CKindElement::CKindElement(const KindTable& kind, HoldsKeys) : CKindElement(kind) {
    m_holdsKeys = true;
}

CKindElement::~CKindElement() = default;

bool CKindElement::Init() {
    // Keys made here are made named; keys made before take the names.
    const bool made = Made();
    if (!made) Make(&KindTable::Named);
    for (std::size_t row = 0; row < m_kind->RowCount(); ++row) {
        const CStartTag* held = m_holdsKeys ? HeldKey(row) : nullptr;
        if (held != nullptr || made) Key(row).AddVersionNames(m_kind->Named(row));
    }
    return true;
}

void CKindElement::Make(const KeyIdentity& (KindTable::*identity)(std::size_t) const) const {
    m_keys.reserve(m_kind->RowCount());
    for (std::size_t row = 0; row < m_kind->RowCount(); ++row)
        m_keys.emplace_back((m_kind->*identity)(row));
}

void CKindElement::GetItems(std::vector<const CStartTag*>& items) const {
    AppendInOrder(m_kind->ListOrder(), items);
}

void CKindElement::AppendWriteOrder(std::vector<const CStartTag*>& keys) const {
    AppendInOrder(m_kind->WriteOrder(), keys);
}

const CStartTag* CKindElement::HeldKey(std::size_t) const { return nullptr; }

void CKindElement::AppendInOrder(const KeyOrder& order, std::vector<const CStartTag*>& keys) const {
    // Grown once for the element: a section appends thousands of elements to one list.
    std::size_t at = keys.size();
    keys.resize(at + order.size());
    for (const int position : order) {
        if (position == kShortNameKey)
            keys[at++] = &ShortNameKey();
        else if (position == kShortNameUseKey)
            keys[at++] = &ShortNameUseKey();
        else
            keys[at++] = &Key(static_cast<std::size_t>(position));
    }
}

}  // namespace start
