#pragma once
// Resource ids of the about box (about/About.rc).

#define IDB_ABOUT 104
#define IDD_ABOUTBOX 105
