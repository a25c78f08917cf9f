#pragma once
// Script lines that answer dialogs. The command line never starts with "[", so a line
// that does answers the dialog, message box or file dialog that the line before it opened:
//   [Yes]                              a message box button
//   [OK] path=C:/data/net.dxf          a file or folder dialog (a path= per file)
//   [OK] color=10,20,30                the colour dialog
//   [Cancel]                           any dialog
//   [OK] 1001=12.5 "Высота опоры"=5    other dialogs: controls by id or by name, then OK
//   [OK] 1001:"Высота текста"=5        a row of the property grid 1001, by its caption
//   [OK] 2:1030=1 page=Слои            a property sheet: a control of page 2, a page shown
//   [Abort@PROGRESS] wait=500          the dialog named (template name or id; a box by its
//                                      caption, a file dialog by its title): another dialog
//                                      shown fails the run; wait= lets its timers run that
//                                      long before the button. A modeless dialog standing
//                                      while a command runs takes only answers naming it.
//   [@Объекты] 1001=Трасса             a palette at the command prompt, by its name: its
//                                      controls set, no button pressed
//   [1005]                             a button pressed by its control id or caption
//   [OK] ?1001=50 "?Длина, м"=50       a control that must show that text, else the run fails
//                                      there; nothing is set
//   [OK] ?1001:Длина=12.50 ?1002=А|Б   a grid row's shown value; a tree's item captions, those
//                                      under its selected item or its roots, joined by "|"
//   [OK] ?351:#2=3|Т1 ?351:Т2=4|Т2     a list view's row (#number or first-column text):
//                                      its cells joined by "|"
// A name is what a user reads for the control: a button's, check box's or radio's caption
// (a box without one by the text beside it), else the static text nearest on its left,
// else above it, in its group box, by where they stand ('&' and a closing ':' left out).
// A name two controls share is refused as ambiguous, naming both ids, unless qualified by
// the group box, "Поверочный/Учет утечек из трубопроводов"=1, or written as the id; an id
// that a page shown in the dialog has names the page's control. A grid row is named by its
// path through its groups, 1001:"ВЛ_ГРУНТЫ/Цвет слоя"=5 (by its name alone when no other
// row shares it), "1001:"Имя файла/..."=" presses its own button and "1001:"Труба/..."=Указать"
// the button of that caption among several; a grid made over a placeholder static goes by
// the static's id. An empty name is
// refused; a hidden or disabled control refuses every answer; page=Краны shows the tab of
// a dialog's tab control, as it shows a property sheet's page. Values by kind: check
// boxes and radios 0 or 1; combos and lists an item's exact text; list views a row's text
// or #number, with + or - for its check mark; trees a path "Проект/Чертёж" (\/ a caption's own
// slash), with + or - for its check mark; tabs a caption or number; a push button named with no
// value ("Загрузить=") is pressed there; a control inside another is named by both, "1017/New="
// (the new button of the editable list 1017) (platform/ui/answers/ControlAnswer.h). A value the
// control refuses (an item it lacks, letters in a number-only edit or row) fails the run there, and
// no line after it is taken; where the dialog answers a bad value with a box of its own, the next
// line answers the box. Answers are separated by blanks (spaces or tabs); a name or value with
// blanks is written in double quotes, a quote in it doubled. A line that starts with "[[" is typed
// as it is, less its first "[".

#include <string>

#include "platform/base/interaction/Interaction.h"

namespace platform {

struct ScriptLine {
    enum class Kind { kTyped, kDialogAnswer, kBad };
    Kind kind = Kind::kTyped;
    std::wstring typed;
    DialogAnswer answer;
    std::wstring error;
};

ScriptLine ParseScriptLine(const std::wstring& line);

}  // namespace platform
