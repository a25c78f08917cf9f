#pragma once
// The laying rules of the data folder: for each well type, tables by pipe diameter of how
// far a well's bottom lies below its lowest pipe, and of the slopes.

#include <map>
#include <string>

#include "platform/base/strings/CString.h"

class CMarkup;

namespace wl {

class CameraInfo;

// Diameter to value, diameters compared exactly.
using RuleTable = std::map<double, double>;
// Well type text ("Камера", "Павильон") to its table.
using RuleTables = std::map<std::wstring, RuleTable>;

struct CLayingRules {
    RuleTables pipes;      // wells of every form but the rectangular
    RuleTables rectPipes;  // rectangular wells
    RuleTables slopes;     // wells of every form; kept, nothing reads them yet

    bool operator==(const CLayingRules&) const = default;
};

// Reads the file into the rules, adding to them and replacing entries of the same well
// type. False, with the path on the command line, when the file cannot be loaded; false
// too for a document whose root is no "layout-rules": such a file holds no rules.
bool LoadLayingRules(CLayingRules& rules, const CString& path);

// Inside a "well" element: empties the table, then reads every further `element` after the
// current position, its `attribute` the key and its text the value, a repeated key
// replacing the earlier value. True when the table is not empty.
bool ReadRuleTable(const CString& element, const CString& attribute, CMarkup& xml,
                   RuleTable& table);

// The value of the greatest diameter strictly below `key` in the table of the well's type
// and form; 0 when there is none.
double GetWellPipeRule(const CLayingRules& rules, const CameraInfo& well, double key);

}  // namespace wl
