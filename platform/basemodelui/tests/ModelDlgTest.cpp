// The connection scheme stand-in answered as a user answers it: the picked row's id on OK,
// the id as it was on Cancel or without a pick, and the model as it was either way.

#include <gtest/gtest.h>

#include "platform/base/interaction/Interaction.h"
#include "platform/basemodelui/ModelDlg.h"

namespace {

using wl::BaseModel::CBaseModel;

// Drives the model dialog without a screen: each test queues an answer with the Interaction
// service, calls ShowModelDlg, and checks both the returned code and the id written through the
// pointer. Interaction is one shared instance, so it is reset before and after each test, keeping
// an unused answer from reaching the next. Row answers such as #2 are matched against ids that the
// constructor got from the model.
class ModelDlgTest : public ::testing::Test {
protected:
    ModelDlgTest() {
        service().Reset();
        first = model.AddConsumer(wl::BaseModel::CConsumer(L"Корпус 1", L"Школа", {}, {}));
        second = model.AddConsumer(wl::BaseModel::CConsumer(L"Корпус 2", L"Детский сад", {}, {}));
        source = model.AddSource(wl::BaseModel::CSource(L"К-1", L"Котельная", {}));
    }
    ~ModelDlgTest() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }

    int ShowConsumers(LONG& id) {
        return wl::BaseModel::ShowModelDlg(&model, config, L"Сеть", nullptr, &id, nullptr);
    }

    wl::BaseModel::BaseModelConfig config;
    // Built from config, so config must stay declared above it: members are initialised in
    // declaration order.
    CBaseModel model{config};
    LONG first = -1;
    LONG second = -1;
    LONG source = -1;
};

TEST_F(ModelDlgTest, OkGivesThePickedRowsIdAndCancelKeepsTheOne) {
    const struct {
        platform::DialogAnswer answer;
        int result;
        bool picked;
    } cases[] = {
        {{L"OK", {{L"1001", L"#2"}}}, 1, true},
        {{L"OK"}, 1, false},
        {{L"Cancel", {{L"1001", L"#2"}}}, 0, false},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a pick written by the first case cannot pass for a result of the
        // next two.
        LONG id = -1;
        service().QueueDialogAnswer(c.answer);
        EXPECT_EQ(ShowConsumers(id), c.result);
        EXPECT_EQ(id, c.picked ? second : -1);
    }
    ASSERT_EQ(model.GetConsumerTable().size(), 2u);
    EXPECT_EQ(model.GetConsumerById(second)->GetGenPlanPos(), L"Корпус 2");
}

TEST_F(ModelDlgTest, ASourceIsPickedAmongTheSourcesByItsMarking) {
    LONG id = -1;
    service().QueueDialogAnswer({L"OK", {{L"1001", L"#1"}}});
    EXPECT_EQ(wl::BaseModel::ShowModelDlg(&model, config, L"Сеть", nullptr, nullptr, &id), 1);
    EXPECT_EQ(id, source);
}

TEST_F(ModelDlgTest, WithoutAModelNothingIsShown) {
    // Seven rather than -1, so that a call which reset the id to -1 would fail the test.
    LONG id = 7;
    EXPECT_EQ(wl::BaseModel::ShowModelDlg(nullptr, config, L"", nullptr, &id, nullptr), 0);
    EXPECT_EQ(id, 7);
}

}  // namespace
