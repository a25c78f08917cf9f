#pragma once
// Rule files of the tests: one set of rules they share, written into a temporary folder.

#include <fstream>
#include <string>

#include "platform/base/strings/CString.h"
#include "platform/testing/TempFolder.h"

namespace rule_testing {

// Rules of one pipe system: a pipe, and a flange and a plug each with a field rule.
inline constexpr const char* kPipeRules = R"(<?xml version="1.0" encoding="UTF-8"?>
<tracing>
  <system pipe="А">
    <line>
      <device name="Труба" gost="ГОСТ А"/>
      <device name="Фланец" gost="ГОСТ Ф">
        <field op="equal-less" type="int"><device field="D"/><system field="D"/></field>
      </device>
      <device name="Заглушка" gost="ГОСТ З">
        <field><device field="D"/><system field="Ds"/></field>
      </device>
    </line>
  </system>
</tracing>
)";

inline CString WriteRuleFile(const kest::testing::TempFolder& folder, const std::string& text) {
    std::ofstream(folder / "rules.xml") << text;
    return CString(folder.Wide("rules.xml").c_str());
}

}  // namespace rule_testing
