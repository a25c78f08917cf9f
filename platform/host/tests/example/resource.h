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
