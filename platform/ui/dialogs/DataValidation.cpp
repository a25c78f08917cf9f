/*
 * Tests values against their bounds as a dialog's data exchange moves them. The numeric checks
 * share one template that passes everything on a load and, on a save, words its refusal by the
 * kind of number. The text check uses both directions: a load sets the limit in the control, a
 * save measures the text. A refusal does not return to the check that made it.
 */
#include "platform/ui/dialogs/DataValidation.h"

#include <limits>
#include <string>

#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"

namespace {

// The message has to be shown first, since Fail does not come back.
[[noreturn]] void Refuse(CDataExchange* exchange, const std::wstring& text) {
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
    exchange->Fail();
}

template <class Number>
void CheckRange(CDataExchange* exchange, Number value, Number minimum, Number maximum) {
    // Both bounds are allowed values: with 1 to 10, 10 passes and 11 is refused. A NaN fails both
    // comparisons and so is refused on a save.
    if (!exchange->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    if constexpr (std::is_floating_point_v<Number>) {
        const int digits = std::numeric_limits<Number>::digits10;
        Refuse(exchange, L"Please enter a number between " +
                             platform::ui::NumberText(minimum, digits) + L" and " +
                             platform::ui::NumberText(maximum, digits) + L".");
    } else {
        // A long long holds the full range of int, UINT and long, so a UINT bound above 2147483647
        // is not shown as negative.
        Refuse(exchange, L"Please enter an integer between " +
                             platform::ui::NumberText(static_cast<long long>(minimum)) + L" and " +
                             platform::ui::NumberText(static_cast<long long>(maximum)) + L".");
    }
}

bool IsCombo(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return CString(name).CompareNoCase(L"ComboBox") == 0;
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum) {
    CheckRange(exchange, value, minimum, maximum);
}

void DDV_MinMaxUInt(CDataExchange* exchange, UINT value, UINT minimum, UINT maximum) {
    CheckRange(exchange, value, minimum, maximum);
}

void DDV_MinMaxLong(CDataExchange* exchange, long value, long minimum, long maximum) {
    CheckRange(exchange, value, minimum, maximum);
}

void DDV_MinMaxDouble(CDataExchange* exchange, const double& value, double minimum,
                      double maximum) {
    CheckRange(exchange, value, minimum, maximum);
}

void DDV_MinMaxFloat(CDataExchange* exchange, const float& value, float minimum, float maximum) {
    CheckRange(exchange, value, minimum, maximum);
}

void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count) {
    if (!exchange->m_bSaveAndValidate) {
        if (HWND control = exchange->LastControl())
            SendMessageW(control, IsCombo(control) ? CB_LIMITTEXT : EM_LIMITTEXT,
                         static_cast<WPARAM>(count), 0);
        return;
    }
    // A text of exactly the permitted length passes.
    if (value.GetLength() > count)
        Refuse(exchange, L"Please enter no more than " + std::to_wstring(count) + L" characters.");
}
