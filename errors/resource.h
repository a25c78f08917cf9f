// Ids of the module's resources (Mishap.rc).
#pragma once

#define IDS_ACCESS_VIOLATION 101
#define IDS_INVALID_PARAMETER 102
#define IDS_HARDWARE_EXCEPTION 103
#define IDS_CONTACT_DEVELOPERS 104
#define IDS_UNEXPECTED_ERROR 105
