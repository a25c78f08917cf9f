/*
 * Writes the rows of a devices holder into a copy of a template workbook and reads the cells back.
 * The holder maps net keys to records, and each record's supplier and work mark decide in which
 * part it lands, if at all. The fixture prepares the Excel server and the template first, the test
 * then fills the holder, and Output runs the export. Questions and errors are read from the shared
 * Interaction object, and other notices from the command line text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SpecOutput.h"
#include "bom/tests/specification/WorkbookFiles.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ed/CommandLine.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"

namespace {

// Name and comment are derived from the position, so a cell such as "Изделие 4" tells which record
// it came from. A record with work set to false is not written.
spec::CRecord Record(const CString& pos, const CString& net, spec::CRecord::Supplier supplier,
                     bool work = true) {
    spec::CRecord record;
    record.SetPos(pos);
    record.SetName(L"Изделие " + pos);
    record.SetNet(net);
    record.SetNetDescription(L"Подающая");
    record.SetUnit(L"шт.");
    record.SetComment(L"прим. " + pos);
    record.SetSupplier(supplier);
    record.SetWork(work);
    return record;
}

constexpr auto kContractor = spec::CRecord::SupplierContractor;
constexpr auto kCustomer = spec::CRecord::SupplierCustomer;

class SpecOutputTest : public ::testing::Test {
protected:
    // The template has to exist before a test calls Output, which starts by copying it.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ed::clearCommandLine();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        spec_testing::MakeWorkbookTemplate(templateBook);
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    bool Output() {
        // A new exporter is made for each call and gets the holder by pointer, so a test can fill
        // the holder first and export it more than once.
        spec::COutToXlsFile output(&holder, platform::Utf8ToWide(templateBook.string()),
                                   platform::Utf8ToWide(outputBook.string()));
        return output.Output();
    }

    // Members are built before SetUp runs, so the registry is in place when the Excel server is
    // requested. Declared first, it is also destroyed last.
    kest::testing::ComServerRegistry registry;
    kest::testing::TempFolder folder;
    std::filesystem::path templateBook = folder.Path() / "Шаблон.xlsx";
    std::filesystem::path outputBook = folder.Path() / "Спецификация.xlsx";
    spec::CSpecDevicesHolder holder;
};

// Row 2 holds the contractor heading. Net Т1 takes rows 3 to 5 and Т2 rows 6 to 9, although the
// key of Т2 sorts first. Row 10 stays empty, and the customer part starts at row 11. Т2 has
// records of both suppliers, so its heading appears in both parts.
TEST_F(SpecOutputTest, ContractorGroupsComeFirstAndTheCustomerPartAfterAnEmptyRow) {
    auto& nets = holder.GetDevices4M();
    // Keys and heading texts disagree on the order: headings decide.
    nets[L"(А)"] = {Record(L"1", L"Т2", kContractor), Record(L"2", L"Т2", kContractor),
                    Record(L"3", L"Т2", kContractor), Record(L"9", L"Т2", kCustomer)};
    // Record 6 is not marked for work, so net Т1 ends at row 5 and the next heading follows
    // directly in row 6.
    nets[L"(Б)"] = {Record(L"4", L"Т1", kContractor), Record(L"5", L"Т1", kContractor),
                    Record(L"6", L"Т1", kContractor, false)};
    nets[L"(В)"] = {Record(L"7", L"Т3", kCustomer)};
    ASSERT_TRUE(Output());
    auto cells = spec_testing::SheetValues(outputBook);
    EXPECT_EQ(cells["A2"], "Поставляется подрядчиком");
    EXPECT_EQ(cells["A3"], "Подающая(Т1)");
    EXPECT_EQ(cells["A4"], "4");
    EXPECT_EQ(cells["B4"], "Изделие 4");
    EXPECT_EQ(cells["F4"], "шт.");
    EXPECT_EQ(cells["I4"], "прим. 4");
    EXPECT_EQ(cells["A5"], "5");
    EXPECT_EQ(cells["A6"], "Подающая(Т2)");
    EXPECT_EQ(cells["A7"], "1");
    EXPECT_EQ(cells["A9"], "3");
    // The row must have no cells at all, and count shows that without inserting entries as
    // operator[] would.
    for (const char* column : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
        EXPECT_EQ(cells.count(std::string(column) + "10"), 0u) << column;
    EXPECT_EQ(cells["A11"], "Поставляется заказчиком");
    EXPECT_EQ(cells["A12"], "Подающая(Т2)");
    EXPECT_EQ(cells["A13"], "9");
    EXPECT_EQ(cells["A14"], "Подающая(Т3)");
    EXPECT_EQ(cells["A15"], "7");
    EXPECT_EQ(cells.count("A16"), 0u);
    // The trailing space ends the range, so "A2:I2 " cannot match a longer one such as "A2:I20".
    EXPECT_NE(cells["merge"].find("A2:I2 "), std::string::npos) << cells["merge"];
    EXPECT_NE(cells["merge"].find("A11:I11 "), std::string::npos) << cells["merge"];
    EXPECT_NE(cells["merge"].find("A3:I3 "), std::string::npos) << cells["merge"];
    EXPECT_TRUE(spec_testing::ShownTexts().empty());
}

// The only record is unmarked, so its net gets no heading either: row 2 is one part heading, row 3
// is empty and row 4 is the other heading.
TEST_F(SpecOutputTest, WithNothingMarkedOnlyThePartHeadingsAreWritten) {
    holder.GetDevices4M()[L"(А)"] = {Record(L"1", L"Т1", kContractor, false)};
    ASSERT_TRUE(Output());
    auto cells = spec_testing::SheetValues(outputBook);
    EXPECT_EQ(cells["A2"], "Поставляется подрядчиком");
    EXPECT_EQ(cells["A4"], "Поставляется заказчиком");
    EXPECT_EQ(cells.count("A5"), 0u);
    EXPECT_TRUE(spec_testing::ShownTexts().empty());
}

TEST_F(SpecOutputTest, AnExistingOutputIsReplacedOnlyWhenTheUserAgrees) {
    holder.GetDevices4M()[L"(А)"] = {Record(L"1", L"Т1", kCustomer)};
    std::ofstream(outputBook) << "прежний";
    platform::Interaction::instance().QueueMessageBoxAnswer(IDNO);
    EXPECT_FALSE(Output());
    // A refusal is reported as an interruption by the user, and the old file keeps its bytes.
    EXPECT_EQ(platform::ed::commandLineText(), L"\nКоманда прервана пользователем.");
    EXPECT_EQ(kest::testing::ReadBytes(outputBook), "прежний");
    ASSERT_EQ(spec_testing::ShownTexts().size(), 1u);
    EXPECT_EQ(spec_testing::ShownTexts()[0], L"Файл " + platform::Utf8ToWide(outputBook.string()) +
                                                 L" уже существует.\nЗаменить?");

    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    EXPECT_TRUE(Output());
    // No contractor rows: the customer heading right below the contractor's.
    auto cells = spec_testing::SheetValues(outputBook);
    // Row 3 separates the parts even when the first has no records. The net heading then takes row
    // 5 and the record row 6.
    EXPECT_EQ(cells["A4"], "Поставляется заказчиком");
    EXPECT_EQ(cells["A6"], "1");
}

// The holder has a row and no output file exists, so the missing template is the only reason to
// fail and there is nothing to ask about replacing.
TEST_F(SpecOutputTest, AFailedCopyIsToldAsTheSystemsErrorWithoutAQuestion) {
    holder.GetDevices4M()[L"(А)"] = {Record(L"1", L"Т1", kCustomer)};
    std::filesystem::remove(templateBook);
    EXPECT_FALSE(Output());
    ASSERT_EQ(spec_testing::ShownTexts().size(), 1u);
    EXPECT_EQ(spec_testing::ShownTexts()[0].find(L"уже существует"), std::wstring::npos);
    EXPECT_FALSE(spec_testing::ShownTexts()[0].empty());
    EXPECT_FALSE(std::filesystem::exists(outputBook));
}

// The copy is made even though there is nothing to write, so a false result does not mean that no
// output file exists.
TEST_F(SpecOutputTest, AnEmptyHolderLeavesThePlainCopyAndSaysSo) {
    EXPECT_FALSE(Output());
    EXPECT_EQ(platform::ed::commandLineText(), L"\nНе задано изделий для вывода в Exel!");
    EXPECT_EQ(kest::testing::ReadBytes(outputBook), kest::testing::ReadBytes(templateBook));
}

TEST_F(SpecOutputTest, AReadOnlyTemplateGivesAWritableOutput) {
    holder.GetDevices4M()[L"(А)"] = {Record(L"1", L"Т1", kContractor)};
    // Only the owner's write permission is removed, and the other permissions stay as they were.
    std::filesystem::permissions(templateBook, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ASSERT_TRUE(Output());
    // A file copy can take over the read-only state of its source, which would keep the rows from
    // being written into it.
    EXPECT_NE(
        std::filesystem::status(outputBook).permissions() & std::filesystem::perms::owner_write,
        std::filesystem::perms::none);
    EXPECT_EQ(spec_testing::SheetValues(outputBook)["A4"], "1");
}

}  // namespace
