#pragma once
// What the valve dialog's list shows of a valve map, and the map taking the keys a pick
// chose by net.

#include "model/network/records/ProfValveInfo.h"
#include "platform/ui/controls/ListCtrl.h"
#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

namespace wl::profile {

// A key of at least four ";" parts, empty ones skipped, shortened to its size: a branch pipe
// as "2 3x4", a valve as "3 4"; a shorter key whole.
CString BranchPipeCaption(const std::wstring& key);
CString ValveCaption(const std::wstring& key);

// One row a net in map order: the net, the branch pipe and the valve.
void FillValveList(CListCtrl& list, const ProfValveInfo::ValveMap& map);
// Each net's key becomes its branch pipe (or valve) key, a new net getting an empty other
// key; nets without a key stay.
void MergeValveKeys(ProfValveInfo::ValveMap& map, const SelectedDevices& keys, bool asPipes);

}  // namespace wl::profile
