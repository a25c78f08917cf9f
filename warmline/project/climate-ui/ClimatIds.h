#pragma once
// Resource ids of the climate dialogs (Climat.rc): the climate choice, the document choice
// and the two read-only pages of the cold and the warm period.

#define IDD_CLIMAT 169
#define IDD_CLIMAT_EDITOR 170
#define IDD_CLIMAT_SELECT 171
#define IDD_CLIMAT_COLD 173
#define IDD_CLIMAT_HOT 207

// The climate choice.
#define IDC_CLIMAT_COUNTRY 117
#define IDC_CLIMAT_REGION 118
#define IDC_CLIMAT_PLACE 119
#define IDC_CLIMAT_COUNTRIES 193
#define IDC_CLIMAT_REGIONS 194
#define IDC_CLIMAT_PLACES 195
#define IDC_CLIMAT_MID_T 145
#define IDC_CLIMAT_MID_P 146
#define IDC_CLIMAT_MONTHS 196
#define IDC_CLIMAT_TABS 192
// Its system menu's items.
#define IDM_CLIMAT_DOCUMENT 0x20
#define IDM_CLIMAT_EDIT 0x30

// The editor's names of the place and its button that stores without closing; its number
// fields are the pages' and these.
#define IDC_CLIMAT_EDIT_DOCUMENT 198
#define IDC_CLIMAT_EDIT_COUNTRY 200
#define IDC_CLIMAT_EDIT_REGION 202
#define IDC_CLIMAT_EDIT_PLACE 204
#define IDC_CLIMAT_EDIT_MID_T 201
#define IDC_CLIMAT_EDIT_MID_P 203
#define IDC_CLIMAT_EDIT_SAVE 129

// The document choice.
#define IDC_CLIMAT_DOCUMENTS 197

// The cold period's fields.
#define IDC_CLIMAT_COLD_DAY_98 211
#define IDC_CLIMAT_COLD_DAY_92 169
#define IDC_CLIMAT_COLD_5DAY_98 170
#define IDC_CLIMAT_COLD_5DAY_92 171
#define IDC_CLIMAT_COLD_94 105
#define IDC_CLIMAT_MIN_T 106
#define IDC_CLIMAT_COLD_AMP 107
#define IDC_CLIMAT_COLD_HUMIDITY 108
#define IDC_CLIMAT_COLD_HUMIDITY_15 109
#define IDC_CLIMAT_COLD_RAIN 110
#define IDC_CLIMAT_COLD_WIND 207
#define IDC_CLIMAT_COLD_WIND_MAX 111
#define IDC_CLIMAT_COLD_WIND_MID 112
#define IDC_CLIMAT_DAYS_0 208
#define IDC_CLIMAT_T_0 173
#define IDC_CLIMAT_DAYS_8 209
#define IDC_CLIMAT_T_8 174
#define IDC_CLIMAT_DAYS_10 172
#define IDC_CLIMAT_T_10 175
// The warm period's fields.
#define IDC_CLIMAT_BP 113
#define IDC_CLIMAT_MAX_T 114
#define IDC_CLIMAT_HOT_DAY_95 176
#define IDC_CLIMAT_HOT_DAY_98 177
#define IDC_CLIMAT_MID_HOT_T 115
#define IDC_CLIMAT_HOT_AMP 116
#define IDC_CLIMAT_HOT_HUMIDITY 117
#define IDC_CLIMAT_HOT_HUMIDITY_15 118
#define IDC_CLIMAT_HOT_RAIN 119
#define IDC_CLIMAT_MAX_RAIN 120
#define IDC_CLIMAT_HOT_WIND 210
#define IDC_CLIMAT_HOT_WIND_MIN 121
