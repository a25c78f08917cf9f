#pragma once
// Everything a template says about one section.

#include <map>
#include <vector>

#include "dezudi/layout/styles/CellStyles.h"
#include "dezudi/layout/styles/DataKeys.h"

struct PartStyleInfo {
    int precision = 0;
    int precision2 = 0;
    double multiplicity = 0.0;
    double multiplicity2 = 0.0;
    bool lastSignDigit = false;
    CString title;
    std::map<CString, CString> addData;
    // A dezudi::Type: Head, HeadGradLength or UnfoldedPlan.
    int headType = dezudi::Head;
    std::vector<CDataKeys> dataKeys;
    PartStyle part;
    WorkingCellStyle work;
    CellObjectStyle workObject;
    HeadCellStyle head;
    CellObjectStyle headObject;

    // False, with value as the caller gave it, for a key that is not there.
    bool GetAddData(const CString& key, CString& value) const;
    void SetAddData(const CString& key, const CString& value);
};
