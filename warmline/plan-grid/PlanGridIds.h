#pragma once
// Resource ids of the drawing scale and the coordinate grid dialogs (PlanGrid.rc).

#define IDD_PLN_SCALE 112
#define IDD_COORD_NET 113

#define IDC_PLN_SCALE_REFS 118
#define IDC_PLN_SCALE_LIST 120

#define IDC_COORD_NET_PREFIX_X 117
#define IDC_COORD_NET_HUNDREDS_X 118
#define IDC_COORD_NET_REST_X 119
#define IDC_COORD_NET_STEP 120
#define IDC_COORD_NET_VIEW 121
#define IDC_COORD_NET_SCALE 122
#define IDC_COORD_NET_PREFIX_Y 123
#define IDC_COORD_NET_HUNDREDS_Y 124
#define IDC_COORD_NET_REST_Y 125
