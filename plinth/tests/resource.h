#pragma once
// Ids of the interface tests' dialogs (PlinthUiTests.rc): the hosts of the controls under test
// and their children.

#define IDD_POINT_HOST 9210
#define IDC_POINT_BOX 2101
#define IDC_OTHER_BOX 2102

#define IDD_TOGGLE_HOST 9220
#define IDC_TOGGLE 2201

#define IDD_BLOCK_LIST_HOST 9230
#define IDC_BLOCK_LIST 2301

#define IDD_PREVIEW_HOST 9240
#define IDC_PREVIEW 2401

#define IDD_COLOUR_HOST 9250
#define IDC_COLOUR 2501

#define IDD_COLOUR_POPUP_HOST 9260
#define IDC_POPUP_BUTTON 2601
