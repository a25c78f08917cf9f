#pragma once
// Ids of the bases tests' dialogs (bases.rc), from 3000 on.

// A tab dialog with two pages of one template, and a dialog that picks in the drawing.
#define IDD_TABS_MAIN 3000
#define IDD_TABS_PAGE 3001
#define IDD_PICKING 3002
#define IDC_TABS 3010
#define IDC_PAGE_NUMBER 3011
#define IDC_PICK_POINT 3012

// A form of every control the data exchange fills.
#define IDD_EXCHANGE_FORM 3100
#define IDC_EXCHANGE_EDIT 3110
#define IDC_RADIO_A 3111
#define IDC_RADIO_B 3112
#define IDC_RADIO_C 3113
#define IDC_EXCHANGE_COMBO 3114
#define IDC_EXCHANGE_LIST 3115
#define IDC_OTHER_RADIO 3116

// A dialog whose list box the editable list takes over.
#define IDD_GROUNDS 3200
#define IDC_GROUNDS_LIST 3210
