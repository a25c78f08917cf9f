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
    if (!made) Make(m_kind->Named());
    if (!made && !m_holdsKeys) return true;
    for (std::size_t row = 0; row < m_kind->RowCount(); ++row) {
        const CStartTag* held = m_holdsKeys ? HeldKey(row) : nullptr;
        if (held != nullptr || made) Key(row).AddVersionNames(m_kind->Named(row));
    }
    return true;
}

void CKindElement::Make(const std::vector<KeyIdentity>& identities) const {
    m_keys.reserve(identities.size());
    for (const KeyIdentity& identity : identities) m_keys.emplace_back(identity);
}

void CKindElement::GetItems(std::vector<const CStartTag*>& items) const {
    AppendInOrder(m_kind->ListOrder(), items);
}

void CKindElement::AppendWriteOrder(std::vector<const CStartTag*>& keys) const {
    AppendInOrder(m_kind->WriteOrder(), keys);
}

const CStartTag* CKindElement::HeldKey(std::size_t) const { return nullptr; }

void CKindElement::AppendInOrder(const KeyOrder& order, std::vector<const CStartTag*>& keys) const {
    if (!Made()) Make(m_kind->Unnamed());
    // Grown once for the element: a section appends thousands of elements to one list.
    const std::size_t at = keys.size();
    keys.resize(at + order.size());
    const CStartTag** out = keys.data() + at;
    const auto base = [this](int position) {
        return position == kShortNameKey ? &ShortNameKey() : &ShortNameUseKey();
    };
    if (m_holdsKeys) {
        for (const int position : order)
            *out++ = position >= 0 ? &Key(static_cast<std::size_t>(position)) : base(position);
        return;
    }
    const CStartTag* const own = m_keys.data();
    for (const int position : order) *out++ = position >= 0 ? own + position : base(position);
}

}  // namespace start
