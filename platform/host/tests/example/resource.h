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
