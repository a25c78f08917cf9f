/*
 * Runs CCatalog against an Excel automation server and plays the user through queued dialog
 * answers. GetData reads whole sheets into tables, while DoModal lets the user pick rows, which
 * GetUserChoice then returns. The answers must be queued before DoModal, which uses them up in
 * order. The last test calls the COM methods of CButtonHandler directly and needs no server.
 */
#include <gtest/gtest.h>

#include "bom/catalogue/ButtonHandler.h"
#include "bom/catalogue/Catalog.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"

namespace {

using Choice = std::map<CString, CString>;
using platform::DialogAnswer;

CString Workbook(const char* name) {
    return CString(platform::Utf8ToWide(std::string(KEST_TEST_DATA) + "/workbooks/" + name));
}

std::vector<std::wstring> ShownTexts() {
    std::vector<std::wstring> texts;
    for (const auto& shown : platform::Interaction::instance().ShownMessages())
        texts.push_back(shown.text);
    return texts;
}

class ExcelReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    // Built with the fixture, so it is there before SetUp asks for the server and goes only after
    // TearDown.
    kest::testing::ComServerRegistry registry;
};

TEST_F(ExcelReaderTest, TheProgramReadsRowsWhileAnyCellIsFilledAndTrimsThem) {
    CCatalog catalog(Workbook("valves.xls"), false, 0.0, false, true);
    std::vector<spec::StrTablePair> tables;
    ASSERT_TRUE(catalog.GetData(tables));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, CString(L"Задвижки"));
    // Row 8 has no mark but other cells: the program goes on where the file parser stops.
    ASSERT_EQ(tables[0].rows.size(), 3u);
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> first = {
        {L"Марка", L"30с41нж"}, {L"Dn", L"10"}, {L"Длина", L"2.5"}, {L"Масса", L"7"}};
    ASSERT_EQ(tables[0].rows[0].size(), first.size());
    for (std::size_t cell = 0; cell < first.size(); ++cell) {
        EXPECT_EQ(tables[0].rows[0][cell].key, CString(first[cell].first));
        EXPECT_EQ(tables[0].rows[0][cell].value, CString(first[cell].second));
    }
    // Stored as "Кран  " with two trailing spaces, which are trimmed on this way of reading.
    EXPECT_EQ(tables[0].rows[1][0].value, CString(L"Кран"));
    EXPECT_EQ(tables[0].rows[2][0].value, CString(L""));
    EXPECT_EQ(tables[1].name, CString(L"Отводы"));
    // A sheet without data rows still gives a table with its name.
    EXPECT_TRUE(tables[1].rows.empty());
}

TEST_F(ExcelReaderTest, AWorkbookTheProgramCannotOpenIsAnAutomationError) {
    // The file exists but is a Python script, so the failure comes from opening it and not from a
    // missing path.
    CCatalog catalog(Workbook("make_workbooks.py"), false, 0.0, false, true);
    std::vector<spec::StrTablePair> tables;
    EXPECT_FALSE(catalog.GetData(tables));
    const auto shown = ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(L"SYS:>Аварийное завершение при попытке чтения с файла"),
              std::wstring::npos);
}

// Does not use the fixture, so no server is asked for. GetData fails without a message, and the
// error text appears only once a choice is requested.
TEST(ExcelReaderWithoutProgramTest, NothingIsReadAndTheChoiceSaysSo) {
    const kest::testing::ComServerRegistry registry;
    platform::Interaction::instance().Reset();
    CCatalog catalog(Workbook("valves.xls"), false, 0.0, false, true);
    std::vector<spec::StrTablePair> tables;
    EXPECT_FALSE(catalog.GetData(tables));
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_FALSE(catalog.DoModal(true));
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::wstring>{L"Критическая ошибка при работе с MS Excel!"}));
    platform::Interaction::instance().Reset();
}

// The message flag is separate from chosen, because a choice can come back empty without a
// message.
struct ChoiceCase {
    const char* what;
    DialogAnswer::Controls move;
    bool severalRows;
    bool chosen;
    Choice choice;
    bool message;
};

// Builds the expected choice for one row of eleven columns: Eleven(9) maps H1 to r9c1 and so on up
// to H11 and r9c11.
Choice Eleven(int row) {
    Choice choice;
    for (int column = 1; column <= 11; ++column)
        choice[CString(L"H") + CString(std::to_wstring(column))] =
            CString(L"r") + CString(std::to_wstring(row)) + L"c" + CString(std::to_wstring(column));
    return choice;
}

TEST_F(ExcelReaderTest, TheButtonTakesTheRowUnderTheCursor) {
    // With several rows picked, the values of a column are joined, each followed by a space: H1
    // becomes "r9c1 r10c1 r11c1 ", with the space at the end.
    Choice several;
    for (int column = 1; column <= 11; ++column) {
        CString value;
        for (int row = 9; row <= 11; ++row)
            value += L"r" + CString(std::to_wstring(row)) + L"c" +
                     CString(std::to_wstring(column)) + L" ";
        several[L"H" + CString(std::to_wstring(column))] = value;
    }
    // A row is refused when too many of its cells are empty: four of six is too many, three of six
    // passes. The empty cells of an accepted row stay in the choice with empty values.
    const ChoiceCase cases[] = {
        {"row 9 of A5:K5", {{L"row", L"9"}}, false, true, Eleven(9), false},
        {"above the header", {{L"row", L"3"}}, false, false, {}, true},
        {"4 of 6 empty", {{L"sheet", L"2"}, {L"row", L"6"}}, false, false, {}, true},
        {"3 of 6 empty",
         {{L"sheet", L"2"}, {L"row", L"7"}},
         false,
         true,
         {{L"S1", L"b0"}, {L"S2", L"b1"}, {L"S3", L"b2"}, {L"S4", L""}, {L"S5", L""}, {L"S6", L""}},
         false},
        {"rows 9 to 11", {{L"row", L"9"}, {L"rows", L"3"}}, true, true, several, false},
        // One letter after the colon: B3:AC3 names no column; an empty choice still quits.
        {"B3:AC3", {{L"sheet", L"3"}, {L"row", L"5"}}, false, false, {}, false},
    };
    for (const ChoiceCase& sample : cases) {
        // Drops the messages and unused answers of the previous case, which would otherwise upset
        // the count below.
        platform::Interaction::instance().Reset();
        platform::Interaction::instance().QueueDialogAnswer(
            {L"Выбор изделия", sample.move, L"Excel"});
        CCatalog catalog(Workbook("choice.xls"), false, 0.0, sample.severalRows, true);
        EXPECT_EQ(catalog.DoModal(true), sample.chosen) << sample.what;
        EXPECT_EQ(catalog.GetUserChoice(), sample.choice) << sample.what;
        // The vector form holds as many entries as the map.
        EXPECT_EQ(catalog.GetUserChoiceVec().size(), sample.choice.size()) << sample.what;
        const auto shown = platform::Interaction::instance().ShownMessages();
        ASSERT_EQ(shown.size(), sample.message ? 1u : 0u) << sample.what;
        if (sample.message) {
            EXPECT_EQ(shown[0].text, L"Не удалось определить параметры выбранного изделия!");
            EXPECT_EQ(shown[0].caption, L"Выбор изделия");
        }
    }
}

TEST_F(ExcelReaderTest, AfterARefusedChoiceTheUserMayPickAgain) {
    // Three answers are used in turn: a click in row 3 above the header, OK in the message box
    // this raises, and a click in row 12. The window stays open after the refusal, so one DoModal
    // covers them all.
    platform::Interaction::instance().QueueDialogAnswer(
        {L"Выбор изделия", {{L"row", L"3"}}, L"Excel"});
    // The message box of the refused choice, named by its caption.
    platform::Interaction::instance().QueueDialogAnswer({L"OK", {}, L"Выбор изделия"});
    platform::Interaction::instance().QueueDialogAnswer(
        {L"Выбор изделия", {{L"row", L"12"}}, L"Excel"});
    CCatalog catalog(Workbook("choice.xls"), false, 0.0, false, true);
    EXPECT_TRUE(catalog.DoModal(true));
    EXPECT_EQ(catalog.GetUserChoice(), Eleven(12));
}

TEST_F(ExcelReaderTest, WithoutTheToolBarClosingTheWindowEndsTheChoice) {
    platform::Interaction::instance().QueueDialogAnswer({L"Close", {}, L"Excel"});
    CCatalog catalog(Workbook("choice.xls"), false, 0.0, false, true);
    // Called with false, DoModal returns true although nothing was chosen. With true, an empty
    // choice makes it return false.
    EXPECT_TRUE(catalog.DoModal(false));
    EXPECT_TRUE(catalog.GetUserChoice().empty());
    // No bar of the catalogue's name: the walk ends quietly.
    catalog.RemoveToolbar();
}

TEST(ButtonHandlerTest, ItAnswersOnlyTheClickOfTheButtonEvents) {
    // Lives by its reference count and is never deleted here. The successful QueryInterface adds a
    // reference, which the Release after it gives back, so the final Release must return 0.
    auto* handler = new CButtonHandler(nullptr, false, false);
    handler->AddRef();
    void* object = nullptr;
    EXPECT_EQ(handler->QueryInterface(platform::excel::IID_CommandBarButtonEvents, &object), S_OK);
    handler->Release();
    EXPECT_EQ(handler->QueryInterface(__uuidof(IConnectionPoint), &object), E_NOINTERFACE);
    // The pointer still held the result of the first query, so null shows that a refused query
    // clears it.
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(handler->QueryInterface(IID_IDispatch, nullptr), E_POINTER);

    DISPID id = 0;
    // Names are matched by case: "Click" has the id 1, "click" is unknown. Only one name may be
    // asked for at a time, and the interface id must be IID_NULL.
    const wchar_t* names[] = {L"Click", L"click"};
    auto** asked = const_cast<LPOLESTR*>(names);
    EXPECT_EQ(handler->GetIDsOfNames(IID_NULL, asked, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(handler->GetIDsOfNames(IID_NULL, asked + 1, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(handler->GetIDsOfNames(IID_IDispatch, asked, 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
    EXPECT_EQ(handler->GetIDsOfNames(IID_NULL, asked, 2, 0, &id), E_INVALIDARG);
    EXPECT_EQ(handler->GetIDsOfNames(IID_NULL, nullptr, 1, 0, &id), E_POINTER);

    VARIANT arguments[1];
    VariantInit(&arguments[0]);
    // One argument is the wrong number for the click. With id 2 the same call reports an unknown
    // member instead, so the id is checked before the count.
    DISPPARAMS one{arguments, nullptr, 1, 0};
    EXPECT_EQ(handler->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(handler->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &one, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(handler->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr),
              E_POINTER);
    // Starts at 1 so that the 0 below proves the method wrote it.
    UINT count = 1;
    EXPECT_EQ(handler->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(handler->Release(), 0u);
}

}  // namespace
