#pragma once
// Resource ids of the trace decoration dialog (TraceDecoratorDlg.rc).

#define IDD_TRACE_DECORATOR 160

#define IDC_DECOR_ANGLES 189
#define IDC_DECOR_LEADERS 190
#define IDC_DECOR_ENDS 191
#define IDC_DECOR_COMPENSATORS 192
#define IDC_DECOR_SLSUPPORTS 193
#define IDC_DECOR_FIXED 194
#define IDC_DECOR_DROPS 195
