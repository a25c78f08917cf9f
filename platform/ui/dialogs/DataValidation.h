#pragma once
// Dialog data validation: each check follows the exchange of its control and, on a save,
// shows a message box and fails the exchange for a value outside its bounds.

#include "platform/ui/dialogs/DataExchange.h"

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* exchange, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxLong(CDataExchange* exchange, long value, long minimum, long maximum);
void DDV_MinMaxDouble(CDataExchange* exchange, const double& value, double minimum, double maximum);
void DDV_MinMaxFloat(CDataExchange* exchange, const float& value, float minimum, float maximum);
// On a load it limits the edit's text to that many characters.
void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count);

namespace platform::ui {

// The text a number of the type is shown as: integers in full, reals to 15 significant
// digits (a float to 6).
std::wstring NumberText(long long value);
std::wstring NumberText(double value, int digits);

}  // namespace platform::ui
