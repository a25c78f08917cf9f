#pragma once
// Ids of the cellar module's resources (Dezudi.rc): the dialogs keep the numbers the
// product's scripts and settings know them by.

#define IDD_PART_VIEW_PROP 104
#define IDD_UNION_PROP 114
#define IDD_ADD_PART_DATA 120
#define IDD_PART_FREEZER 127

// The section look dialog.
#define IDC_PART_TITLE 115
#define IDC_PART_HEIGHT 118
#define IDC_PART_HEAD_WIDTH 119
#define IDC_PART_HEAD_DISTANCE 120
#define IDC_PART_HEAD_BORDER 121
#define IDC_PART_WORK_LINES 122
#define IDC_PART_HEAD_LINES 123
#define IDC_PART_HEAD_TEXT 124
#define IDC_PART_WORK_TEXT 125
#define IDC_PART_WORK_BORDER 126

// The data source dialog.
#define IDC_DATA_OBJECT 145
#define IDC_DATA_KEYS 147
#define IDC_DATA_GROUP 155
#define IDC_DATA_LABEL 156

// The section freezing dialog.
#define IDC_FREEZE_TREE 176

// The union dialog.
#define IDC_UNION_NAME 9857
#define IDC_UNION_WIDTH 9858
#define IDC_UNION_TEXT 9928
#define IDC_UNION_BORDER 9939
