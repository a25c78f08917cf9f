#pragma once
// Resource ids of wlHydroUI: plain defines, read by the resource compiler too.

#define IDD_CALC_MODEL 9
#define IDD_OBJ_PROP 3001

// The calculation dialog's controls.
#define IDC_TREE_PLACE 3000
#define IDC_ADD_OBJECT 3002
#define IDC_DELETE 3003
#define IDC_RESULTS 3004
#define IDC_CALCULATE 3005
#define IDC_REPORT 3006
#define IDC_EDIT 3013
#define IDC_RO_OBR 3014
#define IDC_RO_POD 3015
#define IDC_START_ID 3016
#define IDC_MAX_GOT 3017
#define IDC_NAL_TERMO_LOSS 3018
#define IDC_NAL_USE_GVS 3019
#define IDC_NAL_USE_LEAKS 3020
#define IDC_POV_TERMO_LOSS 3021
#define IDC_POV_USE_FROM_NAL 3022
#define IDC_POV_USE_LEAKS 3023
#define IDC_POV_CALC_RO 3024
#define IDC_KIND_DESIGN 3025
#define IDC_KIND_ADJUSTMENT 3026
#define IDC_KIND_VERIFICATION 3027

// The property dialog's place of the grid.
#define IDC_GRID_PLACE 3009

// The add menu's commands, one per object kind.
#define ID_ADD_SOURCE 5101
#define ID_ADD_NODE 5102
#define ID_ADD_CUSTOMER 5103
#define ID_ADD_PUMP_PLANT 5104
#define ID_ADD_SEGMENT 5105

// The tree's icons.
#define IDI_CUSTOMER 3002
#define IDI_PUMP_PLANT 3003
#define IDI_SOURCE 3004
#define IDI_SEGMENT 3005
#define IDI_NODE 3006
#define IDI_ERROR_MARK 3009

// The image buttons' bitmaps.
#define IDB_DELETE 3007
#define IDB_EDIT 3008
#define IDB_REPORT 3012
