/*
 * Checks the module's small entry points: the display names of kinds and vertical modes, the enum
 * numbers that stored data relies on, and the handing over of the factory. The factory pointer is
 * state shared by the whole process, so the test that sets it also takes it back.
 */
#include <gtest/gtest.h>

#include "dezudi/DezudiEntry.h"
#include "platform/testing/WideText.h"

namespace {

using kest::testing::Narrow;

class FactoryDouble : public dezudi::IDezudiInit {
public:
    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override { return nullptr; }
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override { return nullptr; }
    dezudi::IDezudiInterface* GetDezudiInterface(const CString&) override { return nullptr; }
    CString GetDefaultTemplateName() override { return L"Основной"; }
    void ReleaseDezudiInterface(const CString&) override {}
};

// The value is a plain int so that the tables can hold numbers that no enumerator has.
struct NameCase {
    int value;
    const char* name;
};

TEST(DezudiEntry, TypeNamesTakeTextForNoteAndForUnknownKinds) {
    // Known kinds run up to 12, so -1 and 13 lie just outside on either side. Both fall back to
    // the name of kind 0, which 9 shares.
    const NameCase cases[] = {{0, "Текст"},
                              {1, "Линия"},
                              {2, "Блок"},
                              {6, "Длина/Уклон"},
                              {8, "Заголовок Длина/Уклон"},
                              {9, "Текст"},
                              {10, "Текст между двух линий с линиями к центру"},
                              {11, "Текст между двух половин линий"},
                              {12, "Развернутый план"},
                              {-1, "Текст"},
                              {13, "Текст"}};
    for (const NameCase& c : cases)
        EXPECT_EQ(Narrow(dezudi::GetTypeStr(static_cast<dezudi::Type>(c.value))), c.name)
            << c.value;
}

TEST(DezudiEntry, VerticalModeNamesTakeTheTopForUnknownModes) {
    const NameCase cases[] = {
        {0, "По верху"}, {1, "По средине"}, {2, "По низу"}, {3, "По верху"}, {-1, "По верху"}};
    for (const NameCase& c : cases)
        EXPECT_EQ(Narrow(dezudi::GetVerticalModeStr(static_cast<dezudi::VerticalMode>(c.value))),
                  c.name)
            << c.value;
}

// Renumbering these enumerators would make data that is already stored read as other kinds. The
// paired names must stay equal, since either can be used for the same number.
TEST(DezudiEntry, KindNumbersAreThoseTheStoredFormsKeep) {
    EXPECT_EQ(dezudi::Block, dezudi::BlockRef);
    EXPECT_EQ(dezudi::UnrolledPlan, dezudi::UnfoldedPlan);
    EXPECT_EQ(static_cast<int>(dezudi::BlockRef), 2);
    EXPECT_EQ(static_cast<int>(dezudi::Note), 9);
    EXPECT_EQ(static_cast<int>(dezudi::UnfoldedPlan), 12);
    EXPECT_EQ(static_cast<int>(dezudi::Erase), 3);
}

TEST(DezudiEntry, TheFactoryIsHandedBackOnceAndNeverOwned) {
    // The factory lives on the stack, so the entry points may only keep its address and must never
    // delete it. Taking it back clears the pointer, which is why the second call gives null.
    FactoryDouble factory;
    EXPECT_EQ(dezudi::GetInitDezudiDll(), nullptr);
    dezudi::InitDezudiDLL(&factory);
    EXPECT_EQ(dezudi::GetInitDezudiDll(), &factory);
    EXPECT_EQ(dezudi::UnInitDezudiDll(), &factory);
    EXPECT_EQ(dezudi::UnInitDezudiDll(), nullptr);
    EXPECT_EQ(dezudi::GetInitDezudiDll(), nullptr);
}

TEST(DezudiEntry, TheLeftOverEntryPointsDoNothing) {
    // Fill reports success even for null arguments, while the template dialog call reports false;
    // callers see these fixed answers.
    EXPECT_TRUE(dezudi::Fill(nullptr, nullptr));
    EXPECT_FALSE(dezudi::ShowTemplateDlg());
}

}  // namespace
