#pragma once
// One CAD product installed on the machine, as its registry keys describe it.

#include "platform/base/strings/CString.h"

struct CAcadProduct {
    CString name;
    CString language;
    CString release;
    CString executable;
    CString productId;
    CString localeId;
    CString uiLanguage;
    bool langParam = false;
    int year = -1;  // -1: no product chosen
    CString releaseKey;
    CString productKey;

    // What tells it apart from another product of the same folder: "R23.1\ACAD-3001:419".
    CString Key() const { return releaseKey + L"\\" + productKey; }
};
