#pragma once
// Ids of the start-up program's templates (StartupCore.rc).

#define IDD_ABOUTBOX 100
#define IDD_STARTUP_PAGE 102
#define IDD_UPDATE_PAGE 132
#define IDD_SETTINGS_PAGE 155
