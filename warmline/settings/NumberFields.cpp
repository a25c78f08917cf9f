/*
 * Keeps the fields, their edits and the texts first shown in three lists joined by index. Exchange
 * binds the edits to the page's controls, Show fills them from the options, and Store writes back
 * the changed ones, so Show has to come before Store.
 */
#include "warmline/settings/NumberFields.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/settings/ChangedOnly.h"

namespace options {
CNumberFields::CNumberFields(std::span<const NumberField> fields)
    : m_fields(fields.begin(), fields.end()), m_shown(fields.size()) {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_edits.push_back(std::make_unique<kest::controls::CNumberEdit>());
}

void CNumberFields::Exchange(CDataExchange* exchange) {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        DDX_NumEdit(exchange, m_fields[i].id, *m_edits[i], true);
}

void CNumberFields::Show() {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const NumberField& field = m_fields[i];
        m_edits[i]->SetRange(field.min, field.max);
        m_edits[i]->SetValue(wl::OptionValue<double>(field.group, field.key));
        // Read after SetValue to get the rounded text. Left empty, it would make Store count an
        // untouched edit as changed.
        m_edits[i]->GetWindowText(m_shown[i]);
    }
}

void CNumberFields::Store() const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // Without a window there is no text to compare, so the option is left alone.
        if (m_edits[i]->m_hWnd == nullptr) continue;
        StoreIfEdited(wl::OptionValue<double>(m_fields[i].group, m_fields[i].key), m_shown[i],
                      *m_edits[i]);
    }
}

}  // namespace options
