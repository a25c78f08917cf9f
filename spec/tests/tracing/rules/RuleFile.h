#pragma once
// A rule file written into a test's temporary folder.

#include <fstream>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/testing/TempFolder.h"

namespace rule_testing {

inline CString WriteRuleFile(const kest::testing::TempFolder& folder, const std::string& text) {
    std::ofstream(folder / "rules.xml") << text;
    return CString(folder.Wide("rules.xml").c_str());
}

}  // namespace rule_testing
