#pragma once
// Resource ids of wlBaseModelUI (wlBaseModelUI.rc).

#define IDD_BASE_MODEL 100
#define IDC_BASE_MODEL_ROWS 1001
