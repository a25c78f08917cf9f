#pragma once
// Ids of the test program's resources (ZuluBridgeTests.rc).

#define IDD_ROWS_FRAME 9301
