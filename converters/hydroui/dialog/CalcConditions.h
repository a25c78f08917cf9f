#pragma once
// What the parameters panel knows of the task conditions: the heat-loss mode texts, the
// radio button of each calculation kind and the controls a locked kind does not use.

#include <vector>

#include "platform/base/strings/CString.h"

namespace wl::zulu {

// By mode index: 0 none, 1 normative losses, 2 from the insulation.
const std::vector<CString>& HeatLossModeTexts();
// The index of the text among the mode texts, 0 for none of them.
int HeatLossModeOf(const CString& text);

// The radio button that shows the kind; verification for a kind it does not know.
int KindRadio(int kind);
// The kind the checked radio button stands for (0 for none checked).
int KindOfRadio(int radio);

// The controls that do not belong to the kind, disabled while the kind is locked.
const std::vector<int>& ControlsForeignToKind(int kind);

}  // namespace wl::zulu
