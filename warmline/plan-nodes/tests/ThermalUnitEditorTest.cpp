// The thermal units' editor, answered as a user does: edits applied at once and taken back on
// Cancel, deletions only on OK, the units of picked trace segments each listed once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/ed/CurrentView.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/database/AcadStringAutoPtr.h"
#include "warmline/plan-nodes/tests/ThermalUnitTesting.h"
#include "warmline/plan-nodes/thermal/CameraEditor.h"
#include "warmline/plan-traces/tests/ListEditorAnswers.h"
#include "warmline/plan-traces/trace/TraceCollection.h"

namespace {

using editortest::Messages;
using editortest::Press;
using platform::DialogAnswer;
using thermaltest::Round;
using wl::plan::CCamera;

class ThermalUnitEditor : public thermaltest::ThermalUnitDrawing {
protected:
    ThermalUnitEditor() { platform::Interaction::instance().Reset(); }
    ~ThermalUnitEditor() override { platform::Interaction::instance().Reset(); }

    static void Run(const editortest::Input& input) {
        editortest::RunEditor(input, &wl::plan::ShowCameraEditor);
    }

    CCamera* Named(const wchar_t* name) {
        for (const auto& unit : Units().GetObjects())
            if (CString(unit->GetInfo().GetName()) == name) return unit.get();
        return nullptr;
    }

    static CString LabelText(const CCamera& unit) {
        AcDbObjectPointer<AcDbMText> text(LabelOf(unit), AcDb::kForRead);
        return text.openStatus() == Acad::eOk ? CString(cmnSP::CAcadStringAutoPtr(text->contents()))
                                              : CString();
    }

    void Segment(AcGePoint2d a, AcGePoint2d b) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {a.x, a.y}, {b.x, b.y}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    }
};

TEST(ThermalUnitEditorPictures, EveryPictureButtonFindsItsBitmap) {
    for (const wchar_t* name :
         {L"EDIT", L"DELETEPROP", L"IDB_INDICATE_TRACE", L"IDB_CAMERA_BYDRAFT"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        CAdUiBitmapButton button;
        EXPECT_TRUE(button.LoadBitmapResource(name, AfxGetResourceHandle()));
    }
}

TEST_F(ThermalUnitEditor, WithoutUnitsItSaysSoAndShowsNothing) {
    wl::plan::ShowCameraEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти тепловые узлы!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(ThermalUnitEditor, EditsShowAtOnceAndCancelBringsEachUnitsFirstRecordBack) {
    ASSERT_NE(Create(Round(L"ТК-1", 0, 0, 500)), nullptr);
    ASSERT_NE(Create(Round(L"ТК-2", 20, 0, 500)), nullptr);
    const AcDbObjectId first = Named(L"ТК-1")->getObjectId();
    bool shownAtOnce = false;
    platform::Interaction::instance().SetEchoObserver([&](const std::wstring&) {
        if (Named(L"ТК-1б") != nullptr && LabelText(*Named(L"ТК-1б")) == L"ТК-1б")
            shownAtOnce = true;
    });
    Run({Press(L"182", L"ТК-1"), DialogAnswer(L"OK", {{L"117", L"ТК-1а"}}), Press(L"182", L"ТК-1а"),
         DialogAnswer(L"OK", {{L"117", L"ТК-1б"}}), Press(L"182", L"ТК-2"),
         DialogAnswer(L"OK", {{L"147", L"1600"}}), DialogAnswer(L"Отмена")});
    platform::Interaction::instance().SetEchoObserver(nullptr);
    EXPECT_TRUE(shownAtOnce);
    ASSERT_NE(Named(L"ТК-1"), nullptr);
    EXPECT_EQ(Named(L"ТК-1")->getObjectId(), first);
    EXPECT_EQ(LabelText(*Named(L"ТК-1")), L"ТК-1");
    ASSERT_NE(Named(L"ТК-2"), nullptr);
    EXPECT_DOUBLE_EQ(Named(L"ТК-2")->GetInfo().GetRadius(), 500.0);
    EXPECT_NE(CommandLine().find(languagePack::UserAbortText.GetString()), std::wstring::npos);
}

TEST_F(ThermalUnitEditor, WithoutASelectedRowEditAndDeleteOnlyWarn) {
    ASSERT_NE(Create(Round(L"ТК-1", 0, 0, 500)), nullptr);
    Run({DialogAnswer(L"182"), DialogAnswer(L"OK"), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"Выберите тепловой узел для редактирования!",
                                                     L"Выберите тепловой узел для удаления!"}));
    EXPECT_EQ(Units().GetObjects().size(), 1u);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

TEST_F(ThermalUnitEditor, DeletedRowsAreErasedOnlyOnOk) {
    ASSERT_NE(Create(Round(L"ТК-1", 0, 0, 500)), nullptr);
    ASSERT_NE(Create(Round(L"ТК-2", 20, 0, 500)), nullptr);
    const AcDbObjectId first = Named(L"ТК-1")->getObjectId();
    Run({Press(L"207", L"ТК-1"), DialogAnswer(L"Отмена")});
    EXPECT_EQ(Units().GetObjects().size(), 2u);
    EXPECT_FALSE(first.isErased());

    Run({Press(L"207", L"ТК-1"), DialogAnswer(L"OK")});
    ASSERT_EQ(Units().GetObjects().size(), 1u);
    EXPECT_EQ(CString(Units().GetObjects().front()->GetInfo().GetName()), L"ТК-2");
    EXPECT_TRUE(first.isErased());
    EXPECT_TRUE(host.navigatorUpdates.back().remove);
    EXPECT_EQ(host.navigatorUpdates.back().objectCode, 114);
}

TEST_F(ThermalUnitEditor, TheUnitsOfPickedSegmentsAreListedOnceEach) {
    Segment({0, 0}, {10, 0});
    Segment({10, 0}, {20, 0});
    ASSERT_NE(Create(Round(L"ТК-1", 10, 0, 500)), nullptr);
    ASSERT_NE(Create(Round(L"ТК-2", 5, 0, 500)), nullptr);
    ASSERT_NE(Create(Round(L"ТК-3", 50, 50, 500)), nullptr);
    // Both listed rows deleted, a third delete finds none.
    Run({DialogAnswer(L"204"), std::wstring(L"2,0"), std::wstring(L"17,0"), std::wstring(L""),
         Press(L"207", L"#1"), Press(L"207", L"#1"), DialogAnswer(L"207"), DialogAnswer(L"OK"),
         DialogAnswer(L"OK")});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"Выберите тепловой узел для удаления!"});
    ASSERT_EQ(Units().GetObjects().size(), 1u);
    EXPECT_EQ(CString(Units().GetObjects().front()->GetInfo().GetName()), L"ТК-3");
}

TEST_F(ThermalUnitEditor, ADoubleClickedRowIsShownUntilAPointIsGiven) {
    ASSERT_NE(Create(Round(L"ТК-1", 300, 200, 500)), nullptr);
    // The double click comes before the press of OK, and waits for its point.
    Run({DialogAnswer(L"OK", {{L"206", L"*ТК-1"}}), std::wstring(L"0,0")});
    AcDbViewTableRecord view;
    ASSERT_EQ(acedGetCurrentView(view), Acad::eOk);
    const AcGePoint3d centre =
        platform::ed::DisplayToWorld(AcGePoint3d(view.centerPoint().x, view.centerPoint().y, 0.0));
    // The block is its template's line from the insertion point, two units long.
    EXPECT_NEAR(centre.x, 301.0, 1e-6);
    EXPECT_NEAR(centre.y, 200.0, 1e-6);
    EXPECT_GE(view.height(), 70.0);
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
}

}  // namespace
