#pragma once
// Resource ids of the ground hatch settings dialogs (GroundHatch.rc).

#define IDD_GROUND_HATCH_CFG 190
#define IDD_GROUND_HATCH 191

#define IDC_GROUND_HATCH_LEGEND 129
#define IDC_GROUND_HATCH_VIEW 139
#define IDC_GROUND_HATCH_LIST 239
#define IDC_GROUND_HATCH_NAME 240
#define IDC_GROUND_HATCH_PATTERN 241
