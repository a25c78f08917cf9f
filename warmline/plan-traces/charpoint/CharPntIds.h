#pragma once
// Resource ids of the characteristic point's properties dialog (CharPntDlg.rc).

#define IDD_CHAR_POINT_PROP 120

#define IDC_CPNT_NAME 117
#define IDC_CPNT_ORDINATE 118
#define IDC_CPNT_NAME_PICK 129
#define IDC_CPNT_ORDINATE_PICK 130
#define IDC_CPNT_VIEW 139
#define IDC_CPNT_BLOCKS 144
