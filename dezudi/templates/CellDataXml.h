#pragma once
// The "cell_data" elements of a template section: one per data row, with its sources, data,
// merging and display flags, the graphic options of its objects and its exception rules.
// The template holder reads and writes them at the current position of its document.

#include <vector>

#include "dezudi/layout/styles/DataKeys.h"
#include "platform/base/strings/CString.h"

class CMarkup;

namespace dezudi {

class CCellDataXml {
public:
    // Every following "cell_data" of the current element; false, with the message, at the
    // first row that misses a required child (the rows read before it stay appended).
    static bool LoadCellData(CMarkup& doc, std::vector<CDataKeys>& rows, CString& message,
                             int version);
    static bool SaveCellData(CMarkup& doc, const std::vector<CDataKeys>& rows, int version);
    // Every following "exception", appended to the row's rules.
    static bool LoadExceptions(CMarkup& doc, CDataKeys& row);
    // Nothing for version 1.
    static bool SaveExceptions(CMarkup& doc, const CDataKeys& row, int version);
};

}  // namespace dezudi
