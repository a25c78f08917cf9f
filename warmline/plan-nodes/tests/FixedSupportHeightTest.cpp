// The height of a fixed support device by its mark, from the catalogue's documents.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bom/tracing/devices/DeviceKinds.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportHeight.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using cataloguetest::Workbook;

const std::vector<std::string> kColumns{"Марка", "ГОСТ", "H, мм", "H1, мм"};

// Two workbooks, in the order in which they are searched. The first one has sheets that lack a
// column, and some of its marks appear again in the second, so a search that stops too early gives
// another number.
std::map<std::string, Workbook> Books() {
    return {
        {"first.xls",
         {{"Т",
           kColumns,
           {{"М-671", "ТС-671.00.00 СБ", "900", "350"},
            {"М-670", "ТС-670.00.00 СБ", "300", "900"},
            {"М-666", "ТС-666.00.00 СБ", "120", ""},
            {"М-пусто", "ТС-670.00.00 СБ", "", "900"},
            {"М-запятая", "ТС-670.00.00 СБ", " 250,5 ", ""}}},
          {"Без высоты", {"Марка", "ГОСТ"}, {{"М-прочий", "ТС-666.00.00 СБ"}}},
          {"Без ГОСТ", {"Марка", "H, мм"}, {{"М-без-ГОСТ", "500"}}},
          {"Без H", {"Марка", "ГОСТ", "H1, мм"}, {{"М-поздний", "ТС-670.00.00 СБ", "900"}}}}},
        {"second.xls",
         {{"Т",
           kColumns,
           {{"М-без-ГОСТ", "ТС-670.00.00 СБ", "140", ""},
            {"М-поздний", "ТС-671.00.00 СБ", "", "410"},
            {"М-пусто", "ТС-670.00.00 СБ", "200", ""}}}}},
    };
}

class FixedSupportHeight : public ::testing::Test {
protected:
    // The session host is a global pointer to a member of this fixture. It is set once the member
    // exists and cleared in the destructor body, before the member is destroyed.
    FixedSupportHeight() { wl::SetSessionHost(&host); }
    ~FixedSupportHeight() override { wl::SetSessionHost(nullptr); }

    drafttest::RecordingHost host;
    // The option is in metres while heights are in millimetres, so 0.25 comes back as 250.
    const wltest::ScopedOption<double> defaultHeight{L"fixed-support-opt", L"def-fixed-height",
                                                     0.25};
};

TEST_F(FixedSupportHeight, WithoutDocumentsTheDefaultInMillimetres) {
    EXPECT_DOUBLE_EQ(wl::plan::GetFixedSupportHeight(L"М-670"), 250.0);
    // The same books filed under another device name do not count as documents for fixed supports,
    // so the default still applies.
    const cataloguetest::TestCatalogue others(L"Опора", Books());
    host.catalogue = const_cast<CCatalogue*>(&others.catalogue);
    EXPECT_DOUBLE_EQ(wl::plan::GetFixedSupportHeight(L"М-670"), 250.0);
}

TEST_F(FixedSupportHeight, TheFirstDecidingRowOfTheMarkGivesIt) {
    cataloguetest::TestCatalogue books(tracing::FixedSupportInfo::s_DevName, Books());
    host.catalogue = &books.catalogue;
    // The GOST decides which column is read: ТС-671 takes H1, so М-671 is 350 and not 900, while
    // ТС-670 takes H and gives 300 for М-670. М-поздний has only H1 in the first book although
    // ТС-670 needs H, so the second book's ТС-671 row gives 410. The comma in 250,5 is a decimal
    // sign and the spaces around it are ignored. Once there are documents, a mark that no row
    // decides gives 0 and not the default.
    const std::pair<const char*, double> cases[] = {
        {"М-671", 350.0},
        {"М-670", 300.0},
        {"М-666", 120.0},
        {"М-прочий", 0.0},
        {"М-запятая", 250.5},
        // A row without its GOST, or without the column its drawing reads, passes to the next.
        {"М-без-ГОСТ", 140.0},
        {"М-поздний", 410.0},
        {"неизвестная", 0.0},
    };
    for (const auto& [mark, height] : cases)
        EXPECT_DOUBLE_EQ(wl::plan::GetFixedSupportHeight(CString(platform::Utf8ToWide(mark))),
                         height)
            << mark;
}

}  // namespace
