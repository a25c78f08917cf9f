// Ids of the module's resources (Core.rc).
#pragma once

#define IDS_CORE_NAME 100
