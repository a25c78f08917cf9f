#pragma once
// A device picked from a catalogue workbook: the user names the workbook, starting in the
// folder of the kind's first catalogue document, and chooses one of its rows.

#include <map>

#include "platform/base/strings/CString.h"

class CCatalogue;

namespace wl {

inline constexpr const wchar_t* kExcelFilter =
    L"Файлы Excel(*.xl;*.xls;*.xla;*.xlm;*.xlsx;*.xlsm)|*.xl; *.xls; *.xla; *.xlm; *.xlsx; "
    L"*.xlsm|Все файлы(*.*)|*.*||";

// False when the file dialog is cancelled or no row is chosen.
bool ChooseCatalogueDevice(CCatalogue& catalogue, const CString& kind,
                           std::map<CString, CString>& parameters);
bool AskExcelFile(const CString& folder, CString& path);

}  // namespace wl
