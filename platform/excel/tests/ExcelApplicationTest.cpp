/*
 * Drives the spreadsheet automation object as an outside client would, by member names passed
 * through IDispatch. The fixture creates the object from its ProgID before each test and releases
 * it afterwards. The tests then walk from the application to workbooks, sheets, cells and ranges,
 * and each step takes its IDispatch from the variant that the step before returned. Values are
 * read straight from the variant's fields, and a failed call is expected to arrive as a
 * _com_error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/com/CoCreate.h"
#include "platform/com/ComError.h"
#include "platform/com/Dispatch.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using platform::com::DispatchCall;
using platform::com::DispatchOf;

// A workbook of the workbook reader's own tests.
std::wstring Catalogue() {
    // Each parent_path call drops one trailing component, so three of them turn a/b/c/d into a.
    // The macro's depth and this count must change together.
    const std::filesystem::path platformFolder =
        std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path();
    return platform::Utf8ToWide((platformFolder / "office/tests/data/catalogue.xls").string());
}

// A workbook written by openpyxl with the workbook reader's own script.
std::filesystem::path MadeWorkbook(const std::filesystem::path& folder) {
    const std::filesystem::path platformFolder =
        std::filesystem::path(KEST_TEST_DATA).parent_path().parent_path().parent_path();
    const std::filesystem::path book = folder / "book.xlsx";
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", (platformFolder / "office/tests/data/make_xlsx_template.py").string(),
         book.string()});
    // ASSERT_ macros need a function returning void, so this one records the failure and still
    // returns the path; a test whose workbook was not made goes on and fails again at Open.
    EXPECT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    return book;
}

// In nested calls the inner variant is a temporary that lives until the end of the whole
// expression, so its object is still held while the outer call uses it.
COleVariant Get(IDispatch* object, const wchar_t* member, std::vector<COleVariant> arguments = {}) {
    return DispatchCall(object, DISPATCH_PROPERTYGET, member, std::move(arguments));
}

class ExcelApplicationTest : public ::testing::Test {
protected:
    // The server is ensured before CLSIDFromProgID, which can only find a registered ProgID. A
    // failed ASSERT here leaves SetUp and skips the test body, but TearDown still runs.
    void SetUp() override {
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(platform::excel::kProgId, &clsid), S_OK);
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IDispatch,
                                   reinterpret_cast<void**>(&application)),
                  S_OK);
    }
    void TearDown() override {
        // The pointer is still null when SetUp stopped before creating the object.
        if (application != nullptr) application->Release();
        platform::Interaction::instance().Reset();
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlives
    // the application object.
    kest::testing::ComServerRegistry registry;
    // Owns the one reference that CoCreateInstance returned; the tests borrow it and must not
    // release it.
    IDispatch* application = nullptr;
};

TEST_F(ExcelApplicationTest, AnOpenedWorkbookShowsItsSheetsAndCells) {
    const COleVariant workbooks = Get(application, L"Workbooks");
    const COleVariant book = DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"Open",
                                          {COleVariant(Catalogue().c_str())});
    const COleVariant sheets = Get(DispatchOf(book), L"Sheets");
    EXPECT_EQ(Get(DispatchOf(sheets), L"Count").lVal, 2);
    // Cells is asked of the application, not of a sheet, so this also checks that opening a
    // workbook makes it the one the application shows.
    const COleVariant cells = Get(application, L"Cells");
    const COleVariant first = Get(DispatchOf(cells), L"Item", {COleVariant(1), COleVariant(1)});
    COleVariant text = Get(DispatchOf(first), L"Text");
    EXPECT_EQ(std::wstring(text.bstrVal), L"A5:K5");
    // The collection holds two sheets and counts from 1, so 3 is the first index past its end.
    EXPECT_THROW(Get(DispatchOf(sheets), L"Item", {COleVariant(3)}), _com_error);
    // A sheet of the .xls format has 65536 rows, so row 65537 is the first one outside it.
    EXPECT_THROW(Get(DispatchOf(cells), L"Item", {COleVariant(65537), COleVariant(1)}), _com_error);
    const COleVariant columns = Get(application, L"Columns");
    EXPECT_EQ(Get(DispatchOf(columns), L"Count").lVal, 256);
    const COleVariant caption = Get(application, L"Caption");
    // The caption carries the file name alone, although Open was given the full path.
    EXPECT_EQ(std::wstring(caption.bstrVal), L"Microsoft Excel - catalogue.xls");
}

// Members are named in any letter case, a name differing in more than case names none, and
// arguments come in the order written.
TEST_F(ExcelApplicationTest, MembersAreFoundInAnyCaseAndTakeTheirArgumentsInOrder) {
    const COleVariant workbooks = Get(application, L"wORKBOOKS");
    // The returned workbook is dropped at once; the cells read below rely on the application
    // keeping it open.
    DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"open",
                 {COleVariant(Catalogue().c_str())});
    const COleVariant cells = Get(application, L"CELLS");
    // Row and column differ on purpose: with 3 and 2, arguments passed in reverse would show up in
    // the two checks below.
    const COleVariant cell = Get(DispatchOf(cells), L"iTeM", {COleVariant(3), COleVariant(2)});
    EXPECT_EQ(Get(DispatchOf(cell), L"row").lVal, 3);
    EXPECT_EQ(Get(DispatchOf(cell), L"Column").lVal, 2);
    // A longer name, a shorter one, one whose middle letter is Cyrillic though it looks like Row,
    // and one with an accented letter. None may be folded into Row.
    for (const wchar_t* other : {L"Rows2", L"Ro", L"Rоw", L"Röw"}) {
        try {
            Get(DispatchOf(cell), other);
            // ADD_FAILURE does not leave the function, so the remaining names are still tried.
            ADD_FAILURE() << "a member answered to another name";
        } catch (const _com_error& error) {
            EXPECT_EQ(error.Error(), DISP_E_UNKNOWNNAME);
        }
    }
}

TEST_F(ExcelApplicationTest, AWorkbookIsOpenedByAPathWithBackslashes) {
    std::wstring path = Catalogue();
    // The path /a/b becomes \a\b, which names no such file on a system that separates folders with
    // slashes, so Open has to translate it.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    const COleVariant workbooks = Get(application, L"Workbooks");
    const COleVariant book =
        DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"Open", {COleVariant(path.c_str())});
    EXPECT_EQ(Get(DispatchOf(Get(DispatchOf(book), L"Sheets")), L"Count").lVal, 2);
}

TEST_F(ExcelApplicationTest, TheWindowShowsUntilTheUserClosesIt) {
    DispatchCall(application, DISPATCH_PROPERTYPUT, L"Visible",
                 {COleVariant(static_cast<short>(1), VT_BOOL)});
    // The first read of Visible meets this queued answer. It fits nothing on the window, so a
    // fault is recorded and the window stays; the second read finds no answer queued and reports
    // the window closed.
    platform::Interaction::instance().QueueDialogAnswer({L"Нет такой", {}, L"Excel"});
    // Automation's true is -1 rather than 1, so the check is against zero.
    EXPECT_NE(Get(application, L"Visible").boolVal, 0);
    EXPECT_FALSE(platform::Interaction::instance().TakeAnswerFaults().empty());
    // Nobody answers: the user has closed the window.
    EXPECT_EQ(Get(application, L"Visible").boolVal, 0);
}

TEST_F(ExcelApplicationTest, CommandBarsEndWithAnErrorAndGoWhenDeleted) {
    const COleVariant bars = Get(application, L"CommandBars");
    DispatchCall(DispatchOf(bars), DISPATCH_METHOD, L"Add", {COleVariant(L"Мой")});
    // The new bar is third, which means two bars were there before it. Once it is deleted, index 3
    // must fail again, and that error is how a caller walking the bars finds their end.
    const COleVariant third = Get(DispatchOf(bars), L"Item", {COleVariant(3)});
    EXPECT_EQ(std::wstring(Get(DispatchOf(third), L"Name").bstrVal), L"Мой");
    DispatchCall(DispatchOf(third), DISPATCH_METHOD, L"Delete");
    EXPECT_THROW(Get(DispatchOf(bars), L"Item", {COleVariant(3)}), _com_error);
    EXPECT_THROW(Get(application, L"NoSuchMember"), _com_error);
}

TEST_F(ExcelApplicationTest, ValuesSetOnRangesAreSavedOnlyWhenTheWorkbookIsClosedSaving) {
    const kest::testing::TempFolder folder;
    const std::filesystem::path path = MadeWorkbook(folder.Path());
    // Read once, before the loop, so both passes are compared with the untouched file.
    const std::string original = kest::testing::ReadBytes(path);
    const std::wstring wide = platform::Utf8ToWide(path.string());
    // The pass without saving has to come first. After a saving pass the file differs from the
    // original bytes, and the comparison for false would fail.
    for (const bool save : {false, true}) {
        const COleVariant workbooks = Get(application, L"Workbooks");
        const COleVariant book = DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"Open",
                                              {COleVariant(wide.c_str()), COleVariant(2)});
        const COleVariant sheets = Get(DispatchOf(book), L"Worksheets");
        const COleVariant sheet = Get(DispatchOf(sheets), L"Item", {COleVariant(1)});
        const COleVariant cells = Get(DispatchOf(sheet), L"Cells");
        // The corners are given as B3 and A4, top right and bottom left, so the range has to sort
        // them into A3:B4, which is four cells.
        const COleVariant from = Get(DispatchOf(cells), L"Item", {COleVariant(3), COleVariant(2)});
        const COleVariant to = Get(DispatchOf(cells), L"Item", {COleVariant(4), COleVariant(1)});
        const COleVariant block = Get(DispatchOf(sheet), L"Range", {from, to});
        EXPECT_EQ(Get(DispatchOf(block), L"Count").lVal, 4);
        // One value put on a range fills each of its cells; B4, read next, is not one of the
        // corners that were passed.
        DispatchCall(DispatchOf(block), DISPATCH_PROPERTYPUT, L"Value2", {COleVariant(L"x")});
        const COleVariant corner =
            Get(DispatchOf(cells), L"Item", {COleVariant(4), COleVariant(2)});
        EXPECT_EQ(std::wstring(Get(DispatchOf(corner), L"Value2").bstrVal), L"x");
        const COleVariant interior = Get(DispatchOf(corner), L"Interior");
        EXPECT_EQ(Get(DispatchOf(interior), L"ColorIndex").lVal, -4142);
        const COleVariant grid = Get(DispatchOf(cells), L"Item", {COleVariant(6), COleVariant(3)});
        EXPECT_EQ(Get(DispatchOf(Get(DispatchOf(grid), L"Interior")), L"ColorIndex").lVal, 3);
        DispatchCall(DispatchOf(book), DISPATCH_METHOD, L"Close",
                     {COleVariant(static_cast<short>(save), VT_BOOL)});
        // The bytes must be equal after closing with false and different after closing with true.
        EXPECT_EQ(kest::testing::ReadBytes(path) == original, !save);
    }
    const COleVariant workbooks = Get(application, L"Workbooks");
    const COleVariant book =
        DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"Open", {COleVariant(wide.c_str())});
    const COleVariant cells = Get(application, L"Cells");
    // A3 is the other cell that was not named as a corner, now read back from the saved file.
    const COleVariant cell = Get(DispatchOf(cells), L"Item", {COleVariant(3), COleVariant(1)});
    EXPECT_EQ(std::wstring(Get(DispatchOf(cell), L"Text").bstrVal), L"x");
}

TEST_F(ExcelApplicationTest, AFailedCallIsDescribedByTheProgram) {
    const COleVariant workbooks = Get(application, L"Workbooks");
    try {
        DispatchCall(DispatchOf(workbooks), DISPATCH_METHOD, L"Open", {COleVariant(L"/нет.xlsx")});
        // FAIL returns from the test, so the second half runs only if this call threw.
        FAIL() << "a missing workbook opened";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_FAIL);
        EXPECT_EQ(error.Description(), CString(L"Open failed"));
        EXPECT_EQ(error.Source(), CString(L"Microsoft Excel"));
    }
    try {
        Get(application, L"NoSuchMember");
        FAIL() << "an unknown member answered";
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), DISP_E_UNKNOWNNAME);
        // An unknown name is refused at lookup, before the program runs anything, so there is no
        // description to carry, unlike the failed Open above.
        EXPECT_EQ(error.Description(), CString());
    }
}

}  // namespace
