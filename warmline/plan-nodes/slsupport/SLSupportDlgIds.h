#pragma once
// Resource ids of the sliding support's properties dialog (SLSupportDlg.rc).

#define IDD_SLSUPPORT 122
#define IDC_SLSUPPORT_VIEW 139
#define IDC_SLSUPPORT_BLOCKS 144
