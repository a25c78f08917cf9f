// The validator itself refuses what breaks the file's rules, so that its passes mean
// something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PxfFiles.h"

namespace pxf {
namespace {

const std::string kDescription = "1000 \r\n1001 METRIC\r\n1004 \r\n1005 0 1\r\n1024 \r\n\r\n";
const std::string kSupport =
    "2100 AT_SUPPORT_BASE\r\n2050 UNDEFINED\r\n3000 \t1\t2.5\t-3\r\n3002 100\r\n3007 1\r\n"
    "3020 \t0\t0\t0\r\n3027 2\r\n\r\n";
const std::string kBend =
    "2100 AT_ELBOW_LR_90\r\n2049 0\r\n2050 UNDEFINED\r\n2051 STD\r\n3000 \t0\t0\t0\r\n"
    "3002 0\r\n3007 0\r\n3020 \t0\t0\t0\r\n3027 0\r\n3040 \t0\t0\t0\r\n\r\n";

TEST(PxfValidator, PassesAWellFormedFile) {
    const kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "good.pxf", kDescription + kBend + kSupport);
    EXPECT_EQ(test::ValidatorVerdict(folder / "good.pxf"), test::KindCounts(0, 1, 0, 0, 1, 0, 0));
}

TEST(PxfValidator, RefusesBrokenFiles) {
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"no description", kBend},
        {"kinds out of order", kDescription + kSupport + kBend},
        {"bare LF", replaced(kDescription, "1001 METRIC\r\n", "1001 METRIC\n") + kBend},
        {"no final empty line", kDescription + kBend.substr(0, kBend.size() - 2)},
        {"number with trailing zero", kDescription + replaced(kSupport, "2.5", "2.50")},
        {"number with a comma", kDescription + replaced(kSupport, "2.5", "2,5")},
        {"point without its tab", kDescription + replaced(kSupport, " \t1", " 1")},
        {"missing code", kDescription + replaced(kSupport, "3002 100\r\n", "")},
        {"byte that is no Windows-1251", kDescription + replaced(kBend, "STD", "S\x98T")},
        {"BOM", "\xEF\xBB\xBF" + kDescription},
    };
    const kest::testing::TempFolder folder;
    for (const auto& [what, bytes] : broken) {
        kest::testing::WriteBytes(folder / "bad.pxf", bytes);
        EXPECT_EQ(test::ValidatorVerdict(folder / "bad.pxf").rfind("refused: ", 0), 0u) << what;
    }
}

}  // namespace
}  // namespace pxf
