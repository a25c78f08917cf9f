#pragma once
// One answer grammar for the dialogs made of windows (dialogs, their property pages, the
// property sheet): each control=value of the answer is set in order, then the button is
// pressed. A control is named
//   by id              1003=Слева
//   by name            "Высота опоры"=5: a button's or check box's own caption, else the
//                      text of the static label just before it in the dialog's order (the
//                      mnemonic '&' and a trailing ':' are not part of the name)
//   as a grid row      1001:"Высота текста"=5: the row of that caption in the property
//                      grid named before the colon, typed into as a user edits it
//   wait=<ms>          lets the dialog's timers run that long before the button is pressed
// How each kind of control takes its value: ControlAnswer.h. The button is named by its
// caption ("OK", "Yes", "Добавить") or its control id.

#include <chrono>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/windows/Window.h"

namespace platform::ui {

// The control of `parent` the name stands for, also on a page (child dialog) shown in it,
// or null.
HWND FindAnswerControl(HWND parent, const std::wstring& name);

// Sets the named control (or grid row, or runs wait=) of `parent`; empty when done, else
// why not, naming the control.
std::wstring SetNamedControl(HWND parent, const std::wstring& name, const std::wstring& value);

// Presses the named button of the dialog as a click does (OK and Cancel work without a
// button of theirs, as the dialog manager's Enter and Escape); empty when done.
std::wstring PressAnswerButton(HWND dialog, const std::wstring& button);

// Sets every control of the answer, then presses its button; empty when done.
std::wstring AnswerDialog(HWND dialog, const DialogAnswer& answer);

// Runs the timers that come due over that span, as the message loop of an open dialog does.
void RunTimersFor(std::chrono::milliseconds span);

}  // namespace platform::ui
