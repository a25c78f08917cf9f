#pragma once
// Ids of the host tests' ask module's resources (AskModule.rc).

#define IDC_FORM_SIDE 1001
#define IDC_FORM_VISIBLE 1002
