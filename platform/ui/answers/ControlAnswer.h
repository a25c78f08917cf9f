#pragma once
// Setting one control of a dialog from a script answer, as a user's click or choice sets
// it: the control's parent hears the same notifications, so handlers and the data exchange
// see the change. The kind is read from the window class and style, so every class built
// on a standard control is answered as that control:
//   check box, radio       0 or 1 (a radio set to 1 clears the others of its group)
//   combo box, list box    an item's text, exactly (an editable combo also takes other text
//                          into its edit); a list of several selections takes "+item" and
//                          "-item" to add and take away one, an item alone to keep only it
//   list view              a row's first-column text or #number (from 1); a leading + or -
//                          sets or clears that row's check mark instead of selecting it, a
//                          leading * double-clicks the row
//   tree                   a path of item texts from a root, "Проект/Чертёж"; a leading +
//                          or - sets or clears the item's check mark, * double-clicks it
//   tab control            a tab's caption or number (from 1)
//   edit                   the text, typed over what is there (a number-only edit refuses
//                          anything but digits)
//   push button            no value: it is pressed there, before the answer's own button
//   split button           no value presses its main part; "drop-down" opens its menu,
//                          which takes the next answer
//   any control            "{Ctrl+Up}": that key pressed in it (KeyAnswer.h)

#include <string>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

// Empty when the control took the value, else why not.
std::wstring SetControlAnswer(HWND control, const std::wstring& value);

// What a check "?tree=..." reads in a tree: the captions of the selected item's children, or
// of the root items when none is selected, joined by "|".
std::wstring TreeLevelText(HWND tree);

// What a check "?list:row=..." reads in a list view: the cells of the row, "#3" or the one
// whose first column shows the text, joined by "|"; empty with `found` false without the row.
std::wstring ListRowText(HWND list, const std::wstring& row, bool& found);

// Why an edit would not take the text as typed (a number-only edit given letters); empty
// when it takes it.
std::wstring EditRefusal(HWND edit, const std::wstring& value);

// The number of a "#3" or "3" text counted from 1; 0 for anything else.
int OrdinalOf(const std::wstring& text);

}  // namespace platform::ui
