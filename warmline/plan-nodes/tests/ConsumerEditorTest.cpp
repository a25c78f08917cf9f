// The consumer connections' editor, answered as a user does: edits kept until OK, each edit
// opening on the one before, removed rows kept out of every refill, and the base model saved
// at OK.

#include <gtest/gtest.h>

#include <vector>

#include "model/base/BaseModel.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/acad/AdUiButtons.h"
#include "warmline/plan-nodes/consumer/ConsumerEditor.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"

namespace {

using platform::DialogAnswer;
using wl::plan::CPlnConsumerPoint;

class ConsumerEditor : public consumertest::ConsumerDrawing {
protected:
    ConsumerEditor() {
        host.baseModel = &model;
        host.baseModelConfig = &config;
        platform::Interaction::instance().Reset();
    }
    ~ConsumerEditor() override { platform::Interaction::instance().Reset(); }

    static void Run(const std::vector<DialogAnswer>& answers) {
        for (const DialogAnswer& answer : answers)
            platform::Interaction::instance().QueueDialogAnswer(answer);
        wl::plan::ShowConsumerPointEditor();
    }
    static DialogAnswer Press(const wchar_t* button, const wchar_t* row) {
        return DialogAnswer(button, {{L"206", row}});
    }

    CPlnConsumerPoint* Named(const wchar_t* name) {
        for (const auto& point : Connections().GetObjects())
            if (CString(point->GetInfo().GetName()) == name) return point.get();
        return nullptr;
    }
    void Two(LONG firstId = 1, LONG secondId = 2) {
        wl::AbonentInfo first = consumertest::Record(static_cast<int>(firstId), 0, 0);
        first.SetName(L"Корпус 1");
        wl::AbonentInfo second = consumertest::Record(static_cast<int>(secondId), 5, 0);
        second.SetName(L"Корпус 2");
        ASSERT_NE(Create(first), nullptr);
        ASSERT_NE(Create(second), nullptr);
    }

    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model{config};
};

TEST(ConnectionPictures, TheEditorsAndTheDialogsPictureButtonsFindTheirBitmaps) {
    for (const wchar_t* name : {L"IDB_CONSUMER_BYDRAFT", L"IDB_MODEL"}) {
        SCOPED_TRACE(platform::WideToUtf8(name));
        CAdUiBitmapButton button;
        EXPECT_TRUE(button.LoadBitmapResource(name, AfxGetResourceHandle()));
    }
}

TEST_F(ConsumerEditor, WithoutConnectionsItSaysSoAndShowsNothing) {
    wl::plan::ShowConsumerPointEditor();
    EXPECT_NE(CommandLine().find(L"\nНа чертеже не удалось найти подключения потребителей!"),
              std::wstring::npos);
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(ConsumerEditor, ASecondEditOpensOnTheFirstsResultAndOnlyOkReachesTheDrawing) {
    Two(model.AddConsumer(wl::BaseModel::CConsumer(L"Корпус 1", L"Школа", {}, {})),
        model.AddConsumer(wl::BaseModel::CConsumer(L"Корпус 2", L"Сад", {}, {})));
    const std::vector<DialogAnswer> edits = {
        Press(L"182", L"Корпус 2"), DialogAnswer(L"OK", {{L"141", L"2.5"}}),
        Press(L"182", L"Корпус 2"), DialogAnswer(L"OK", {{L"140", L"1"}})};
    std::vector<DialogAnswer> cancelled = edits;
    cancelled.push_back(DialogAnswer(L"Отмена"));
    Run(cancelled);
    ASSERT_NE(Named(L"Корпус 2"), nullptr);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 2")->GetInfo().GetConstructDepth(), 0.0);
    // Each dialog's OK saved the model; the editor's Cancel did not.
    EXPECT_EQ(host.baseModelSaves, 2);

    std::vector<DialogAnswer> confirmed = edits;
    confirmed.push_back(DialogAnswer(L"OK"));
    Run(confirmed);
    EXPECT_EQ(host.baseModelSaves, 5);
    ASSERT_NE(Named(L"Корпус 2"), nullptr);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 2")->GetInfo().GetConstructDepth(), 2.5);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 2")->GetInfo().GetConstructHeight(), 1.0);
    EXPECT_DOUBLE_EQ(Named(L"Корпус 1")->GetInfo().GetConstructDepth(), 0.0);
}

TEST_F(ConsumerEditor, ARemovedRowStaysOutAfterARefillAndOkErasesIt) {
    Two();
    Run({Press(L"207", L"Корпус 1"), DialogAnswer(L"205"),
         DialogAnswer(L"OK", {{L"206", L"Корпус 1"}})});
    EXPECT_FALSE(platform::Interaction::instance().TakeAnswerFaults().empty());
    EXPECT_EQ(Connections().GetObjects().size(), 2u);

    Run({Press(L"207", L"Корпус 1"), DialogAnswer(L"205"), DialogAnswer(L"OK")});
    EXPECT_EQ(Named(L"Корпус 1"), nullptr);
    EXPECT_NE(Named(L"Корпус 2"), nullptr);
    EXPECT_EQ(host.baseModelSaves, 1);
}

}  // namespace
