#pragma once
// The example plug-in's command LAYOUTS: the dialog of every way a control is named.

void ShowAnswerLayouts();
