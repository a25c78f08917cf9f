#include <gtest/gtest.h>

#include <utility>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "warmline/trace-cuts/CreateOrChangeBox.h"

namespace {

class CreateOrChangeBox : public ::testing::Test {
protected:
    CreateOrChangeBox() { service().Reset(); }
    ~CreateOrChangeBox() override { service().Reset(); }
    static platform::Interaction& service() { return platform::Interaction::instance(); }
    static int Ask() {
        return wl::CreateOrChangeMessageBox(nullptr, L"Создать новый разрез, или изменить текущий?",
                                            L"Загрузить разрез", MB_OKCANCEL | MB_ICONQUESTION);
    }
};

TEST_F(CreateOrChangeBox, TheButtonsReadCreateAndChange) {
    service().QueueDialogAnswer({L"Изменить", {}});
    service().QueueDialogAnswer({L"Создать", {}});
    const int first = Ask();
    EXPECT_EQ(std::pair(first, Ask()), std::pair(IDCANCEL, IDOK));
    EXPECT_TRUE(service().TakeAnswerFaults().empty());
}

TEST_F(CreateOrChangeBox, TheRelabellingEndsWithTheBox) {
    service().QueueDialogAnswer({L"Создать", {}});
    Ask();
    service().QueueDialogAnswer({L"Создать", {}});
    EXPECT_EQ(MessageBoxW(nullptr, L"Обычный вопрос", L"Загрузить разрез", MB_OKCANCEL), IDOK);
    // Where no box is relabelled the new caption names no button.
    EXPECT_EQ(service().TakeAnswerFaults().size(), 1u);
}

}  // namespace
