#pragma once
// Resource ids of the list editor the plan kinds share (ListEditor.rc).

#define IDD_PLAN_LIST_EDITOR 206

#define IDC_PLAN_LIST_VIEW 139
#define IDC_PLAN_LIST_EDIT 182
#define IDC_PLAN_LIST_GROUP 200
#define IDC_PLAN_LIST_BY_TRACE 204
#define IDC_PLAN_LIST_BY_DRAWING 205
#define IDC_PLAN_LIST_ROWS 206
#define IDC_PLAN_LIST_DELETE 207
