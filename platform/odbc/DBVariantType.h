#pragma once
// The kinds of value a field or a parameter holds, numbered as MFC numbers them.

enum DBVariantType : unsigned long {
    DBVT_NULL,
    DBVT_BOOL,
    DBVT_UCHAR,
    DBVT_SHORT,
    DBVT_LONG,
    DBVT_SINGLE,
    DBVT_DOUBLE,
    DBVT_DATE,
    DBVT_STRING,
    DBVT_BINARY,
    DBVT_ASTRING,
    DBVT_WSTRING,
};
