#pragma once
// Resource ids of the elevation mark's properties dialog and its editor (Mark.rc).

#define IDD_MARK_POINT 129
#define IDC_MARK_VIEW 139
#define IDC_MARK_PROJECT 171
#define IDC_MARK_NATURAL 172
#define IDC_MARK_LEVEL 173
#define IDC_MARK_GROUP 174
#define IDC_MARK_STAR 175

#define IDD_MARK_EDITOR 200
#define IDB_MARK_TYPES 148
#define IDC_MARK_EDITOR_GROUP 200
#define IDC_MARK_EDITOR_EDIT 201
#define IDC_MARK_EDITOR_DELETE 202
#define IDC_MARK_EDITOR_ROWS 203
#define IDC_MARK_EDITOR_BY_TRACE 204
#define IDC_MARK_EDITOR_BY_DRAWING 205
