// The ids of the error-support module's texts, in the string table of each importer that
// carries the module.
#define IDS_SUPPORT_CAD_ERROR 101
#define IDS_SUPPORT_INTERNAL_ERROR 102
#define IDS_SUPPORT_NO_ATTRIBUTES 104
#define IDS_SUPPORT_NO_ATTRIBUTE 106
#define IDS_SUPPORT_NO_TEXT 107
