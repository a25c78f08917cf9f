#pragma once
// A row of a property grid answered as a user edits it: 1001:"ВЛ_ГРУНТЫ/Цвет слоя"=5.
// The row is named by its path through its groups, or by as much of the path's end as
// names one row alone ("Цвет слоя" when only one group has it); a name more rows share is
// refused, naming their paths. The value is typed into the row's in-place edit and Enter
// pressed; a choice row takes only one of its items, a number row only a number, and a
// value the row does not keep is refused, unless the dialog answered it with a message
// box of its own. "1001:"Имя файла/..."=" presses the row's own button, and
// "1001:"Труба/..."=Указать" the button of that caption among the row's buttons; a check
// "?1001:Длина=12.50" holds the row's shown value against the text.

#include <string>

class CMFCPropertyGridCtrl;

namespace platform::ui {

// Empty when the row took the value, else why not; `gridName` names the grid in the reason.
std::wstring AnswerGridRow(CMFCPropertyGridCtrl& grid, const std::wstring& gridName,
                           const std::wstring& row, const std::wstring& value);

// Empty when the row shows the text, else what it shows; nothing is set.
std::wstring ExpectGridRow(const CMFCPropertyGridCtrl& grid, const std::wstring& gridName,
                           const std::wstring& row, const std::wstring& expected);

}  // namespace platform::ui
