#include "dezudi/dialogs/KeyRows.h"

void CKeyRows::Fill(const DataKeyList& pairs) {
    m_list.DeleteAllItems();
    m_keys.clear();
    for (size_t start = 0; start < pairs.size();) {
        size_t end = start;
        std::vector<CString> keys;
        while (end < pairs.size() && pairs[end].first == pairs[start].first)
            keys.push_back(pairs[end++].second);
        Append(pairs[start].first, keys);
        start = end;
    }
}

DataKeyList CKeyRows::Pairs() const {
    DataKeyList pairs;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const CString type = m_list.GetItemText(row, 0);
        if (type.IsEmpty()) continue;
        for (const CString& key : KeysOf(row))
            if (!key.IsEmpty()) pairs.emplace_back(type, key);
    }
    return pairs;
}

void CKeyRows::Append(const CString& type, const std::vector<CString>& keys) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), type);
    m_list.SetItemData(row, m_next++);
    SetRow(row, keys);
}

void CKeyRows::Replace(int row, const CString& type, const std::vector<CString>& keys) {
    m_list.SetItemText(row, 0, type);
    SetRow(row, keys);
}

void CKeyRows::SetRow(int row, const std::vector<CString>& keys) {
    CString shown;
    for (const CString& key : keys) shown += (shown.IsEmpty() ? L"" : L", ") + key;
    m_list.SetItemText(row, 1, shown);
    m_keys[m_list.GetItemData(row)] = keys;
}

std::vector<CString> CKeyRows::KeysOf(int row) const {
    const auto found = m_keys.find(m_list.GetItemData(row));
    return found != m_keys.end() ? found->second : std::vector<CString>();
}
