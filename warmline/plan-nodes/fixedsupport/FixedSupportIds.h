#pragma once
// Resource ids of the fixed support's properties dialog (FixedSupport.rc).

#define IDD_FIXED_SUPPORT_PROP 121
#define IDC_FIXED_SUPPORT_NAME 117
#define IDC_FIXED_SUPPORT_PICK 129
#define IDC_FIXED_SUPPORT_DEVICES 244
