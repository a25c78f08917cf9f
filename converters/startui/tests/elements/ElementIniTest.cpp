/*
 * Edits one row per element kind in the grid, saves the edited element and an untouched twin for
 * two START versions, and compares the files entry by entry. Python's configparser does the
 * reading, so the files are judged by a parser other than the program's own. Entries turns the
 * bytes into lines, and the test then looks for the lines that differ.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "converters/startui/tests/elements/ElementKinds.h"
#include "converters/startui/tests/pane/GridHost.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using startuitest::ElementKind;
using startuitest::ElementKinds;

class ElementIniTest : public startuitest::GridHostTest {
protected:
    // The entries Python's configparser reads from the bytes, "section\tkey\tvalue" each.
    std::vector<std::string> Entries(const std::string& bytes) {
        // The counter gives each call a file name of its own inside the fixture's folder.
        const auto path = m_folder.Path() / ("element-" + std::to_string(m_files++) + ".ini");
        kest::testing::WriteBytes(path, bytes);
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_DATA) + "/ini_entries.py", path.string()});
        EXPECT_EQ(read.exitCode, 0) << read.output;
        std::vector<std::string> entries;
        std::istringstream lines(read.output);
        for (std::string line; std::getline(lines, line);) entries.push_back(line);
        return entries;
    }

    kest::testing::TempFolder m_folder;
    int m_files = 0;
};

// One row per kind edited in the grid: each version's file differs from the unedited one in
// that key alone, which configparser reads back under the same name with the typed value.
TEST_F(ElementIniTest, AnEditedRowReachesTheFileOfEachVersionAlone) {
    for (const ElementKind& kind : ElementKinds()) {
        // Takes the first editable real or integer row. The search is case-sensitive, so for
        // "TTrrrrti" it gives index 2, while kinds such as "T" or "t" have no such row and are
        // skipped.
        const auto index = kind.rows.find_first_of("ri");
        if (index == std::string::npos) continue;
        const bool real = kind.rows[index] == 'r';
        // Two separate elements from the same maker: one stays as the reference, the other takes
        // the edit.
        const auto original = kind.make();
        const auto element = kind.make();
        auto filler = Show(kind.kind, *element);
        TypeInto(Group()->GetSubItem(static_cast<int>(index)), real ? L"0,35" : L"4242");
        ASSERT_TRUE(filler->Apply(element.get())) << kind.name;
        const std::string typed = real ? "0.35" : "4242";
        for (const wchar_t* target : {L"4.60", L"4.82"}) {
            const auto before = Entries(kind.save(*original, target));
            const auto after = Entries(kind.save(*element, target));
            const std::string where = std::string(kind.name) + " " + platform::WideToUtf8(target);
            // The loop below pairs entries by index, which needs lists of equal length.
            ASSERT_EQ(before.size(), after.size()) << where;
            int changed = 0;
            for (std::size_t i = 0; i < before.size(); ++i) {
                if (before[i] == after[i]) continue;
                ++changed;
                // The value follows the last tab and the section and key come before it, so the
                // two checks tell a changed value from a renamed key.
                EXPECT_EQ(after[i].substr(after[i].rfind('\t') + 1), typed) << where;
                EXPECT_EQ(before[i].substr(0, before[i].rfind('\t')),
                          after[i].substr(0, after[i].rfind('\t')))
                    << where;
            }
            // A key the older version lacks is not written to its file.
            if (target == std::wstring(L"4.82")) {
                EXPECT_EQ(changed, 1) << where;
            } else {
                EXPECT_LE(changed, 1) << where;
            }
        }
    }
}

}  // namespace
