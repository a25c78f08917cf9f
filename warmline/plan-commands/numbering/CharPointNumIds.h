#pragma once
// Resource ids of the characteristic points' numbering options (CharPointNumOpt.rc).

#define IDD_CHAR_POINT_NUM_OPT 185
#define IDC_CPNUM_TURN_PREFIX 120
#define IDC_CPNUM_TURN_START 121
#define IDC_CPNUM_TURN_ORD 122
#define IDC_CPNUM_NODE_PREFIX 123
#define IDC_CPNUM_NODE_START 124
#define IDC_CPNUM_NODE_ORD 125
#define IDC_CPNUM_VIEW 139
#define IDC_CPNUM_END_CHECK 229
#define IDC_CPNUM_TURN_CHECK 230
#define IDC_CPNUM_NODE_CHECK 231
#define IDC_CPNUM_END_PREFIX 232
#define IDC_CPNUM_END_START 233
#define IDC_CPNUM_END_ORD 234
