// The dialog's settings live in the current user's registry under the dialog's name, one
// text of comma-separated widths per list, by the list's control id.

#include <cwchar>
#include <string>
#include <vector>

#include "platform/base/registry/UniqueHKey.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "platform/ui/controls/ListCtrl.h"

namespace {

constexpr const wchar_t* kSettingsRoot = L"Software\\Kest\\DialogSettings\\";

std::wstring ValueName(const CListCtrl& list) {
    return L"ColumnSizes" + std::to_wstring(list.GetDlgCtrlID());
}

int ColumnCount(CListCtrl& list) {
    CHeaderCtrl* header = list.GetHeaderCtrl();
    return header != nullptr ? header->GetItemCount() : 0;
}

}  // namespace

BOOL CAdUiBaseDialog::GetColumnSizes(CListCtrl* list) {
    if (list == nullptr || list->m_hWnd == nullptr || m_dialogName.IsEmpty()) return FALSE;
    platform::UniqueHKey key;
    const std::wstring path = kSettingsRoot + std::wstring(m_dialogName.GetString());
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, key.Receive()) != 0)
        return FALSE;
    wchar_t text[1024] = {};
    DWORD size = sizeof(text) - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key.Get(), ValueName(*list).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(text), &size) != 0 ||
        type != REG_SZ)
        return FALSE;
    std::vector<int> widths;
    for (const wchar_t* at = text; *at != 0;) {
        wchar_t* end = nullptr;
        const long width = std::wcstol(at, &end, 10);
        if (end == at || width < 0 || width > 100000) return FALSE;
        widths.push_back(static_cast<int>(width));
        at = *end == L',' ? end + 1 : end;
        if (*end != L',' && *end != 0) return FALSE;
    }
    const int columns = ColumnCount(*list);
    for (int column = 0; column < columns && column < static_cast<int>(widths.size()); ++column)
        list->SetColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    return !widths.empty();
}

BOOL CAdUiBaseDialog::SaveColumnSizes(CListCtrl* list) {
    if (list == nullptr || list->m_hWnd == nullptr || m_dialogName.IsEmpty()) return FALSE;
    std::wstring text;
    for (int column = 0; column < ColumnCount(*list); ++column)
        text += (column == 0 ? L"" : L",") + std::to_wstring(list->GetColumnWidth(column));
    platform::UniqueHKey key;
    const std::wstring path = kSettingsRoot + std::wstring(m_dialogName.GetString());
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        key.Receive(), nullptr) != 0)
        return FALSE;
    return RegSetValueExW(key.Get(), ValueName(*list).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == 0;
}
