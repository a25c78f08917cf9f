#pragma once
// Resource ids of the valve dialog (ValveDlg.rc).

#define IDD_PROF_VALVE 231
#define IDC_VALVE_CHOOSE_ALL 361
#define IDC_VALVE_LIST 362
#define IDC_VALVE_CHOOSE_PIPE 130
#define IDC_VALVE_CHOOSE_VALVE 131
