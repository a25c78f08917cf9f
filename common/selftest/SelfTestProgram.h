#pragma once
// The self-check of the units library: runs test entry points, reports each family's
// result file and counts, and fails on any error.

#include <ostream>
#include <string>
#include <vector>

#include "platform/base/strings/CString.h"

namespace kest::selftest {

using EntryPoint = void (*)(CString& fileName, int& errors, int& warnings, int& successes);

struct NamedEntryPoint {
    std::wstring family;
    EntryPoint run;
};

// The fourteen, in the order of the table of families.
const std::vector<NamedEntryPoint>& AllEntryPoints();

// The entry points of the families named; every family when none is. False for a name
// that no entry point has.
bool SelectEntryPoints(const std::vector<std::wstring>& families,
                       std::vector<NamedEntryPoint>& selected);

// Makes the folder that stands for drive D, where the result files go, when it is missing;
// false, with the reason in `error`, when it cannot be made.
bool MakeDriveFolder(std::string& error);

// One line per family with its result file where it lies on disk
// ("Length /data/d/LengthTestResults.xml: 0 errors, 6 warnings, 40 successes"); 0 when no
// family reported an error or lost its file, 1 otherwise.
int RunEntryPoints(const std::vector<NamedEntryPoint>& entries, std::ostream& log);

}  // namespace kest::selftest
