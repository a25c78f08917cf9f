/*
 * Follows rows from a saved catalogue to the list of candidates for a device that joins another.
 * The devices are written with SaveCatalogueCache and read back by CCatalogue, and
 * PickUpDevicesProps then filters them by the loaded rules.
 */
#include <gtest/gtest.h>

#include "bom/catalogue/Catalogue.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tests/tracing/rules/RuleFile.h"
#include "bom/tracing/rules/SystemRulesHolder.h"
#include "platform/testing/TempFolder.h"

namespace {

TEST(SystemRulesProps, TheOtherDevicesRowsComeFromItsCatalogueDocument) {
    kest::testing::TempFolder folder;
    tracing::CSystemRulesHolder rules;
    ASSERT_TRUE(rules.Load(rule_testing::WriteRuleFile(folder, rule_testing::kPipeRules)));
    spec::DevicesMap devices;
    devices[L"Фланец"][L"flanges.xls"].tables = {
        {L"t1", {{{L"D", L"57"}}, {{L"D", L"76"}}}},
        {L"t2", {{{L"D", L"89"}}}},
    };
    // A D of 10 would pass the flange's rule, so its absence below shows that only the named
    // document is read.
    devices[L"Фланец"][L"other.xls"].tables = {{L"t", {{{L"D", L"10"}}}}};
    const CString cache(folder.Wide("cache.xml"));
    ASSERT_TRUE(spec::SaveCatalogueCache(cache, devices));
    CCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(folder.Wide("none")),
                               L"", CString(folder.Wide("filter.xml"))));

    // Rows found are appended: one kept and two that pass, with 89 above the cap's 76, make three.
    std::vector<spec::CatalogueRow> rows{{{L"kept", L"1"}}};
    rules.PickUpDevicesProps(L"Заглушка", L"ГОСТ З", catalogue, {{L"D", L"76"}}, L"Фланец",
                             L"ГОСТ Ф", L"flanges.xls", rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0].value, CString(L"57"));
    EXPECT_EQ(rows[2][0].value, CString(L"76"));

    rows.clear();
    // The flange has no such document: the list stays empty.
    rules.PickUpDevicesProps(L"Заглушка", L"ГОСТ З", catalogue, {{L"D", L"76"}}, L"Фланец",
                             L"ГОСТ Ф", L"missing.xls", rows);
    EXPECT_TRUE(rows.empty());
    // The cap has no rule for this document, and the flange's own rule is not enough.
    rules.PickUpDevicesProps(L"Заглушка", L"ГОСТ Х", catalogue, {{L"D", L"76"}}, L"Фланец",
                             L"ГОСТ Ф", L"flanges.xls", rows);
    EXPECT_TRUE(rows.empty());
}

}  // namespace
