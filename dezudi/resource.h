#pragma once
// Ids of the cellar module's resources (Dezudi.rc): the dialogs keep the numbers the
// product's scripts and settings know them by.

#define IDD_DEZUDI_PROP 9
#define IDD_PART_VIEW_PROP 104
#define IDD_UNION_PROP 114
#define IDD_ADD_PART_DATA 120
#define IDD_PART_FREEZER 127
#define IDD_PART_DATA_PROP 119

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
#define IDC_SOURCE_OBJECT 145
#define IDC_SOURCE_KEYS 147
#define IDC_SOURCE_GROUP 155
#define IDC_SOURCE_LABEL 156

// The section data dialog; some ids are the data source dialog's too, each in its own
// template.
#define IDC_DATA_SOURCES 137
#define IDC_DATA_ADD_SOURCE 138
#define IDC_DATA_EDIT_SOURCE 139
#define IDC_DATA_DELETE_SOURCE 140
#define IDC_DATA_DISPLAY 144
#define IDC_DATA_PRECISION 145
#define IDC_DATA_VALUES 149
#define IDC_DATA_ADD_DATA 150
#define IDC_DATA_EDIT_DATA 151
#define IDC_DATA_DELETE_DATA 152
#define IDC_DATA_MULTIPLICITY 153
#define IDC_DATA_MULTIPLICITY2 155
#define IDC_DATA_PRECISION2 157
#define IDC_DATA_MERGE 158
#define IDC_DATA_MERGE_UP 159
#define IDC_DATA_MERGE_DOWN 160
#define IDC_DATA_LAST_DIGIT 161
#define IDC_DATA_PRECISION2_LABEL 164
#define IDC_DATA_MULTIPLICITY2_LABEL 165
#define IDC_DATA_SEPARATOR 166
#define IDC_DATA_VIEW 167

// The section freezing dialog.
#define IDC_FREEZE_TREE 176

// The union dialog.
#define IDC_UNION_NAME 9857
#define IDC_UNION_WIDTH 9858
#define IDC_UNION_TEXT 9928
#define IDC_UNION_BORDER 9939

// The cellar template dialog.
#define IDC_TMPL_LIST 111
#define IDC_TMPL_PARTS 112
#define IDC_TMPL_UNION 113
#define IDC_TMPL_UNION_PROP 114
#define IDC_TMPL_DELETE_PART 115
#define IDC_TMPL_ADD_PART 116
#define IDC_TMPL_EDIT_VIEW 117
#define IDC_TMPL_PART_UP 118
#define IDC_TMPL_PART_DOWN 119
#define IDC_TMPL_EDIT_DATA 120
#define IDC_TMPL_FROM_FILE 148
#define IDC_TMPL_FROM_DRAWING 168
