#pragma once
// Ids of the test program's resources (KestControlsTests.rc): the hosts of the controls
// under test and their children.

#define IDB_STRIPES 103

#define IDD_HOST 9100
#define IDC_FIRST_EDIT 2001
#define IDC_SECOND_EDIT 2002
#define IDC_FOCUS_BUTTON 2003

#define IDC_NUMBER_BOX 1001
#define IDC_PLAIN_BOX 1002

#define IDD_TREE_HOST 9300

#define IDD_LIST_HOST 9400

#define IDD_GRID_HOST 9420
#define IDC_AFTER_GRID 3522

#define IDD_TIP_HOST 9430
#define IDC_TIP_COMBO 3531
#define IDC_SECOND_TIP_COMBO 3532

#define IDD_EDITOR_HOST 9500

#define IDD_COMBO_HOST 9600

#define IDD_BAR_HOST 9700
#define IDC_BAR_LIST_BOX 4001
#define IDC_BAR_LIST_VIEW 4002
