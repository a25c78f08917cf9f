#pragma once
// Resource ids of the drop's properties dialog (OverfallPropDlg.rc).

#define IDD_OVERFALL_PROP 161
#define IDC_OVERFALL_VIEW 121
#define IDC_OVERFALL_HEIGHT 140
#define IDC_OVERFALL_UP 190
#define IDC_OVERFALL_DOWN 191
