#include "warmline/profile-objects/valve/ValveList.h"

#include <vector>

#include "common/text/Tokens.h"

namespace wl::profile {

namespace {

constexpr int kBranchPipeColumn = 1;
constexpr int kValveColumn = 2;

std::vector<CString> KeyParts(const std::wstring& key) {
    return cmnCommonFuncs::TokenString(CString(key.c_str()), L";");
}

}  // namespace

CString BranchPipeCaption(const std::wstring& key) {
    const std::vector<CString> parts = KeyParts(key);
    if (parts.size() < 4) return CString(key.c_str());
    return parts[1] + L" " + parts[2] + L"x" + parts[3];
}

CString ValveCaption(const std::wstring& key) {
    const std::vector<CString> parts = KeyParts(key);
    if (parts.size() < 4) return CString(key.c_str());
    return parts[2] + L" " + parts[3];
}

void FillValveList(CListCtrl& list, const ProfValveInfo::ValveMap& map) {
    list.DeleteAllItems();
    for (const auto& [net, valve] : map) {
        const int row = list.InsertItem(list.GetItemCount(), net.c_str());
        if (row < 0) continue;
        list.SetItemText(row, kBranchPipeColumn, BranchPipeCaption(valve.pipe));
        list.SetItemText(row, kValveColumn, ValveCaption(valve.valve));
    }
}

void MergeValveKeys(ProfValveInfo::ValveMap& map, const SelectedDevices& keys, bool asPipes) {
    for (const auto& [net, key] : keys) {
        ValveInfo& entry = map[net.GetString()];
        (asPipes ? entry.pipe : entry.valve) = key.GetString();
    }
}

}  // namespace wl::profile
