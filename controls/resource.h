// Ids of the module's resources (KestControls.rc).
#pragma once

#define IDB_EDIT 101
#define IDS_CREATE 102
#define IDB_BAR 103
#define IDS_DELETE 103
#define IDS_UP 104
#define IDS_DOWN 105
