#pragma once
// Resource ids of the options dialog's frame (OptionFrame.rc).

#define IDD_OPTION_FRAME 102
#define IDC_OPTION_TABS 100
#define IDC_OPTION_DEFAULTS 101
#define IDC_OPTION_LOAD 104
#define IDC_OPTION_SAVE 105
