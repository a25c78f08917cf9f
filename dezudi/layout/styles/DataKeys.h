#pragma once
// One data row of a section: where its places and values come from, how they are shown and
// the rules that change single values.

#include <limits>
#include <utility>
#include <vector>

#include "dezudi/layout/styles/CellObjectStyle.h"
#include "platform/base/strings/CString.h"

// Text put around a value, chosen by comparing the value with a threshold.
struct DataExceptionText {
    // The smallest normal double: no threshold.
    static constexpr double kNoThreshold = std::numeric_limits<double>::min();

    double value = 0.0;
    // 0 less, 1 greater, 2 equal, 3 less or equal, 4 greater or equal, 5 not equal.
    int conditionType = 0;
    CString prefixIf;
    CString prefixElse;
    CString postfixIf;
    CString postfixElse;
};

// A rule for the values of one key of a data row.
struct DataException {
    CString place;
    // 0 unchanged, 1 radians to degrees, 2 degrees to radians.
    int convertTo = 0;
    double round = 0.0;
    DataExceptionText addText;
    // A value whose magnitude lies strictly inside one of the ranges shows as an empty text;
    // an open side is the lowest or highest finite double.
    std::vector<std::pair<double, double>> missed;
};

// Pairs of object type and key.
using DataKeyList = std::vector<std::pair<CString, CString>>;

struct CDataKeys {
    DataKeyList sources;
    DataKeyList data;
    // A dezudi::Type.
    int dataType = dezudi::Text;
    bool mergeByData = false;
    // Length and incline ranges merge by the upper value's text, else by the lower one's.
    bool mergeByUpData = false;
    bool showOnProf = true;
    bool showOnTrans = false;
    // How texts that fall on one place are joined: 0 directly, 1 a space, 2 a line break.
    int separator = 0;
    CellObjectStyle style;
    std::vector<DataException> exceptions;
};
