/*
 * Checks the Russian display texts that chambers and compensators return for their enumerated
 * properties. The tables set a property through its setter and compare the text from the matching
 * getter, including values outside the known range. Those values give a fallback text, which
 * differs between properties. One further test checks that the getters return the classes' own
 * arrays and not copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/network/records/CameraInfo.h"
#include "model/network/records/CompensatorInfo.h"

namespace wl {
namespace {

// In the table below these texts belong to state 1, type 2 and value 0 of the rest, so a new
// chamber is not simply zero in all its properties.
TEST(CameraTexts, NewChamber) {
    const CameraInfo chamber;
    EXPECT_STREQ(chamber.GetStateStr(), L"Проектируемый");
    EXPECT_STREQ(chamber.GetTypeStr(), L"Камера");
    EXPECT_STREQ(chamber.GetFormStr(), L"Круглая");
    EXPECT_STREQ(chamber.GetConstructStr(), L"Сборная");
    EXPECT_STREQ(chamber.GetPlacementStr(), L"на проезжей части");
}

// One number is cast to all five enumerations, whose ranges differ: type starts at 1, so 0 is
// unknown there, while state and form end at 1. Placement falls back to an empty text, not to
// "Unknown". The expected texts are std::wstring so that EXPECT_EQ compares characters and not
// addresses.
TEST(CameraTexts, EveryValue) {
    const std::wstring unknown = L"Unknown";
    const struct {
        int value;
        std::wstring state, type, form, construct, placement;
    } cases[] = {
        {0, L"Существующий", unknown, L"Круглая", L"Сборная", L"на проезжей части"},
        {1, L"Проектируемый", L"Павильон", L"Прямоугольная", L"Монолитная из бетона",
         L"вне проезжей части"},
        {2, unknown, L"Камера", unknown, L"Монолитная из кирпича", L"на незастроенной территории"},
        {3, unknown, unknown, unknown, unknown, L""},
        {-1, unknown, unknown, unknown, unknown, L""},
    };
    CameraInfo chamber;
    for (const auto& c : cases) {
        chamber.SetState(static_cast<CameraType::State>(c.value));
        chamber.SetType(static_cast<CameraType::Type>(c.value));
        chamber.SetForma(static_cast<CameraType::Form>(c.value));
        chamber.SetConstruct(static_cast<CameraType::Constr>(c.value));
        chamber.SetPlacement(static_cast<CameraType::Placement>(c.value));
        EXPECT_EQ(chamber.GetStateStr(), c.state) << c.value;
        EXPECT_EQ(chamber.GetTypeStr(), c.type) << c.value;
        EXPECT_EQ(chamber.GetFormStr(), c.form) << c.value;
        EXPECT_EQ(chamber.GetConstructStr(), c.construct) << c.value;
        EXPECT_EQ(chamber.GetPlacementStr(), c.placement) << c.value;
    }
}

// Both sides are pointers here, so addresses are compared. Returning an equal text from another
// buffer would fail.
TEST(CameraTexts, GettersHandOutTheClassArrays) {
    CameraInfo chamber;
    chamber.SetState(CameraType::kExisting);
    EXPECT_EQ(chamber.GetStateStr(), CameraInfo::m_BlackStr);
    chamber.SetType(static_cast<CameraType::Type>(0));
    EXPECT_EQ(chamber.GetTypeStr(), CameraInfo::m_AllStr);
    chamber.SetPlacement(CameraType::kNoBuilding);
    EXPECT_EQ(chamber.GetPlacementStr(), CameraInfo::m_PlNoBuild);
}

// Unknown sides and types both give an empty text, unlike most chamber properties. Type has two
// known values, so it is already empty at 2 and 3, where side still has a text.
TEST(CompensatorTexts, EveryValue) {
    const struct {
        int value;
        std::wstring side, type;
    } cases[] = {
        {0, L"Влево", L"П-образный"},
        {1, L"Вверх", L"Сильфонный"},
        {2, L"Вправо", L""},
        {3, L"Вниз", L""},
        {4, L"", L""},
        {-1, L"", L""},
    };
    CompensatorInfo compensator;
    for (const auto& c : cases) {
        compensator.SetSide(static_cast<CompensatorInfoType::Side>(c.value));
        compensator.SetType(static_cast<CompensatorInfoType::Type>(c.value));
        EXPECT_EQ(compensator.GetSideStr(), c.side) << c.value;
        EXPECT_EQ(compensator.GetTypeStr(), c.type) << c.value;
    }
    // Compares addresses again: the fallback is the class's own m_EmptyStr array.
    compensator.SetSide(static_cast<CompensatorInfoType::Side>(4));
    EXPECT_EQ(compensator.GetSideStr(), CompensatorInfo::m_EmptyStr);
}

}  // namespace
}  // namespace wl
