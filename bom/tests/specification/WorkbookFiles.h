#pragma once
// For the tests of the specification's workbooks: the template openpyxl makes, the values of
// a written sheet, and the texts shown in boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/SheetDump.h"

namespace spec_testing {

// The workbook helpers of the workbook layer's tests.
inline const std::filesystem::path kWorkbookScripts =
    std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path() /
    "platform/office/tests/data";

inline void MakeWorkbookTemplate(const std::filesystem::path& book) {
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", (kWorkbookScripts / "make_xlsx_template.py").string(), book.string()});
    ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
}

// Each cell's value alone, with the merged ranges under "merge".
inline std::map<std::string, std::string> SheetValues(const std::filesystem::path& book) {
    auto cells = kest::testing::DumpSheet(kWorkbookScripts / "dump_xlsx.py", book);
    for (auto& [reference, cell] : cells)
        if (reference != "merge") cell = cell.substr(0, cell.find('|'));
    return cells;
}

inline std::vector<std::wstring> ShownTexts() {
    std::vector<std::wstring> texts;
    for (const auto& shown : platform::Interaction::instance().ShownMessages())
        texts.push_back(shown.text);
    return texts;
}

}  // namespace spec_testing
