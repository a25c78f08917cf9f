// Ids of the module's resources (Profile.rc).
#pragma once

#define IDS_PROFILE_NAME 20100
