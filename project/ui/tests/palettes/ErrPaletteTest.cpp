/*
 * Checks the error palette from two sides: the list with its description pane, and the display of
 * a record in its drawing. Records go in through AddError and come back as rows whose item data is
 * the record's index, which keeps the link when a column is sorted. Showing a record activates the
 * drawing it names, highlights its objects, zooms to them and marks a very small box with a cross.
 * Those effects land in the session, not in the palette, so the tests read them from the document
 * manager, the current view and the drawn vectors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/HighlightColor.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/ViewTables.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/GrDraw.h"
#include "platform/gs/HighlightColor.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/controls/SimpleBrowser.h"
#include "project/ui/errors/ErrPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"

namespace {

using kest::project::CErrPalette;
using kest::project::errors;

class ErrorPalette : public testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // palette without checking it for null.
        ASSERT_TRUE(set.AddErrorPalette(L"Проверки"));
        palette = set.GetErrorPallet();
        ASSERT_NE(palette, nullptr);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the drawings are closed while their
        // folder still exists.
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    // The casts here and in the next method are not checked at run time: 1 must stay the id of the
    // list and 2 that of the browser pane.
    CListCtrl& list() { return *static_cast<CListCtrl*>(palette->GetDlgItem(1)); }
    SimpleBrowser& pane() { return *static_cast<SimpleBrowser*>(palette->GetDlgItem(2)); }

    void sortBy(int column) {
        // Stands in for a click on a column header: the palette gets the notification that the
        // list would send to its parent, with the list's id both in the header and in wParam.
        NMLISTVIEW notice{};
        notice.hdr.hwndFrom = list().GetSafeHwnd();
        notice.hdr.idFrom = 1;
        notice.hdr.code = LVN_COLUMNCLICK;
        notice.iSubItem = column;
        palette->SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&notice));
    }

    // A drawing saved in the folder and open in the session, with a line from `from` to `to`.
    AcDbHandle openDrawing(const std::string& name, AcGePoint3d from, AcGePoint3d to, CString& path,
                           AcApDocument** opened = nullptr) {
        auto database = std::make_unique<AcDbDatabase>();
        AcDbObjectId id;
        {
            // The block record is held for writing only inside this block; the pointer closes it
            // at the brace, before the database is saved and handed over.
            AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(),
                                                          AcDb::kForWrite);
            EXPECT_EQ(platform::db::AppendNewEntity(*space, new AcDbLine(from, to), id), Acad::eOk);
        }
        path = platform::Utf8ToWide((folder.Path() / name).string()).c_str();
        EXPECT_EQ(database->saveAs(path), Acad::eOk);
        AcApDocument* document =
            acDocManager->addDocument(std::move(database), static_cast<const wchar_t*>(path));
        if (opened != nullptr) *opened = document;
        // The database now belongs to the document, but the id still leads to the line. The handle
        // is returned because records name their objects by handle.
        return id.handle();
    }

    Mishap::CStandardErrorHandler handler;
    kest::project::CProjPaletteSet set{handler, 0};
    CErrPalette* palette = nullptr;
    kest::testing::TempFolder folder;
};

TEST_F(ErrorPalette, TheListTakesItsColoursAndItsGridLinesFromTheTheme) {
    const CAdUiTheme* theme = palette->GetTheme();
    ASSERT_NE(theme, nullptr);
    // The expected colours are read from the palette's own theme, so the test does not depend on
    // their actual values.
    EXPECT_EQ(list().GetBkColor(), theme->GetColor(42));
    EXPECT_EQ(list().GetTextBkColor(), theme->GetColor(42));
    EXPECT_EQ(list().GetTextColor(), theme->GetColor(47));
    EXPECT_EQ(list().GetOutlineColor(), theme->GetColor(65));
}

TEST_F(ErrorPalette, RowsShowTextTitleAndKindAndOnlyErrorsCount) {
    EXPECT_FALSE(palette->IsErrors());
    EXPECT_EQ(palette->CalcErrors(), 0);
    palette->Show();
    palette->AddError(errors(errors::Warning, L"Предупреждение", L"описание 1"));
    palette->AddError(errors(errors::Error, L"Ошибка", L"описание 2"));
    palette->AddError(errors(errors::Warning, L"Ещё", L"описание 3"));
    EXPECT_TRUE(palette->IsErrors());
    // Two warnings and one error give 1, while IsErrors already holds.
    EXPECT_EQ(palette->CalcErrors(), 1);
    ASSERT_EQ(list().GetItemCount(), 3);
    // The columns run opposite to the constructor's arguments: the description is in column 0 and
    // the title in column 1.
    EXPECT_EQ(list().GetItemText(1, 0), CString(L"описание 2"));
    EXPECT_EQ(list().GetItemText(1, 1), CString(L"Ошибка"));
    EXPECT_EQ(list().GetItemData(2), 2u);
    EXPECT_EQ(list().GetHeaderCtrl()->GetItemCount(), 2);
    palette->Erase();
    EXPECT_FALSE(palette->IsErrors());
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(ErrorPalette, TheSelectedDescriptionIsShownEscaped) {
    palette->AddError(errors(errors::Error, L"Текст", L"a < b & \"c\" <b>не жирный</b>"));
    palette->Show();
    // The test selects nothing itself; the first row is already selected once the palette is
    // shown.
    EXPECT_EQ(list().GetItemState(0, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(pane().Document(),
              CString(L"<html><body>a &lt; b &amp; &quot;c&quot; &lt;b&gt;не жирный&lt;/b&gt;"
                      L"</body></html>"));
    palette->Erase();
    EXPECT_TRUE(pane().Document().IsEmpty());
}

TEST_F(ErrorPalette, TheNumberColumnSortsWithoutOverflow) {
    for (const wchar_t* text : {L"2000000000", L"-2000000000", L"5"})
        palette->AddError(errors(errors::Error, L"t", text));
    // The difference of the two large values is 4000000000, beyond a 32-bit int, where it would
    // wrap to -294967296 and turn the order round. Sorting as text would fail too, as it puts "5"
    // last.
    sortBy(0);
    EXPECT_EQ(list().GetItemText(0, 0), CString(L"-2000000000"));
    EXPECT_EQ(list().GetItemText(1, 0), CString(L"5"));
    EXPECT_EQ(list().GetItemText(2, 0), CString(L"2000000000"));
    // The rows keep pointing at their records.
    EXPECT_EQ(list().GetItemData(0), 1u);
}

TEST_F(ErrorPalette, TheTitleColumnSortsIgnoringCase) {
    for (const wchar_t* title : {L"b", L"A", L"c"})
        palette->AddError(errors(errors::Error, title, L""));
    sortBy(1);
    EXPECT_EQ(list().GetItemText(0, 1), CString(L"A"));
    EXPECT_EQ(list().GetItemText(2, 1), CString(L"c"));
}

TEST_F(ErrorPalette, ShowingARecordMakesItsDrawingCurrentHighlightsAndZooms) {
    CString first, second;
    AcApDocument* firstDocument = nullptr;
    openDrawing("first.dxf", {0, 0, 0}, {500, 0, 0}, first, &firstDocument);
    const AcDbHandle line = openDrawing("second.dxf", {100, 100, 0}, {110, 100, 0}, second);
    // Opening the second drawing may have made it current, so the first is activated again;
    // otherwise the switch made by ShowRecord would not be seen.
    ASSERT_EQ(acDocManager->activateDocument(firstDocument), Acad::eOk);
    ASSERT_EQ(CString(acDocManager->curDocument()->fileName()), first);
    // A known colour to compare with afterwards: the line ends up highlighted in 190, yet the
    // session's own highlight colour must read 7 again.
    acgsSetHighlightColor(7);
    platform::ed::regenerateView();

    errors record(errors::Error, L"t", L"d");
    record.file = second;
    record.objects = {line};
    CErrPalette::ShowRecord(record);

    AcApDocument* current = acDocManager->curDocument();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(CString(current->fileName()), second);
    EXPECT_EQ(acgsGetHighlightColor(), 7);
    AcDbObjectId id;
    // The handle is looked up in the drawing that is current now, which ties the checks below to
    // the second file.
    ASSERT_EQ(current->database()->getAcDbObjectId(id, false, line), Acad::eOk);
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    ASSERT_EQ(entity.openStatus(), Acad::eOk);
    EXPECT_TRUE(entity->isHighlighted());
    EXPECT_EQ(platform::db::HighlightedColor(id), 190);
    AcDbViewTableRecord view;
    ASSERT_EQ(acedGetCurrentView(view), Acad::eOk);
    EXPECT_NEAR(view.height(), 70.0, 1e-9);
    // The middle of the line from 100 to 110. The first drawing's line would have put the centre
    // at 250.
    EXPECT_NEAR(view.centerPoint().x, 105.0, 1e-9);
    // Ten units long: no cross in colour 1.
    for (const auto& vector : platform::ed::drawnVectors()) EXPECT_NE(vector.color, 1);
}

TEST_F(ErrorPalette, APointLikeBoxGetsTheCrossAndARecordWithoutFileDoesNothing) {
    CString path;
    openDrawing("point.dxf", {5, 5, 0}, {5.5, 5, 0}, path);
    platform::ed::regenerateView();
    errors record(errors::Warning, L"t", L"d");
    // The record has neither a file nor objects nor a box yet, so nothing may be drawn.
    CErrPalette::ShowRecord(record);
    EXPECT_TRUE(platform::ed::drawnVectors().empty());

    record.file = path;
    // Half a unit wide, and given as a box rather than through objects.
    record.extents = AcDbExtents(AcGePoint3d(5, 5, 0), AcGePoint3d(5.5, 5, 0));
    CErrPalette::ShowRecord(record);
    bool crossed = false;
    for (const auto& vector : platform::ed::drawnVectors()) crossed = crossed || vector.color == 1;
    EXPECT_TRUE(crossed);

    // Regenerating drops the cross drawn above, which would otherwise still be found by the last
    // check.
    platform::ed::regenerateView();
    // A default AcDbExtents encloses nothing, so the record names a file but no place in it.
    record.extents = AcDbExtents();
    CErrPalette::ShowRecord(record);
    EXPECT_TRUE(platform::ed::drawnVectors().empty());
}

}  // namespace

namespace {

TEST_F(ErrorPalette, ADoubleClickOnARowShowsThatRowsRecord) {
    CString first, second;
    AcApDocument* firstDocument = nullptr;
    openDrawing("first.dxf", {0, 0, 0}, {1, 0, 0}, first, &firstDocument);
    openDrawing("second.dxf", {0, 0, 0}, {1, 0, 0}, second);
    ASSERT_EQ(acDocManager->activateDocument(firstDocument), Acad::eOk);
    palette->AddError(errors(errors::Error, L"без файла", L"1"));
    errors located(errors::Error, L"с файлом", L"2");
    located.file = second;
    palette->AddError(located);
    // Two pixels into the second row: past the header and one full row.
    const int rowTwo = platform::ui::kListHeaderHeight + platform::ui::kListRowHeight + 2;
    // The row without a file has to be clicked first, since an unwanted switch shows only while
    // the first drawing is still current.
    list().SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, platform::ui::kListHeaderHeight + 2));
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()), first);
    list().SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, rowTwo));
    EXPECT_EQ(CString(acDocManager->curDocument()->fileName()), second);
}

}  // namespace
