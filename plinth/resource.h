#pragma once
// Ids of the interface library's resources (PlinthUi.rc).

#define IDC_WAIT_TEXT 100
#define IDC_PROGRESS_BAR 101
#define IDD_WAIT 102
#define IDD_PROGRESS 103
