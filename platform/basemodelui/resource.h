#pragma once
// Resource ids of wlBaseModelUI (wlBaseModelUI.rc).

#define IDD_BASE_MODEL 100
#define IDC_BASE_MODEL_ROWS 1001
#define IDD_BASE_MODEL_TEMPLATES 101
#define IDC_TEMPLATE_NETS 1002
#define IDC_TEMPLATE_DELETE 1003
