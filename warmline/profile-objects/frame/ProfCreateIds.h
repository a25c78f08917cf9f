#pragma once
// Resource ids of the profile properties dialog (ProfCreateDlg.rc).

#define IDD_PROF_CREATE 115
#define IDC_PROF_NAME 117
#define IDC_PROF_HORIZON 118
#define IDC_PROF_VIEW 121
#define IDC_PROF_SHOW_NAME 125
#define IDC_PROF_SHOW_SCALES 126
#define IDC_PROF_SHOW_RULE 127
#define IDC_PROF_HOR_SCALE 128
#define IDC_PROF_VERT_SCALE 129
#define IDC_PROF_SHOW_HORIZON 130
#define IDC_PROF_SHOW_HEAD 131
#define IDC_PROF_TEMPLATE_CHOICE 132
