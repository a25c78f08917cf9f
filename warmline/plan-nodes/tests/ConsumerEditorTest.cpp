// The consumer connections' editor on its own template, answered as a user does: edits kept
// until OK, each edit opening on the one before, removed rows kept out of every refill, the
// connections of picked trace segments listed, and the base model saved at OK.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/base/BaseModel.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CurrentView.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "warmline/plan-nodes/consumer/ConsumerEditor.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"
#include "warmline/plan-traces/tests/ListEditorAnswers.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"

namespace {

using editortest::Messages;
using platform::DialogAnswer;
using wl::plan::CPlnConsumerPoint;

// The editor's template and the list on it.
constexpr const wchar_t* kEditor = L"159";
constexpr const wchar_t* kRows = L"185";

// Fixture with its own base model, connected to the host so that the editor's and the dialogs'
// saves can be counted. As in any test using Interaction, the queue is reset on both sides of a
// test. Tests that open the edit dialog and confirm a change need connections whose ids exist in
// the model; the others can use ids the model does not know.
class ConsumerEditor : public consumertest::ConsumerDrawing {
protected:
    ConsumerEditor() {
        host.baseModel = &model;
        host.baseModelConfig = &config;
        platform::Interaction::instance().Reset();
    }
    ~ConsumerEditor() override { platform::Interaction::instance().Reset(); }

    static void Run(const editortest::Input& input) {
        editortest::RunEditor(input, &wl::plan::ShowConsumerPointEditor);
    }
    // A button of the editor, pressed on a row of its list when one is given.
    static DialogAnswer Press(const wchar_t* button, const wchar_t* row = nullptr) {
        // The answer is tied to the editor's template, so it cannot be taken by a dialog or
        // message box opened over it. Answers built without a template are the ones meant for
        // those.
        DialogAnswer::Controls rows;
        if (row != nullptr) rows.emplace_back(kRows, row);
        return DialogAnswer(button, rows, kEditor);
    }

    // Borrowed from the collection, null when the name is absent; the tests rely on the null to
    // show that a connection is gone.
    CPlnConsumerPoint* Named(const wchar_t* name) {
        for (const auto& point : Connections().GetObjects())
            if (CString(point->GetInfo().GetName()) == name) return point.get();
        return nullptr;
    }
    // Puts Корпус 1 at (0, 0) and Корпус 2 at (5, 0). The default ids 1 and 2 are not added to the
    // model here, so a test that goes through the edit dialog passes ids returned by AddConsumer.
    void Two(LONG firstId = 1, LONG secondId = 2) {
        wl::AbonentInfo first = consumertest::Record(static_cast<int>(firstId), 0, 0);
        first.SetName(L"Корпус 1");
        wl::AbonentInfo second = consumertest::Record(static_cast<int>(secondId), 5, 0);
        second.SetName(L"Корпус 2");
        ASSERT_NE(Create(first), nullptr);
        ASSERT_NE(Create(second), nullptr);
    }

    void Segment(AcGePoint2d a, AcGePoint2d b) {
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {a.x, a.y}, {b.x, b.y}));
        // Fails the test when the segment is not created, but returns only from this helper, not
        // from the test.
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
    }

    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model{config};
};

TEST(ConnectionPictures, TheEditorsAndTheDialogsPictureButtonsFindTheirBitmaps) {
    // These names are looked up at run time, so a missing bitmap would not stop the build; this
    // loop tries each with a fresh button.
    for (const wchar_t* name :
         {L"EDIT", L"DELETEPROP", L"IDB_INDICATE_TRACE", L"IDB_CONSUMER_BYDRAFT", L"IDB_MODEL"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        CAdUiBitmapButton button;
        EXPECT_TRUE(button.LoadBitmapResource(name, AfxGetResourceHandle()));
    }
}

TEST_F(ConsumerEditor, WithoutConnectionsItSaysSoAndShowsNothing) {
    // Run is not used, as the editor must return before asking for anything.
    wl::plan::ShowConsumerPointEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти подключения потребителей!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(ConsumerEditor, ASecondEditOpensOnTheFirstsResultAndOnlyOkReachesTheDrawing) {
    // The two arguments may be evaluated in either order, so the ids may be given out either way;
    // each still reaches the connection of the same name.
    Two(model.AddConsumer(wl::BaseModel::CConsumer(L"Корпус 1", L"Школа", {}, {})),
        model.AddConsumer(wl::BaseModel::CConsumer(L"Корпус 2", L"Сад", {}, {})));
    // The two edits touch different controls, 141 and then 140. If the second dialog opened on the
    // drawing's record instead of the first edit's result, its OK would lose the 2.5.
    const std::vector<DialogAnswer> edits = {
        Press(L"183", L"Корпус 2"), DialogAnswer(L"OK", {{L"141", L"2.5"}}),
        Press(L"183", L"Корпус 2"), DialogAnswer(L"OK", {{L"140", L"1"}})};
    // The same edits are played twice with different endings, so the results differ only by Cancel
    // or OK.
    editortest::Input cancelled(edits.begin(), edits.end());
    cancelled.push_back(Press(L"Отмена"));
    Run(cancelled);
    ASSERT_NE(Named(L"Корпус 2"), nullptr);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 2")->GetInfo().GetConstructDepth(), 0.0);
    // Each dialog's OK saved the model; the editor's Cancel did not.
    EXPECT_EQ(host.baseModelSaves, 2);

    editortest::Input confirmed(edits.begin(), edits.end());
    confirmed.push_back(Press(L"OK"));
    Run(confirmed);
    // Two saves from the cancelled run, two more from the dialogs of this run and one from the
    // editor's own OK.
    EXPECT_EQ(host.baseModelSaves, 5);
    ASSERT_NE(Named(L"Корпус 2"), nullptr);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 2")->GetInfo().GetConstructDepth(), 2.5);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 2")->GetInfo().GetConstructHeight(), 1.0);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 1")->GetInfo().GetConstructDepth(), 0.0);
}

TEST_F(ConsumerEditor, ARemovedRowStaysOutAfterARefillAndOkErasesIt) {
    Two();
    // Button 188 refills the list after the removal. The OK then asks for the removed row, which
    // must not be there: the answer is recorded as a fault and both connections stay in the
    // drawing.
    Run({Press(L"184", L"Корпус 1"), Press(L"188"), Press(L"OK", L"Корпус 1")});
    EXPECT_FALSE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(Connections().GetObjects().size(), 2u);

    // The same steps with an OK that names no row, so it goes through and the removal reaches the
    // drawing.
    Run({Press(L"184", L"Корпус 1"), Press(L"188"), Press(L"OK")});
    EXPECT_EQ(Named(L"Корпус 1"), nullptr);
    EXPECT_NE(Named(L"Корпус 2"), nullptr);
    // Counts both runs: the OK that could not find its row saved nothing.
    EXPECT_EQ(host.baseModelSaves, 1);
}

TEST_F(ConsumerEditor, ItShowsItsOwnTemplateWhoseEditAndRemoveWarnWithoutASelectedRow) {
    Two();
    // The plain OK after each press closes the warning; it has no template, so it is not an answer
    // for the editor.
    Run({Press(L"183"), DialogAnswer(L"OK"), Press(L"184"), DialogAnswer(L"OK"), Press(L"OK")});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    ASSERT_FALSE(platform::Interaction::instance().ShownDialogs().empty());
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs().front(), kEditor);
    EXPECT_EQ(Messages(),
              (std::vector<std::wstring>{L"Выберите подключение потребителя для редактирования!",
                                         L"Выберите подключение потребителя для удаления!"}));
    EXPECT_EQ(Connections().GetObjects().size(), 2u);
}

TEST_F(ConsumerEditor, APickedSegmentListsItsConnectionsAndAnEmptyPickListsAllAgain) {
    // Only the second connection, at (5, 0), stands on the segment.
    Segment({5, -50}, {5, 50});
    Two();
    // The pick lists one row: once it is removed, a second remove finds none.
    Run({Press(L"187"), std::wstring(L"5,30"), std::wstring(L""), Press(L"184", L"#1"),
         Press(L"184"), DialogAnswer(L"OK"), Press(L"187"), std::wstring(L""),
         Press(L"184", L"Корпус 1"), Press(L"OK")});
    // No faults and no input left over: every press found its row and every pick was asked for.
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_FALSE(platform::Interaction::instance().InputWaits());
    EXPECT_EQ(Messages(),
              std::vector<std::wstring>{L"Выберите подключение потребителя для удаления!"});
    // Both are gone: Корпус 2 through the picked list, and Корпус 1 only because the empty pick
    // brought it back into the list.
    EXPECT_TRUE(Connections().GetObjects().empty());
}

TEST_F(ConsumerEditor, TheDrawingIsShownUntilAPointAndADoubleClickedRowZoomedTo) {
    Two();
    // Placed far from the other two, at (0, 0) and (5, 0), so a view centred on it cannot be
    // mistaken for one that still shows them.
    wl::AbonentInfo far = consumertest::Record(3, 300, 200);
    far.SetName(L"Корпус 9");
    ASSERT_NE(Create(far), nullptr);
    // Each showing of the drawing lasts until a point is entered, hence the two inputs of 0,0: one
    // for button 186 and one for the zoom to the row marked with an asterisk.
    Run({Press(L"186"), std::wstring(L"0,0"), Press(L"OK", L"*Корпус 9"), std::wstring(L"0,0")});
    EXPECT_TRUE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_FALSE(platform::Interaction::instance().InputWaits());
    AcDbViewTableRecord view;
    ASSERT_EQ(acedGetCurrentView(view), Acad::eOk);
    // The view keeps its centre in display coordinates, so it is converted to world coordinates
    // before it is compared with the connection's position.
    const AcGePoint3d centre =
        platform::ed::DisplayToWorld(AcGePoint3d(view.centerPoint().x, view.centerPoint().y, 0.0));
    // The tolerance of 10 lets the zoom centre on the whole drawn connection instead of its exact
    // point, yet is far smaller than the distance to the other two.
    EXPECT_NEAR(centre.x, 300.0, 10.0);
    EXPECT_NEAR(centre.y, 200.0, 10.0);
}

}  // namespace
