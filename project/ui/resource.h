#pragma once
// Ids of the project interface's resources (KestProjectUI.rc).

#define IDD_STAMP_ATTRIBUTES 120
#define IDD_COPY_PROMPT_RU 129
#define IDD_COPY_PROMPT_EN 130
#define IDD_NEW_DRAWING_RU 131
#define IDD_NEW_DRAWING_EN 132

#define IDI_COMMAND 106
#define IDI_COMMAND_GROUP 107

#define IDC_STAMP_FIRST 102
#define IDC_STAMP_DEVELOP 102
#define IDC_STAMP_ZAV_GROUP 103
#define IDC_STAMP_GLAV_SPEC 104
#define IDC_STAMP_NACH_OTDELA 105
#define IDC_STAMP_N_CONTROL 106
#define IDC_STAMP_GIP 107
#define IDC_STAMP_CODE 108
#define IDC_STAMP_PROJECT1 109
#define IDC_STAMP_PROJECT2 110
#define IDC_STAMP_DESC1 111
#define IDC_STAMP_DESC2 112
#define IDC_STAMP_NAME1 113
#define IDC_STAMP_NAME2 114
#define IDC_STAMP_STADIA 115
#define IDC_STAMP_LIST 116
#define IDC_STAMP_LISTOV 117
#define IDC_STAMP_COMPANY1 118
#define IDC_STAMP_COMPANY2 119

#define IDC_COPY_TO_PROJECT 120
#define IDC_ATTACH_IN_PLACE 121

#define IDC_NEW_FOLDER 122
#define IDC_NEW_NAME 123
#define IDC_NEW_TEMPLATE 124
#define IDC_NEW_GROUP 125
#define IDC_NEW_FOLDER_LABEL 126
#define IDC_NEW_NAME_LABEL 127
#define IDC_NEW_TEMPLATE_LABEL 128

// The notebook's icon of a project kept on a server, added to the system image list, and
// the marks of files in use by another user, by this user, read-only, and the current drawing.
#define IDI_SERVER_PROJECT 128
#define IDI_USED_BY_OTHER 125
#define IDI_USED_BY_ME 126
#define IDI_READ_ONLY 127
#define IDI_CURRENT_DRAWING 133

// The notebook's commands, which its tree also sends for Ctrl+N, Ctrl+O, Delete and F5.
#define IDC_NOTEBOOK_NEW 5003
#define IDC_NOTEBOOK_OPEN 5004
#define IDC_NOTEBOOK_DELETE 5005
#define IDC_NOTEBOOK_UPDATE 5006
#define IDC_NOTEBOOK_EXPLORER 5007
#define IDC_NOTEBOOK_VIEW 5008
#define IDC_NOTEBOOK_DRAWING_LIST 5009
#define IDC_NOTEBOOK_STAMP_PROPERTIES 5010
#define IDC_NOTEBOOK_STAMP 5011

// The items of the notebook's context menus.
#define ID_NOTEBOOK_ATTACH_PROJECT 1024
#define ID_NOTEBOOK_REFRESH_SOLUTION 1025
#define ID_NOTEBOOK_NEW_PROJECT 1026
#define ID_NOTEBOOK_NEW_GROUP 1027
#define ID_NOTEBOOK_ATTACH_FILE 1028
#define ID_NOTEBOOK_REFRESH_PROJECT 1030
#define ID_NOTEBOOK_EXCLUDE_PROJECT 1032
#define ID_NOTEBOOK_EXCLUDE_FILTER 1037
#define ID_NOTEBOOK_EXCLUDE_FILE 1040
#define ID_NOTEBOOK_SORT_PROJECT 1044
#define ID_NOTEBOOK_SORT_FILTER 1045

// The notebook's panes: the splitter below its buttons, the grid and the tree in it.
#define IDC_NOTEBOOK_SPLITTER 5000
#define IDC_NOTEBOOK_GRID 5001
#define IDC_NOTEBOOK_TREE 5002
