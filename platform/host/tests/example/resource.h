#pragma once
// Ids of the example plug-in's resources (ExampleModule.rc).

#define IDD_SEGMENT 100
#define IDD_SEGMENT_MAIN 101
#define IDD_SEGMENT_PIPES 102

#define IDC_TABS 1001
#define IDC_NAME 1002
#define IDC_LENGTH 1003
#define IDC_LAYING 1004
#define IDC_SUPPLY 1005
#define IDC_RETURN 1006
#define IDC_INSULATED 1007
#define IDC_PICK_START 1008
#define IDC_START 1009
#define IDC_PIPES 1010
#define IDC_DRAWINGS 1011

#define IDS_LAYINGS 2001

// The pictures dialog: a control of each kind its picture must show.
#define IDD_PICTURES 400
#define IDC_PIC_BITMAP 4001
#define IDC_PIC_OWNER_BITMAP 4002
#define IDC_PIC_PICK 4003
#define IDC_PIC_WRAPPED 4004
#define IDC_PIC_TREE 4005
#define IDC_PIC_PIPES 4006
#define IDC_PIC_GRID 4007
#define IDB_PIC_VALVE 4100
#define IDB_PIC_ICONS 4101
#define IDB_PIC_STATES 4102
// The answer layouts dialog (AnswerLayouts.cpp): one control for each way a user names one.
#define IDD_ANSWER_LAYOUTS 300
#define IDD_ANSWER_PAGE 301

#define IDC_LEFT_LABELLED 3001
#define IDC_LABELLED_ABOVE 3002
#define IDC_BEFORE_ITS_LABEL 3003
#define IDC_BASE 3004
#define IDC_FILL 3005
#define IDC_SCALE 3006
#define IDC_RELIEF 3007
#define IDC_NUMBER 3008
#define IDC_CHECK_LEAKS 3009
#define IDC_CHECK_HEAD 3010
#define IDC_TUNE_LEAKS 3011
#define IDC_TUNE_HEAD 3012
#define IDC_TWICE 3013
#define IDC_CLOSED 3014
#define IDC_HIDDEN 3015
#define IDC_BY_HAND 3016
#define IDC_BY_TABLE 3017
#define IDC_DEPTH 3018
#define IDC_SECTIONS 3020
#define IDC_QUICK_SEARCH 3020
#define IDC_LAYER_GRID 3021
