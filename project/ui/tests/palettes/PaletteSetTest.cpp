#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/system/Guid.h"
#include "platform/ui/controls/ListCtrl.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/errors/ErrPalette.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "project/ui/palettes/ProjectSettings.h"

namespace {

using kest::project::CProjPaletteSet;

class PaletteSet : public testing::Test {
protected:
    void SetUp() override { platform::Interaction::instance().Reset(); }

    // An error list with code 7 an error and code 8 a warning.
    void describe(CProjPaletteSet& set) {
        kest::project::ErrorItem error, warning;
        error.code = 7;
        error.title = L"Разрыв";
        error.desc = L"Описание разрыва";
        warning.code = 8;
        warning.type = 1;
        set.GetErrorList()->items = {error, warning};
    }

    Mishap::CStandardErrorHandler handler;
};

TEST_F(PaletteSet, NamesAreExactAndTheErrorPaletteIsNotAmongThem) {
    CProjPaletteSet set(handler, 0);
    ASSERT_NE(set.GetToolID(), nullptr);
    EXPECT_TRUE(IsEqualGUID(*set.GetToolID(), kest::project::ui::PaletteSetToolId));
    ASSERT_TRUE(set.AddErrorPalette(L"Проверки"));
    auto* checks = new CAdUiPalette;
    auto* navigator = new CAdUiPalette;
    EXPECT_TRUE(set.AddPalette(L"Проверки", checks));
    EXPECT_TRUE(set.AddPalette(L"Навигатор", navigator));
    EXPECT_FALSE(set.AddPalette(L"Навигатор", new CAdUiPalette));
    EXPECT_FALSE(set.AddPalette(L"", new CAdUiPalette));
    EXPECT_FALSE(set.AddPalette(L"Пусто", nullptr));
    EXPECT_EQ(set.GetPalette(L"Проверки"), checks);
    EXPECT_EQ(set.GetPalette(L"навигатор"), nullptr);
    EXPECT_EQ(navigator->GetName(), CString(L"Навигатор"));
    kest::project::CErrPalette* errors = set.GetErrorPallet();
    EXPECT_TRUE(set.AddErrorPalette(L"Другое"));
    EXPECT_EQ(set.GetErrorPallet(), errors);
    EXPECT_EQ(set.GetPaletteCount(), 3);
    EXPECT_TRUE(set.ActivatePalette(L"Навигатор"));
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 2);
    EXPECT_TRUE(set.IsPaletteVisible());
    EXPECT_FALSE(set.ActivatePalette(L"Нет такой"));
}

TEST_F(PaletteSet, ErrorsByCodeAddRowsAndActivateTheErrorTabWithoutShowingTheSet) {
    CProjPaletteSet set(handler, 0);
    EXPECT_EQ(set.GetErrorList(), nullptr);
    set.RegisterError(7);
    EXPECT_EQ(set.CalcErrors(), 0);
    ASSERT_TRUE(set.AddErrorPalette(L"Проверки"));
    auto* other = new CAdUiPalette;
    ASSERT_TRUE(set.AddPalette(L"Команды", other));
    set.SetActivePalette(other);
    describe(set);

    set.RegisterError(5, L"нет такого кода");
    EXPECT_FALSE(set.GetErrorPallet()->IsErrors());
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 1);

    set.RegisterError(7, L"свой текст", AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    set.RegisterError(8);
    set.RegisterError(8, L"ещё");
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 0);
    EXPECT_FALSE(set.IsPaletteVisible());
    EXPECT_EQ((set.GetStyle() & WS_VISIBLE), 0u);
    EXPECT_EQ(set.CalcErrors(), 1);
    CListCtrl* list = static_cast<CListCtrl*>(set.GetErrorPallet()->GetDlgItem(1));
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), CString(L"свой текст"));
    EXPECT_EQ(list->GetItemText(0, 1), CString(L"Разрыв"));
    set.ClearErrors();
    EXPECT_EQ(set.CalcErrors(), 0);
    EXPECT_FALSE(set.GetErrorPallet()->IsErrors());
}

TEST_F(PaletteSet, VisibilityFollowsShowClosingAndTheLastDocument) {
    for (const int visible : {0, 2}) {
        CProjPaletteSet set(handler, visible);
        EXPECT_FALSE(set.IsPaletteVisible());
        set.lastDocumentDestroyed();
        set.firstDocumentCreated();
        EXPECT_FALSE(set.IsPaletteVisible());
        EXPECT_EQ((set.GetStyle() & WS_VISIBLE), 0u);
    }
    CProjPaletteSet set(handler, 1);
    EXPECT_TRUE(set.IsPaletteVisible());
    set.Show();
    EXPECT_NE((set.GetStyle() & WS_VISIBLE), 0u);
    EXPECT_FALSE(set.GetAutoRollup());
    set.lastDocumentDestroyed();
    EXPECT_TRUE(set.IsPaletteVisible());
    EXPECT_EQ((set.GetStyle() & WS_VISIBLE), 0u);
    set.firstDocumentCreated();
    EXPECT_NE((set.GetStyle() & WS_VISIBLE), 0u);
    EXPECT_TRUE(set.OnClosing());
    EXPECT_FALSE(set.IsPaletteVisible());
}

TEST_F(PaletteSet, SizesAreBoundedAndTheLayoutRaisedToTheMinimum) {
    CProjPaletteSet set(handler, 0);
    CSize least, most;
    set.GetMinimumSize(least);
    set.GetMaximumSize(most);
    EXPECT_EQ(least, CSize(280, 500));
    EXPECT_EQ(most, CSize(400, 800));
    EXPECT_EQ(set.GetPaletteSetStyle(), 14u);
    EXPECT_EQ(set.GetOpacity(), 100);
    set.MoveWindow(0, 0, 300, 400);
    EXPECT_EQ(set.CalcFixedLayout(FALSE, FALSE), CSize(300, 500));
}

TEST_F(PaletteSet, ErrorFilesNeedTheErrorPalette) {
    CProjPaletteSet set(handler, 0);
    EXPECT_FALSE(set.SaveErrorFile(L"/dev/null"));
    EXPECT_FALSE(set.LoadErrorFile(L"/dev/null"));
}

TEST(ProjectSettings, Defaults) {
    const kest::project::ProjectSettings settings;
    EXPECT_FALSE(settings.showHidden);
    EXPECT_FALSE(settings.showSystem);
    EXPECT_TRUE(settings.sortProjects);
    EXPECT_FALSE(settings.physicalView);
    EXPECT_EQ(settings.fileFilter, CString(L"*.*"));
    EXPECT_EQ(settings.drawingTemplatePath, CString(L"acad.dwt"));
    EXPECT_EQ(settings.stampEntOpt.layer, CString(L"0"));
    kest::project::ProjectSettings copy = settings;
    copy.drawingListEntOpt.layer = L"ВЛ_ВЕДОМОСТЬ_ЧЕРТЕЖЕЙ";
    EXPECT_EQ(settings.drawingListEntOpt.layer, CString(L"0"));
}

}  // namespace
