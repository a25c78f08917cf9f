#pragma once
// Ids of the terrain library's resources (KestDTM.rc).

#define IDD_SELECT_LIST 1000
#define IDD_MARK_FILTER 1001
#define IDD_SURFACE_CONFIG 1004
#define IDD_LAYER_CHOOSE 1005
#define IDD_COLLECT_OPTIONS 1006
#define IDD_SURFACE_IMPORT 1014

// The layer list.
#define IDC_LAYER_LIST 1000
#define IDC_VIEW_DRAWING 1001
#define IDC_LAYER_GROUP 1016

// The mark filter.
#define IDC_DTM_LAYER 1002
#define IDC_LOWER_BOUND 1003
#define IDC_UPPER_BOUND 1004
#define IDC_PREVIEW 1006
#define IDC_DELETE_MARKS 1007
#define IDC_DTM_LAYER_GROUP 1008
#define IDC_FILTER_GROUP 1009
#define IDC_VALUES_FROM 1010
#define IDC_VALUES_TO 1011
#define IDC_FILTER_TOGGLE 1012
#define IDC_FILTER_LINE 1013
#define IDC_FOUND_GROUP 1014
#define IDC_MARK_LIST 1015

// The surface configuration and the layer choice.
#define IDC_BLACK_LAYERS 1017
#define IDC_RED_LAYERS 1018
#define IDC_CHOICE_LIST 1019

// The collection options.
#define IDC_USE_STEP 1020
#define IDC_USE_ANGLE 1021
#define IDC_USE_OVERFALL 1022
#define IDC_SHOW_RESULT 1023
#define IDC_STEP 1024
#define IDC_ANGLE 1025
#define IDC_OVERFALL 1026

// The mark import.
#define IDC_FILE_PREVIEW 1026
#define IDC_HAS_HEADER 1027
#define IDC_SEPARATOR 1028
#define IDC_SEPARATOR_LABEL 1029
#define IDC_PREVIEW_GROUP 1030
#define IDC_FORMAT_GROUP 1031
