// The ids of the CREDO importer's texts and data.
#define IDS_CLASSIFIER_NOT_XML 1002
#define IDS_CLASSIFIER_ELEMENT_MISSING 1003
#define IDS_CLASSIFIER_BAD_TYPE 1004
#define IDS_CLASSIFIER_REPEATED_CODE 1005
#define IDS_NO_RECORD_LIST 1006

// The built-in classifier, an XML document in UTF-8.
#define IDR_CREDO_CLASSIFIER 1001
