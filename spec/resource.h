/*
 * Numbers the module's dialogs and the controls on them.
 */
#pragma once
// Resource ids of the specification module.

#define IDD_CATALOG_PAGE 106
#define IDD_DEV_SELECT 107
#define IDD_DB_TABLES 116
#define IDD_COLUMN_FILTER 136

// Dialogs and controls are numbered apart, so 106 can also be IDD_CATALOG_PAGE.
#define IDC_CATALOG_LIST 106
#define IDC_FIELD_1 111
#define IDC_FIELD_2 112
#define IDC_VALUE_1 113
#define IDC_VALUE_2 114
// The same number as IDC_FIELD_2, so what 112 means depends on the dialog asked.
#define IDC_PAGE_TABS 112
#define IDC_SEARCH_TEXT 119
#define IDC_SEARCH_BACK 120
#define IDC_SEARCH_NEXT 121
#define IDC_SEARCH_LABEL 122
#define IDC_DB_TABLE_LIST 123
#define IDC_FILTER_BUTTON 157
#define IDC_FILTER_COLUMNS 158
