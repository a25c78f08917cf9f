#pragma once
// Ids of the test program's resources (PlatformUiTests.rc) and its test library's
// (library/KestUiTestLibrary.rc).

#define IDR_EDIT_MENU 7
#define IDR_EXTENDED_MENU 8
#define IDD_FIRST_PAGE 9101
#define IDD_SECOND_PAGE 9102
#define IDD_OLD_FORM 9801
#define IDD_LIBRARY_ONLY 9802
