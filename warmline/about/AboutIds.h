#pragma once
// Resource ids of the about box (about/About.rc).

#define IDD_ABOUTBOX 105
