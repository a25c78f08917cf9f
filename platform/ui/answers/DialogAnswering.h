#pragma once
// One answer grammar for the dialogs made of windows (dialogs, their property pages, the
// property sheet): each control=value of the answer is set in order, then the button is
// pressed. A control is named
//   by id              1003=Слева; an id a page shown in the dialog has names the page's
//                      control, not the dialog's own of the same id
//   by name            "Высота опоры"=5: the name a user reads for it (ControlNames.h),
//                      on the dialog or a page shown in it
//   in its group box   "Поверочный/Учет утечек из трубопроводов"=1, also "Поверочный/1012"
//   inside another     1017/New=: a control of the control named first
//   as a grid row      1001:"Группа/Высота текста"=5 (GridRowAnswer.h)
//   page=Краны         the tab of the dialog's one tab control, whatever its id
//   sysmenu=Документ... the item of the dialog's system menu of that text, picked
//   wait=<ms>          lets the dialog's timers run that long before the button is pressed
//   ?name=text         sets nothing: the control must show that text (its window text, as a
//                      user reads it), else the answer is refused, naming what it shows
// A name two shown controls share is refused as ambiguous, naming both ids; a hidden or
// disabled control refuses every answer, as it takes no click. How each kind of control
// takes its value: ControlAnswer.h. The button is named by its caption ("OK", "Yes",
// "Добавить") or its control id.

#include <chrono>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/ui/windows/Window.h"

namespace platform::ui {

struct AnswerControl {
    HWND control = nullptr;
    std::wstring refusal;  // why there is none: no such name, an ambiguous or hidden one
    bool named = false;    // some control has the name, but not one a user could use
};

// The control of `parent` the name stands for, also on a page (child dialog) shown in it.
AnswerControl LocateAnswerControl(HWND parent, const std::wstring& name);
// The same, null when there is not one.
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
